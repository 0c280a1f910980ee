/*
 * Tests StudentSorts and SortCommands on small classes built with the fixture: how grade cells map
 * to numeric keys, ascending and descending column sorts, plain and masked student number sorts,
 * and name and section sorts. They also test the commands that ask which column to use, plus the
 * lookups by student number and by e-mail user id. The recording window shows which repaints and
 * scrolls each path makes. SortCommands also record hourglass toggles on the scripted UI.
 */
#include "velmar/calc/sorting/student_sorts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/conversions.h"
#include "velmar/window/commands/sort_commands.h"
#include "window/student_commands_fixture.h"

namespace velmar {
namespace {

// The one recording window serves as both window interfaces, and all sorts share a single values
// array from MakeSortValues.
struct SortsTest : ::testing::Test {
  RecordingStudentWindow window;
  ScriptedUi ui;
  SortValuesArray values = MakeSortValues();

  // Builds a fresh StudentSorts over the given book each time, using the fixture's window and
  // values.
  StudentSorts Sorts(Gradebook& book) { return StudentSorts(book, window, window, values); }
};

// From the cases: an empty cell sorts lowest, then the codes, then the letters; unknown text and
// lowercase letters give 0, and numbers give their own value. Spaces around a cell are ignored.
// For example, B- at -8881.11 sorts below B at -8880.88, which sorts below B+ at -8879.77.
TEST(ColumnSortKeyTest, KeysOfCodesLettersAndNumbers) {
  struct Case {
    const char* cell;
    const char* key;  // to two decimals
  } cases[] = {
      {"", "-9999.99"},     {"NGR", "-9998.88"},  {" NGR ", "-9998.88"}, {"INC", "-9997.77"},
      {"XTRA", "-9986.67"}, {"EXCU", "-9985.56"}, {"F", "-8888.88"},     {"D-", "-8887.77"},
      {"B-", "-8881.11"},   {"B", "-8880.88"},    {"B+", "-8879.77"},    {"A+", "-8876.44"},
      {"0", "0.00"},        {"NGZ", "0.00"},      {"word", "0.00"},      {"b", "0.00"},
      {"72.5", "72.50"},    {"-3", "-3.00"},      {" 88 ", "88.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Format(ColumnSortKey(c.cell), "0.00"), c.key) << "cell [" << c.cell << "]";
  }
  // Non-grades in the order of the code list, all below the letters.
  EXPECT_LT(ColumnSortKey("SPR"), ColumnSortKey("XTRA"));
  EXPECT_LT(ColumnSortKey("EXCU"), ColumnSortKey("F"));
  EXPECT_LT(ColumnSortKey("A+"), ColumnSortKey("-3"));
}

// Numbers too large for a double become plus or minus infinity, so they land at the two ends of a
// sort.
TEST(SortNumberTest, TooLargeNumbersSortAtTheEnds) {
  EXPECT_EQ(SortNumber("12"), 12);
  EXPECT_EQ(SortNumber("1e999"), INFINITY);
  EXPECT_EQ(SortNumber("  -1e999"), -INFINITY);
  EXPECT_EQ(ColumnSortKey("1e999"), INFINITY);
}

// The cells of grade column 1 of students named after their row.
std::unique_ptr<Gradebook> ColumnClass(const std::vector<std::string>& cells) {
  std::vector<StudentSpec> students;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    students.push_back({"S" + std::to_string(i + 1), "", "", ""});
  }
  auto book = ClassOf(students);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    book->Grades[i + 1][1] = cells[i];
  }
  book->ColInUse[1] = kColumnInUse;
  return book;
}

// Ascending puts B- before B by key. 0 and NGZ both have key 0 and keep their input order S7, S8.
TEST_F(SortsTest, MixedColumnUpAndDown) {
  auto book = ColumnClass({"", "NGR", "EXCU", "B", "B-", "A+", "0", "NGZ", "72.5"});
  ASSERT_TRUE(Sorts(*book).ColumnNumericSort(1, "ascending"));
  const std::vector<std::string> up = {"", "NGR", "EXCU", "B-", "B", "A+", "0", "NGZ", "72.5"};
  EXPECT_EQ(CellColumn(*book, 1), up);
  EXPECT_EQ(SlotColumn(*book, Slot::LastName),
            (std::vector<std::string>{"S1", "S2", "S3", "S5", "S4", "S6", "S7", "S8", "S9"}));

  // Descending is the ascending order reversed, the tie of 0 and NGZ included.
  auto down = ColumnClass({"", "NGR", "EXCU", "B", "B-", "A+", "0", "NGZ", "72.5"});
  ASSERT_TRUE(Sorts(*down).ColumnNumericSort(1, "descending"));
  EXPECT_EQ(SlotColumn(*down, Slot::LastName),
            (std::vector<std::string>{"S9", "S8", "S7", "S6", "S4", "S5", "S3", "S2", "S1"}));
  // The column sort alone neither marks the book nor scrolls.
  EXPECT_FALSE(book->Modified);
  // One GridRefresh(2) from each of the two sorts, with no scroll.
  EXPECT_EQ(window.calls, (std::vector<std::string>{"GridRefresh(2)", "GridRefresh(2)"}));
}

// Column 2 holds data but is not marked in use, and 0 and 53 are refused as well. Each call
// returns false with the cells unmoved and no repaint.
TEST_F(SortsTest, ColumnSortRefusesAColumnNotInUse) {
  auto book = ColumnClass({"3", "1", "2"});
  book->Grades[1][2] = "9";  // data, but the column is not marked in use
  EXPECT_FALSE(Sorts(*book).ColumnNumericSort(2, "ascending"));
  EXPECT_FALSE(Sorts(*book).ColumnNumericSort(0, "ascending"));
  EXPECT_FALSE(Sorts(*book).ColumnNumericSort(53, "ascending"));
  EXPECT_EQ(CellColumn(*book, 1), (std::vector<std::string>{"3", "1", "2"}));
  EXPECT_TRUE(window.calls.empty());
}

// Every tag follows its number, including grade columns 1 and 52, the notes and the registrar
// code. The section *2 stays with Zed.
TEST_F(SortsTest, EveryPartOfARowMovesTogether) {
  auto book =
      ClassOf({{"Zed", "Zoe", "300", "*2"}, {"Abe", "Al", "100", "1"}, {"Mid", "Mo", "200", "3"}});
  for (int r = 1; r <= 3; ++r) {
    const std::string tag = book->StudentInfo[r][Slot::StudentNumber];
    book->StudentInfo[r][Slot::CareerCodes] = "car" + tag;
    book->StudentInfo[r][Slot::Status] = "st" + tag;
    book->StudentInfo[r][Slot::EMail] = "m" + tag + "@x";
    book->Grades[r][1] = "g1-" + tag;
    book->Grades[r][52] = "g52-" + tag;
    book->StudentNotes[r] = "note " + tag;
    book->StudentRegistrarCode[r] = "reg " + tag;
  }
  Sorts(*book).StudentNumberSort();
  for (int r = 1; r <= 3; ++r) {
    const std::string tag = std::to_string(r * 100);
    const auto& info = book->StudentInfo[r];
    EXPECT_EQ(info[Slot::StudentNumber], tag);
    EXPECT_EQ(info[Slot::CareerCodes], "car" + tag);
    EXPECT_EQ(info[Slot::Status], "st" + tag);
    EXPECT_EQ(info[Slot::EMail], "m" + tag + "@x");
    EXPECT_EQ(book->Grades[r][1], "g1-" + tag);
    EXPECT_EQ(book->Grades[r][52], "g52-" + tag);
    EXPECT_EQ(book->StudentNotes[r], "note " + tag);
    EXPECT_EQ(book->StudentRegistrarCode[r], "reg " + tag);
  }
  // The number sort also sets Modified and scrolls to row 1, unlike the column and name sorts
  // called alone.
  EXPECT_EQ(SlotColumn(*book, Slot::LastName), (std::vector<std::string>{"Abe", "Mid", "Zed"}));
  EXPECT_EQ(SlotColumn(*book, Slot::Section), (std::vector<std::string>{"1", "3", "*2"}));
  EXPECT_TRUE(book->Modified);
  EXPECT_EQ(window.calls, (std::vector<std::string>{"GridRefresh(2)", "VScroll=1"}));
}

// The cases show abc and 5x placed before 20 in the plain sort. In the masked sort, numbers longer
// than four characters compare by their last five characters, so 12344 puts 999912344 ahead of
// ****12345. In the plain sort the order is the other way round.
TEST_F(SortsTest, NumberSortsPlainAndMasked) {
  struct Case {
    std::vector<std::string> numbers;
    bool masked;
    std::vector<std::string> sorted;
  } cases[] = {
      {{"300", " 20", "1000", "abc", "5x"}, false, {"abc", "5x", " 20", "300", "1000"}},
      // the last five characters of a number longer than four characters
      {{"****12345", "999912344", "7", "1234"}, true, {"7", "1234", "999912344", "****12345"}},
      {{"****12345", "999912344"}, false, {"****12345", "999912344"}},
  };
  for (const Case& c : cases) {
    std::vector<StudentSpec> students;
    for (const std::string& n : c.numbers) {
      students.push_back({"", "", n, ""});
    }
    auto book = ClassOf(students);
    if (c.masked) {
      Sorts(*book).StudentNumberSortFIPA();
    } else {
      Sorts(*book).StudentNumberSort();
    }
    EXPECT_EQ(SlotColumn(*book, Slot::StudentNumber), c.sorted);
  }
}

// Last names compare without regard to case, so the three John Smiths tie and keep rows 2, 4, 5.
// For sections, starred values come before digits.
TEST_F(SortsTest, TextSortsOfTheClass) {
  const std::vector<StudentSpec> students = {
      {"SMITHERS", "ANN", "1", "2"}, {"smith", "john", "2", "*3"}, {"Brown", "Bo", "3", "1"},
      {"SMITH", "JOHN", "4", "*1"},  {"Smith", "John", "5", "2"},
  };
  auto book = ClassOf(students);
  Sorts(*book).LastNameSectionAlphaSort(SortKey::LastName);
  // SMITH JOHN before SMITHERS ANN, letter case ignored; the three equal keys keep their
  // input order here.
  EXPECT_EQ(SlotColumn(*book, Slot::StudentNumber),
            (std::vector<std::string>{"3", "2", "4", "5", "1"}));
  // Called alone: repaint only.
  EXPECT_FALSE(book->Modified);
  EXPECT_EQ(window.calls, (std::vector<std::string>{"GridRefresh(2)"}));

  auto bySection = ClassOf(students);
  Sorts(*bySection).LastNameSectionAlphaSort(SortKey::Section);
  EXPECT_EQ(SlotColumn(*bySection, Slot::Section),
            (std::vector<std::string>{"*1", "*3", "1", "2", "2"}));
}

// Called through the command, the same name sort also sets Modified, scrolls to the top and turns
// the hourglass on and then off.
TEST_F(SortsTest, SortCommandsMarkTheBookAndGoToTheTop) {
  auto book = ClassOf({{"b", "", "2", ""}, {"a", "", "1", ""}});
  SortCommands commands(*book, window, window, window, ui, values);
  commands.SortNameNumberSection_Click(1);
  EXPECT_EQ(SlotColumn(*book, Slot::LastName), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(book->Modified);
  EXPECT_EQ(window.calls, (std::vector<std::string>{"GridRefresh(2)", "VScroll=1"}));
  EXPECT_EQ(ui.BusyCalls(), (std::vector<bool>{true, false}));
}

// Answers 0 (cancel) and 7 (a column not in use), then a call with nothing left to answer: three
// requests, and no hourglass, repaint or change.
TEST_F(SortsTest, GradeColumnSortsAskForTheColumn) {
  auto book = ColumnClass({"b", "A", "c"});
  SortCommands commands(*book, window, window, window, ui, values);

  // Cancelled, then a column not in use: nothing changes and no hourglass.
  window.columnAnswers = {0, 7};
  commands.SortNameNumberSection_Click(6);
  commands.SortNameNumberSection_Click(6);
  commands.ColSort_Click(0);  // no answer left: cancelled
  EXPECT_FALSE(book->Modified);
  EXPECT_TRUE(ui.BusyCalls().empty());
  EXPECT_EQ(window.calls,
            (std::vector<std::string>{"RequestColumns", "RequestColumns", "RequestColumns"}));

  window.calls.clear();
  window.columnAnswers = {1};
  // Answer 1 sorts the column to A, b, c, then the command marks the book and scrolls to the top.
  commands.SortNameNumberSection_Click(6);
  EXPECT_EQ(CellColumn(*book, 1), (std::vector<std::string>{"A", "b", "c"}));
  EXPECT_TRUE(book->Modified);
  EXPECT_EQ(window.calls,
            (std::vector<std::string>{"RequestColumns", "GridRefresh(2)", "VScroll=1"}));
}

// With 72, B and NGR already in descending key order, ColSort_Click(1) leaves them as they are.
// ColSort_Click(0) then reverses them into ascending order.
TEST_F(SortsTest, NumericColumnSortCommand) {
  auto book = ColumnClass({"72", "B", "NGR"});
  book->Grades[1][2] = "1";
  book->ColInUse[2] = kColumnInUse;
  SortCommands commands(*book, window, window, window, ui, values);
  window.columnAnswers = {1};
  commands.ColSort_Click(1);
  EXPECT_EQ(CellColumn(*book, 1), (std::vector<std::string>{"72", "B", "NGR"}));
  EXPECT_EQ(window.calls,
            (std::vector<std::string>{"RequestColumns", "GridRefresh(2)", "VScroll=1"}));
  // The command runs the event pump exactly once.
  EXPECT_EQ(ui.PendingEventRuns(), 1);

  // A rank sort takes UseCol without asking.
  window.calls.clear();
  // With RankSortActive set, the column comes from useCol and RequestOneColumn is never called.
  window.useCol = 1;
  commands.RankSortActive = true;
  commands.ColSort_Click(0);
  EXPECT_EQ(CellColumn(*book, 1), (std::vector<std::string>{"NGR", "B", "72"}));
  EXPECT_EQ(window.calls, (std::vector<std::string>{"GridRefresh(2)", "VScroll=1"}));
}

// For classes of 0 to 9 students numbered 10, 20 and so on, every number is found at its row.
// Numbers between them or below them return -1.
TEST(BinarySearchTest, FindsEveryStudentAndNoOther) {
  for (int n = 0; n <= 9; ++n) {
    std::vector<StudentSpec> students;
    for (int k = 1; k <= n; ++k) {
      students.push_back({"", "", std::to_string(k * 10), ""});
    }
    auto book = ClassOf(students);
    for (int k = 1; k <= n; ++k) {
      EXPECT_EQ(BinarySearch(*book, std::to_string(k * 10)), k) << n << " students";
      EXPECT_EQ(BinarySearch(*book, std::to_string(k * 10 + 5)), -1) << n << " students";
    }
    EXPECT_EQ(BinarySearch(*book, "5"), -1) << n << " students";
  }
  // Same Val, different text.
  auto book = ClassOf({{"", "", "000123", ""}, {"", "", "456", ""}});
  // " 123" finds "000123" because the two have the same numeric value, even though the text
  // differs.
  EXPECT_EQ(BinarySearch(*book, " 123"), 1);
}

// The text must equal the part before the @, case included. Row 3 has no @ and is skipped, so
// jsmith finds row 4. The empty user id of @host is not matched by an empty search.
TEST(EmailUserIdSearchTest, UserIdBeforeTheAt) {
  auto book = ClassOf({{}, {}, {}, {}, {}});
  const char* mails[] = {"@host", "JSmith@a.ca", "jsmith", "jsmith@b.ca", "jsmith@c.ca"};
  for (int r = 1; r <= 5; ++r) {
    book->StudentInfo[r][Slot::EMail] = mails[r - 1];
  }
  EXPECT_EQ(EmailUserIdSearch(*book, "jsmith"), 4);
  EXPECT_EQ(EmailUserIdSearch(*book, "JSmith"), 2);
  EXPECT_EQ(EmailUserIdSearch(*book, "jsm"), -1);
  EXPECT_EQ(EmailUserIdSearch(*book, ""), -1);
  EXPECT_EQ(EmailUserIdSearch(Gradebook(), "jsmith"), -1);
}

}  // namespace
}  // namespace velmar
