#include "velmar/calc/sorting/tree_sort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/calc_fixture.h"

namespace velmar {
namespace {

std::vector<double> SortNumbers(const std::vector<double>& keys, bool indexsort) {
  Gradebook book;
  SortValuesArray values = MakeSortValues();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    values[i + 1] = keys[i];
  }
  TreeSort(book, values, static_cast<int>(keys.size()), indexsort, false, 0);
  return std::vector<double>(values.begin() + 1,
                             values.begin() + 1 + static_cast<long>(keys.size()));
}

// Equal keys: after the earlier ones when equal to the maximum so far, before
// them when below the maximum and equal to the minimum, else input order.
TEST(TreeSortTest, OrderOfItems) {
  struct Case {
    std::vector<double> keys;
    std::vector<double> items;
  } cases[] = {
      {{5, 3, 3, 7, 3}, {5, 3, 2, 1, 4}},
      {{2, 2, 2}, {1, 2, 3}},
      {{4, 9, 4, 6, 4}, {5, 3, 1, 4, 2}},
      {{5, 9, 7, 7}, {1, 3, 4, 2}},
      {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
      {{5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}},
      {{3, 1, 4, 1, 5, 9, 2, 6}, {4, 2, 7, 1, 3, 5, 8, 6}},
      {{-9999.99, 0, -8880.88, 72.5, 0}, {1, 3, 2, 5, 4}},
      {{42}, {1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SortNumbers(c.keys, true), c.items);
    std::vector<double> sorted;
    for (double item : c.items) {
      sorted.push_back(c.keys[static_cast<std::size_t>(item) - 1]);
    }
    EXPECT_EQ(SortNumbers(c.keys, false), sorted);
  }
}

TEST(TreeSortTest, LongSortedAndReversedInput) {
  std::vector<double> up;
  std::vector<double> down;
  for (int i = 1; i <= 2500; ++i) {
    up.push_back(i);
    down.push_back(2501 - i);
  }
  EXPECT_EQ(SortNumbers(up, true), up);
  EXPECT_EQ(SortNumbers(down, true), down);  // item 2500 holds key 1
}

// The library sort must give the very order of the tree, ties included: keys drawn from a few
// values (and 0 beside -0) so that most are equal to an earlier one, the least or the greatest.
TEST(TreeSortTest, SortGivesTheOrderOfTheTree) {
  unsigned seed = 2024;
  // 300 trials of up to 2,460 keys drawn from the first 1 to all of `pool`.
  auto compareOn = [&seed](const std::vector<double>& pool) {
    for (int trial = 0; trial < 300; ++trial) {
      const int n = 1 + trial % 60 + (trial % 7 == 0 ? 2400 : 0);
      seed = seed * 1103515245u + 12345u;
      const auto spread = 1 + (seed >> 16) % static_cast<unsigned>(pool.size());
      std::vector<double> keys(static_cast<std::size_t>(n) + 1, 0.0);
      for (int i = 1; i <= n; ++i) {
        seed = seed * 1103515245u + 12345u;
        keys[static_cast<std::size_t>(i)] = pool[(seed >> 16) % spread];
      }
      ASSERT_EQ(TreeOrder(keys, n), TreeOrderByTree(keys, n)) << "trial " << trial;
    }
  };
  compareOn({0.0, -0.0, 1.0, 2.5, 2.5, 40.0, 72.5, 100.0, -3.0, 1e-300, 7e300});
  // Without -0 the radix sort finds the order: the same pools less -0, and the column keys of
  // codes, letters and marks.
  compareOn({0.0, 1.0, 2.5, 2.5, 40.0, 72.5, 100.0, -3.0, 1e-300, 7e300, -9999.99, -9998.88,
             -8880.88, 0.5});
  std::vector<double> withNaN = {0, 3, std::nan(""), 1, 3, std::nan(""), 2};
  EXPECT_EQ(TreeOrder(withNaN, 6), TreeOrderByTree(withNaN, 6));
}

TEST(TreeSortTest, TextKeys) {
  auto book = BookWithColumns({{"B", "72.5", "a", "B"}});
  const char* names[][4] = {
      // last, given, section, career
      {"SMITHERS", "ANN", "2", "BSC"},
      {"smith", "john", "*1", "BA"},
      {"Smith", "Adam", "1", "BSC"},
      {"SMITH", "JOHN", "*2", "BA"},
  };
  for (int r = 1; r <= 4; ++r) {
    book->StudentInfo[r][Slot::LastName] = names[r - 1][0];
    book->StudentInfo[r][Slot::GivenName] = names[r - 1][1];
    book->StudentInfo[r][Slot::Section] = names[r - 1][2];
    book->StudentInfo[r][Slot::CareerCodes] = names[r - 1][3];
  }
  book->Settings.RegistrarCode = "09 A MATH 101 Z 2026";
  book->StudentRegistrarCode[3] = "ABC 100 A 2025";
  struct Case {
    int code;
    std::vector<double> items;
  } cases[] = {
      {SortKey::LastName, {3, 2, 4, 1}},  // the blank sorts before letters; case is ignored
      {SortKey::Career, {4, 2, 3, 1}},    // student 4 equals the minimum: before 2
      {SortKey::Section, {2, 4, 3, 1}},   // flagged first
      {SortKey::Registrar, {2, 4, 3, 1}},
      {-1, {2, 3, 4, 1}},  // "72.5" < "A" < "B"; equal cells by name
  };
  for (const Case& c : cases) {
    SortValuesArray values = MakeSortValues();
    TreeSort(*book, values, 4, true, true, c.code);
    EXPECT_EQ(std::vector<double>(values.begin() + 1, values.begin() + 5), c.items) << c.code;
  }
  EXPECT_EQ(SortTextKey(*book, 1, SortKey::Registrar, "MATH 101 Z 2026"),
            "2 MATH 101 Z 2026 SMITHERS ANN");
  EXPECT_EQ(SortTextKey(*book, 3, SortKey::Registrar, "MATH 101 Z 2026"),
            "1 ABC 100 A 2025 SMITH ADAM");
}

TEST(TreeSortTest, ClearsTheFlagBlockAndRefusesTooManyItems) {
  Gradebook book;
  book.FlagBlockBegin = 2;
  book.FlagBlockEnd = 5;
  SortValuesArray values = MakeSortValues();
  TreeSort(book, values, 0, true, false, 0);
  EXPECT_EQ(book.FlagBlockBegin, 0);
  EXPECT_EQ(book.FlagBlockEnd, 0);
  EXPECT_THROW(TreeSort(book, values, 2501, true, false, 0), std::invalid_argument);
  SortValuesArray small(3, 0.0);
  EXPECT_THROW(TreeSort(book, small, 3, true, false, 0), std::invalid_argument);
  EXPECT_THROW(TreeSort(book, values, 1, true, true, 0), std::invalid_argument);  // no students
}

TEST(ReOrderFromIndexSortTest, MovesEveryPartOfEachRow) {
  auto book = BookWithColumns({{"10", "20", "30"}, {"x", "y", "z"}});
  for (int r = 1; r <= 3; ++r) {
    book->StudentNotes[r] = "note" + std::to_string(r);
    book->StudentRegistrarCode[r] = "code" + std::to_string(r);
  }
  RecordingCalcWindow window;
  SortValuesArray values = MakeSortValues();
  values[1] = 3;
  values[2] = 1;
  values[3] = 2;
  ASSERT_TRUE(ReOrderFromIndexSort(*book, window, values, 3, "ascending"));
  EXPECT_EQ(ColumnCells(*book, 1), (std::vector<std::string>{"30", "10", "20"}));
  EXPECT_EQ(ColumnCells(*book, 2), (std::vector<std::string>{"z", "x", "y"}));
  EXPECT_EQ(book->StudentInfo[1][Slot::LastName], "Student3");
  EXPECT_EQ(book->StudentNotes[1], "note3");
  EXPECT_EQ(book->StudentRegistrarCode[1], "code3");
  EXPECT_EQ(window.calls, (std::vector<std::string>{"GridRefresh(2)"}));

  ASSERT_TRUE(ReOrderFromIndexSort(*book, window, values, 3, "descending"));
  // Position 3 gets the row named first (old row 3 = "20"), position 1 the last.
  EXPECT_EQ(ColumnCells(*book, 1), (std::vector<std::string>{"10", "30", "20"}));
}

// Several cycles at once (a row that stays, a pair, a longer ring), cells both short and long
// enough to live outside the string, rows past the sorted ones untouched.
TEST(ReOrderFromIndexSortTest, EveryCycleOfALongerOrder) {
  const std::string longCell = "a note long enough to be kept on the heap, ";
  std::vector<std::string> cells;
  for (int r = 1; r <= 8; ++r) {
    cells.push_back(r % 2 == 0 ? longCell + std::to_string(r) : std::to_string(r));
  }
  auto book = BookWithColumns({cells});
  for (int r = 1; r <= 8; ++r) {
    book->StudentNotes[r] = longCell + "note" + std::to_string(r);
  }
  RecordingCalcWindow window;
  SortValuesArray values = MakeSortValues();
  const double order[] = {3, 5, 1, 4, 2, 7, 6};  // rows 1..7; row 8 is not sorted
  for (int k = 1; k <= 7; ++k) {
    values[k] = order[k - 1];
  }
  ASSERT_TRUE(ReOrderFromIndexSort(*book, window, values, 7, "ascending"));
  const std::string l = longCell;
  EXPECT_EQ(ColumnCells(*book, 1),
            (std::vector<std::string>{"3", "5", "1", l + "4", l + "2", "7", l + "6", l + "8"}));
  EXPECT_EQ(book->StudentNotes[2], l + "note5");
  EXPECT_EQ(book->StudentInfo[5][Slot::LastName], "Student2");
  EXPECT_EQ(book->StudentNotes[8], l + "note8");

  ASSERT_TRUE(ReOrderFromIndexSort(*book, window, values, 7, "descending"));
  // Position 8 - k takes the row now at order[k]: row 3 ("1") to 7, row 5 (l + "2") to 6 ...
  EXPECT_EQ(ColumnCells(*book, 1),
            (std::vector<std::string>{"7", l + "6", "5", l + "4", "3", l + "2", "1", l + "8"}));
}

TEST(ReOrderFromIndexSortTest, RefusesWhatIsNoPermutation) {
  auto book = BookWithColumns({{"10", "20", "30"}});
  RecordingCalcWindow window;
  SortValuesArray values = MakeSortValues();
  const std::vector<std::vector<double>> bad = {{1, 1, 2}, {1, 2, 4}, {0, 1, 2}, {1, 2.5, 3}};
  for (const auto& entries : bad) {
    for (std::size_t k = 0; k < 3; ++k) {
      values[k + 1] = entries[k];
    }
    EXPECT_FALSE(ReOrderFromIndexSort(*book, window, values, 3, "ascending"));
  }
  EXPECT_FALSE(ReOrderFromIndexSort(*book, window, values, 4, "ascending"));  // beyond the class
  EXPECT_EQ(ColumnCells(*book, 1), (std::vector<std::string>{"10", "20", "30"}));
  EXPECT_TRUE(window.calls.empty());
}

}  // namespace
}  // namespace velmar
