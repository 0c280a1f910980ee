/*
 * Checks the class ranking operations. Each test loads marks into column A, builds a RankSort over
 * a fresh StudentSorts, and runs Rank, Percentile or Normalize from column 1 into column 2. These
 * sort the whole class by column A with codes first, so both the student order and the result
 * cells are checked. WriteWholeNumber and ZTable get spot checks of their own.
 */
#include "velmar/calc/operations/class_rank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calc_fixture.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/calc/operations/normalize.h"
#include "velmar/calc/operations/rank_walk.h"
#include "velmar/calc/operations/z_table.h"
#include "velmar/calc/sorting/student_sorts.h"

namespace velmar {
namespace {

using Cells = std::vector<std::string>;

// Column A of Student1..Student6: 60, EXCU, 90, 50, NGR, 60; B receives the result.
struct ClassRankTest : ::testing::Test {
  void SetUp() override { Load({"60", "EXCU", "90", "50", "NGR", "60"}); }
  void Load(const Cells& cells) {
    book = BookWithColumns({cells, {}});
    sorts = std::make_unique<StudentSorts>(*book, window, window, sortValues);
  }
  RankSort Sort() { return RankSort{*sorts, ui, window}; }

  std::unique_ptr<Gradebook> book;
  RecordingCalcWindow window;
  ScriptedUi ui;
  SortValuesArray sortValues = MakeSortValues();
  std::unique_ptr<StudentSorts> sorts;
};

// Ascending order of column A puts NGR and EXCU ahead of the numbers, and the two 60s keep
// Student1 before Student6.
const std::vector<std::string> kSortedNames = {"Student5", "Student2", "Student4",
                                               "Student1", "Student6", "Student3"};

TEST_F(ClassRankTest, RankSortsTheClassAndRanksFromTheTop) {
  Rank(*book, Sort(), 1, 2);
  EXPECT_EQ(LastNames(*book), kSortedNames);
  EXPECT_EQ(ColumnCells(*book, 1), (Cells{"NGR", "EXCU", "50", "60", "60", "90"}));
  // Ranks count from the top: 90 is 1 and the two 60s share 2. Then 50 is 4, because the shared
  // rank uses up 3, and codes are copied as they stand.
  EXPECT_EQ(ColumnCells(*book, 2), (Cells{"NGR", "EXCU", "4", "2", "2", "1"}));
  // As the numeric sort of the Tools menu: one run of pending events, the bar to the top.
  EXPECT_EQ(window.calls, (Cells{"GridRefresh(2)", "VScroll1=1"}));
  EXPECT_EQ(ui.PendingEventRuns(), 1);
  EXPECT_EQ(ui.BusyCalls(), (std::vector<bool>{true, false}));
  EXPECT_TRUE(book->Modified);
}

TEST_F(ClassRankTest, PercentileAndNormalize) {
  Percentile(*book, Sort(), 1, 2);
  EXPECT_EQ(LastNames(*book), kSortedNames);
  // A percentile is (marks below + half the tied marks) / number of marks, truncated. So 50 gives
  // 0.5/4 = 12, each 60 gives (1 + 1)/4 = 50, and 90 gives 3.5/4 = 87.
  EXPECT_EQ(ColumnCells(*book, 2), (Cells{"NGR", "EXCU", "12", "50", "50", "87"}));

  SetUp();
  Normalize(*book, Sort(), 65, 10, 1, 2);
  EXPECT_EQ(LastNames(*book), kSortedNames);
  // Normalize goes through the percentile. Percentile 12 gives 65 − 10 × ZTable[12] = 53.20, 50
  // gives the mean, and 87 gives 65 + 10 × ZTable[13] = 76.30.
  EXPECT_EQ(ColumnCells(*book, 2), (Cells{"NGR", "EXCU", "53.20", "65.00", "65.00", "76.30"}));
}

TEST_F(ClassRankTest, MarksTheSortCannotTellApartShareARank) {
  Load({"80.0", "70", "80", "NGZ", "0", "B"});
  Rank(*book, Sort(), 1, 2);
  // The letter grade sorts below the numbers; NGZ counts as 0.
  EXPECT_EQ(ColumnCells(*book, 1), (Cells{"B", "0", "NGZ", "70", "80.0", "80"}));
  // The letter grade ranks last of six and 0 shares 4 with NGZ. 80.0 and 80 are equal as numbers
  // and share 1.
  EXPECT_EQ(ColumnCells(*book, 2), (Cells{"6", "4", "4", "3", "1", "1"}));
}

TEST_F(ClassRankTest, OnlyCodes) {
  Load({"", "EXCU", "INC"});
  Normalize(*book, Sort(), 65, 10, 1, 2);
  EXPECT_EQ(ColumnCells(*book, 2), (Cells{"NGR", "NGR", "EXCU"}));
}

TEST_F(ClassRankTest, APercentileThatSinglePrecisionWouldCutShort) {
  // Marks 1..50: the mark 27 is ranked 24th with 26 below, (0.5 + 26) / 50 = 53%.
  Cells marks;
  for (int m = 50; m >= 1; --m) {
    marks.push_back(std::to_string(m));
  }
  Load(marks);
  Percentile(*book, Sort(), 1, 2);
  // After the ascending sort, row m holds mark m even though the marks were loaded from 50 down.
  // The ends give 0.5/50 = 1% and 49.5/50 = 99%.
  EXPECT_EQ(book->Grades[27][1], "27");
  EXPECT_EQ(book->Grades[27][2], "53");
  EXPECT_EQ(book->Grades[1][2], "1");
  EXPECT_EQ(book->Grades[50][2], "99");
}

TEST_F(ClassRankTest, NormalizeThroughTheTable) {
  // Marks 1..100: the percentiles of 1, 50, 51, 52 and 100 are 0, 49, 50, 51 and 99.
  Cells marks;
  for (int m = 1; m <= 100; ++m) {
    marks.push_back(std::to_string(m));
  }
  Load(marks);
  Normalize(*book, Sort(), 65, 10, 1, 2);
  // Below percentile 50 the table entry is subtracted: percentile 0 gives 65 − 10 × 2.58 = 39.20.
  // Percentile 51 reads ZTable[49] on the upper side, giving 65.30.
  EXPECT_EQ(book->Grades[1][2], "39.20");
  EXPECT_EQ(book->Grades[50][2], "64.70");
  EXPECT_EQ(book->Grades[51][2], "65.00");
  EXPECT_EQ(book->Grades[52][2], "65.30");
  EXPECT_EQ(book->Grades[100][2], "88.30");
}

// Ranks and percentiles are written as their digits: what Format gives a rank (from 1) with
// "####" and a percentile (from 0) with "##0".
TEST(WriteWholeNumberTest, DigitsOnly) {
  struct Case {
    int value;
    const char* text;
  };
  const Case cases[] = {{0, "0"}, {1, "1"}, {9, "9"}, {10, "10"}, {99, "99"}, {2500, "2500"}};
  for (const Case& c : cases) {
    // The starting text is longer than any result, so the check shows the whole cell is replaced
    // and not just its front.
    std::string cell = "old text longer than the buffer";
    WriteWholeNumber(cell, c.value);
    EXPECT_EQ(cell, c.text);
  }
}

TEST(ZTableTest, ListedValues) {
  EXPECT_EQ(ZTable.size(), 51u);
  EXPECT_EQ((std::vector<float>{ZTable[0], ZTable[6], ZTable[8], ZTable[12], ZTable[13], ZTable[49],
                                ZTable[50]}),
            (std::vector<float>{2.58F, 1.56F, 1.40F, 1.18F, 1.13F, 0.03F, 0.0F}));
}

}  // namespace
}  // namespace velmar
