#include "velmar/calc/marks/mark_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/calc_fixture.h"

namespace velmar {
namespace {

// Only a plain mark is held as a number, the one Val gives; every other cell is NaN and is
// read as text.
TEST(MarkCacheTest, HoldsPlainMarksAndNothingElse) {
  struct Case {
    std::string cell;
    bool held;
    double mark;
  };
  const std::vector<Case> cases = {{"41.24", true, 41.24},
                                   {"100", true, 100},
                                   {"0", true, 0},
                                   {"7.5", true, 7.5},
                                   {"5.", true, 5},
                                   {"12345678901234", true, 12345678901234.0},
                                   {"123456789012345", true, 123456789012345.0},
                                   {"1234567890123456", false, 0},
                                   {" 5", false, 0},
                                   {"5 ", false, 0},
                                   {"-5", false, 0},
                                   {"+5", false, 0},
                                   {".5", false, 0},
                                   {"1e3", false, 0},
                                   {"EXCU", false, 0},
                                   {"NGR", false, 0},
                                   {"", false, 0},
                                   {"A+", false, 0},
                                   {"1.2.3", false, 0}};
  std::vector<std::string> cells;
  for (const Case& c : cases) {
    cells.push_back(c.cell);
  }
  auto book = BookWithColumns({cells});
  MarkCache cache(*book);
  const double* marks = cache.Marks(1);
  ASSERT_NE(marks, nullptr);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    double mark = -1;
    EXPECT_EQ(HeldMark(marks, i + 1, mark), cases[i].held) << "\"" << cases[i].cell << "\"";
    if (cases[i].held) {
      EXPECT_EQ(mark, cases[i].mark) << cases[i].cell;
    }
  }
  double none = 0;
  EXPECT_FALSE(HeldMark(nullptr, 1, none));
}

// The column being calculated is never held, and what was held of it goes; a re-sort moves
// the held numbers with the rows; a cache serves only its own book while its scope lasts.
TEST(MarkCacheTest, CalculatingForgetsReorderMovesScopeLimits) {
  auto book = BookWithColumns({{"1", "2", "3"}, {"10", "20", "30"}});
  MarkCache cache(*book);
  ASSERT_EQ(cache.Marks(2)[2], 20);
  book->Grades[2][2] = "25";
  cache.Calculating(2);
  EXPECT_EQ(cache.Marks(2), nullptr);
  cache.Calculating(3);
  EXPECT_EQ(cache.Marks(2)[2], 25);  // read again

  const double* first = cache.Marks(1);
  cache.Reorder({0, 3, 1, 2}, 3);  // rows 3, 1, 2 now stand at 1, 2, 3
  EXPECT_EQ(first[1], 3);
  EXPECT_EQ(first[2], 1);
  EXPECT_EQ(first[3], 2);
  EXPECT_EQ(cache.Marks(2)[1], 30);

  EXPECT_EQ(ActiveMarks(*book), nullptr);
  auto other = BookWithColumns({{"1"}});
  {
    ActiveMarksScope scope(cache);
    EXPECT_EQ(ActiveMarks(*book), &cache);
    EXPECT_EQ(ActiveMarks(*other), nullptr);
  }
  EXPECT_EQ(ActiveMarks(*book), nullptr);
}

}  // namespace
}  // namespace velmar
