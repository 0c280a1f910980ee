#include "velmar/calc/marks/kept_column.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calc_fixture.h"
#include "velmar/calc/sorting/tree_sort.h"

namespace velmar {
namespace {

using Cells = std::vector<std::string>;

// A column half rewritten when its formula stops gets back every cell, its in-use mark, headers
// and statistics, each cell with its own student also after the class was re-sorted.
TEST(KeptColumnTest, RestoresTheWholeColumnAfterTheRowsMoved) {
  auto book = BookWithColumns({{"a1", "a2", "a3"}, {"b1", "b2", "b3"}});
  book->ColStats[1][2] = "mean";
  book->BarPieData[2] = "bars";
  SetFormula(*book, 2, "Rank(A)");
  RecordingCalcWindow window;
  {
    KeptColumn kept(*book, 2, true);
    EXPECT_EQ(ActiveKeptColumn(*book), &kept);
    book->Grades[1][2] = "new";
    book->ColStats[1][2].clear();
    book->ColInUse[2] = kColumnEmpty;
    SetFormula(*book, 2, "formula");
    // Row 3 first, then rows 1 and 2.
    SortValuesArray order = MakeSortValues();
    order[1] = 3;
    order[2] = 1;
    order[3] = 2;
    ASSERT_TRUE(ReOrderFromIndexSort(*book, window, order, 3, "ascending"));
    book->Grades[3][2] = "new";
    kept.Restore();
  }
  EXPECT_EQ(ActiveKeptColumn(*book), nullptr);
  EXPECT_EQ(ColumnCells(*book, 1), (Cells{"a3", "a1", "a2"}));
  EXPECT_EQ(ColumnCells(*book, 2), (Cells{"b3", "b1", "b2"}));
  EXPECT_EQ(book->ColStats[1][2], "mean");
  EXPECT_EQ(book->BarPieData[2], "bars");
  EXPECT_EQ(book->ColInUse[2], kColumnInUse);
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][2], "Rank(A)");
}

TEST(KeptColumnTest, AColumnWithoutAFormulaKeepsOnlyItsHeadAndStatistics) {
  auto book = BookWithColumns({{"a1", "a2"}});
  book->ColStats[9][1] = " 2";
  KeptColumn kept(*book, 1, false);
  book->Grades[2][1] = "typed";
  book->ColStats[9][1].clear();
  kept.Restore();
  EXPECT_EQ(ColumnCells(*book, 1), (Cells{"a1", "typed"}));
  EXPECT_EQ(book->ColStats[9][1], " 2");
}

}  // namespace
}  // namespace velmar
