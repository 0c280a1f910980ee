// The letter, pass/fail, round, bump and best-of formulas through their
// Formula menu commands and through Calculate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calculator_fixture.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/calc/calculator/calculator.h"

namespace velmar {
namespace {

using Cells = std::vector<std::string>;

// window.presetPutCol makes the dialog request carry that column in place of -1.
struct FormulaCommandsTest : CalculatorTest {
  // Three students: A out of 50, B and C out of 10, D empty.
  void SetUp() override {
    book = BookWithColumns({{"45", "24.5", "INC"}, {"7", "9.5", "EXCU"}, {"9", "8", "6"}, {}});
    book->ColHeaders[HeaderRow::Perfect][1] = "50";
    book->ColHeaders[HeaderRow::Perfect][2] = "10";
    book->ColHeaders[HeaderRow::Perfect][3] = "10";
    Start();
  }
  void Header(int column, const char* title, const char* perfect, const char* weight) {
    book->ColHeaders[HeaderRow::Title][column] = title;
    book->ColHeaders[HeaderRow::Perfect][column] = perfect;
    book->ColHeaders[HeaderRow::Weight][column] = weight;
  }
};

// With an in-use D preset, the overwrite question comes first, and Yes erases D, so its title,
// perfect and weight return to their placeholders and its statistic is cleared. Out of 50, 45 is
// 90% and gets A+, 24.5 is 49% and gets F, and INC gives NGR.
TEST_F(FormulaCommandsTest, LetterGradesEraseTheColumnFirst) {
  Header(4, "Mine", "80", "0.5");
  book->ColInUse[4] = kColumnInUse;
  book->ColStats[1][4] = "old";
  window.presetPutCol = 4;
  dialogs.Expect(2, " 4|Letters", "1p4|Letters(A,50)");
  ui.ExpectMessage("D Column is Non-empty.. Overwrite", 35, "Velmar System", MsgAnswer::kYes);
  calc->LetterGrade_Click(1);

  EXPECT_EQ(ColumnCells(*book, 4), (Cells{"A+", "F", "NGR"}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][4], "Letters(A,50)");
  EXPECT_EQ(book->ColHeaders[HeaderRow::Title][4], "TitleD");
  EXPECT_EQ(book->ColHeaders[HeaderRow::Perfect][4], "perfect");
  EXPECT_EQ(book->ColHeaders[HeaderRow::Weight][4], "weight");
  EXPECT_EQ(book->ColStats[1][4], "");  // no statistics for letters
  EXPECT_EQ(book->ColInUse[4], kColumnInUse);
  EXPECT_EQ(calc->UseCol, 1);
  EXPECT_EQ(calc->PutCol, 4);
  EXPECT_TRUE(book->Modified);
  EXPECT_EQ(window.calls.back(), "GridRefresh(1)");
  EXPECT_EQ(ui.BusyCalls(), (std::vector<bool>{true, false}));
}

// C out of 10 against PASS=60% and HONOURS=85%: 9 is 90% and gets HON, while 8 and 6 (exactly 60%)
// get PASS.
TEST_F(FormulaCommandsTest, PassFailGrades) {
  dialogs.Expect(2, "-1|Pass/Fail", "3p4|Pass/Fail(C,PASS=60%,HONOURS=85%)");
  calc->LetterGrade_Click(2);
  EXPECT_EQ(ColumnCells(*book, 4), (Cells{"HON", "PASS", "PASS"}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][4], "Pass/Fail(C,PASS=60%,HONOURS=85%)");
}

// Round keeps D's headers: B's 7 stays 7, 9.5 becomes 10 and EXCU is copied. BumpNines stays
// false.
TEST_F(FormulaCommandsTest, RoundKeepsTheHeadersAndComputesStatistics) {
  Header(4, "Rounded", "10", "0.2");
  dialogs.Expect(2, "-1|Round", "2p4|Round(B)");
  calc->RoundMenu_Click();
  EXPECT_EQ(ColumnCells(*book, 4), (Cells{"7", "10", "EXCU"}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Title][4], "Rounded");
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][4], "Round(B)");
  EXPECT_EQ(book->ColStats[9][4], " 2");
  EXPECT_FALSE(calc->BumpNines);

  // After a Yes, Bump writes over the rounded D: C's 9 out of 10 becomes 10 while 8 and 6 stay,
  // and BumpNines turns on.
  window.presetPutCol = 4;
  dialogs.Expect(2, " 4|Bump", "3p4|Bump(C)");
  ui.ExpectMessage("D Column is Non-empty.. Overwrite", 35, "Velmar System", MsgAnswer::kYes);
  calc->BumpMenu_Click();
  EXPECT_EQ(ColumnCells(*book, 4), (Cells{"10", "8", "6"}));
  EXPECT_TRUE(calc->BumpNines);
}

// C is not in use, so only the formula is stored and D keeps its cells.
TEST_F(FormulaCommandsTest, RoundOfASourceNotInUseStoresOnlyTheFormula) {
  book->ColInUse[3] = kColumnEmpty;
  book->Grades[1][4] = "kept";
  dialogs.Expect(2, "-1|Round", "3p4|Round(C)");
  calc->RoundMenu_Click();
  EXPECT_EQ(ColumnCells(*book, 4), (Cells{"kept", "", ""}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][4], "Round(C)");
}

// Cancel at the dialog, and No or Cancel at the overwrite question, each leave D's cells and
// headers alone and the book unmodified.
TEST_F(FormulaCommandsTest, CancelOrNoChangesNothing) {
  book->ColInUse[4] = kColumnInUse;
  book->Grades[1][4] = "kept";
  Header(4, "Mine", "80", "0.5");
  dialogs.Expect(2, "-1|Letters", "CANCEL");
  calc->LetterGrade_Click(1);
  dialogs.Expect(2, "-1|Round", "2p4|Round(B)");
  ui.ExpectMessage("D Column is Non-empty.. Overwrite", 35, "Velmar System", MsgAnswer::kNo);
  calc->RoundMenu_Click();
  dialogs.Expect(2, "-1|Letters", "2p4|Letters(B)");
  ui.ExpectMessage("D Column is Non-empty.. Overwrite", 35, "Velmar System", MsgAnswer::kCancel);
  calc->LetterGrade_Click(1);
  dialogs.Expect(2, "-1|Best", "2p4|Best(1,B,C)");
  ui.ExpectMessage("D Column is Non-empty.. Overwrite", 35, "Velmar System", MsgAnswer::kNo);
  calc->BestSum_Click();
  EXPECT_EQ(ColumnCells(*book, 4), (Cells{"kept", "", ""}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Title][4], "Mine");
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][4], "formula");
  EXPECT_FALSE(book->Modified);
}

TEST_F(FormulaCommandsTest, BestSumAndBestAverage) {
  dialogs.Expect(2, "-1|Best", "2p4|Best(1,B,C)");
  calc->BestSum_Click();
  // Best of one per student from B and C gives 9, then 9.5, then 6 (the only mark beside EXCU).
  EXPECT_EQ(ColumnCells(*book, 4), (Cells{"9.00", "9.50", "6.00"}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][4], "Best(1,B,C)");
  EXPECT_EQ(book->ColStats[9][4], " 3");
  EXPECT_EQ(ui.PendingEventRuns(), 1);

  // A (out of 50) and C (out of 10) as fractions, scaled to 20.
  book->ColHeaders[HeaderRow::Perfect][4] = "20";
  window.presetPutCol = 4;
  dialogs.Expect(2, " 4|BestAve", "1p4|BestAve(2,A,C)");
  ui.ExpectMessage("D Column is Non-empty.. Overwrite", 35, "Velmar System", MsgAnswer::kYes);
  calc->BestAverage_Click();
  // Averaged as fractions scaled to D's 20: 0.9 and 0.9 give 18.00, and 0.49 and 0.8 give 0.645 ×
  // 20 = 12.90. INC beside C's 6 gives NGR.
  EXPECT_EQ(ColumnCells(*book, 4), (Cells{"18.00", "12.90", "NGR"}));
}

TEST_F(FormulaCommandsTest, RefusedBestFormulaLeavesNoFormula) {
  Header(4, "Best", "10", "weight");
  dialogs.Expect(2, "-1|Best", "1p4|Best(2,A,C)");
  ui.ExpectMessage(
      "Error.. Column D, Best(2,A,C)\r\nperfect values must be equal across column choices", 64,
      "Velmar System", MsgAnswer::kOk);
  // A is out of 50 and C out of 10, so the column is emptied. Its formula stays the placeholder,
  // its title is kept and the source C is untouched.
  calc->BestSum_Click();
  EXPECT_EQ(ColumnCells(*book, 4), (Cells{"", "", ""}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][4], "formula");
  EXPECT_EQ(book->ColHeaders[HeaderRow::Title][4], "Best");
  EXPECT_EQ(ColumnCells(*book, 3), (Cells{"9", "8", "6"}));
}

TEST_F(FormulaCommandsTest, CalculateRunsTheStoredFormulas) {
  // E..J hold one formula each; each keeps a stale statistic to show which
  // ones Calculate recomputes.
  const char* formulas[] = {"Letters(A)",  "Pass/Fail(C,PASS=70%,HONOURS=NotUsed)",
                            "Round(B)",    "Bump(C)",
                            "Best(1,B,C)", "BestAve(1,A,C)"};
  for (int k = 0; k < 6; ++k) {
    const int c = 5 + k;
    SetFormula(*book, c, formulas[k]);
    book->ColInUse[c] = kColumnInUse;
    book->ColStats[1][c] = "stale";
  }
  book->ColHeaders[HeaderRow::Perfect][10] = "10";
  calc->Command1_Click();

  EXPECT_EQ(ColumnCells(*book, 5), (Cells{"A+", "F", "NGR"}));
  // PASS=70% fails C's 6, and HONOURS=NotUsed gives no HON.
  EXPECT_EQ(ColumnCells(*book, 6), (Cells{"PASS", "PASS", "FAIL"}));
  EXPECT_EQ(ColumnCells(*book, 7), (Cells{"7", "10", "EXCU"}));
  EXPECT_EQ(ColumnCells(*book, 8), (Cells{"10", "8", "6"}));
  EXPECT_EQ(ColumnCells(*book, 9), (Cells{"9.00", "9.50", "6.00"}));
  // J keeps the better fraction times its perfect of 10 (0.9, 0.8, 0.6), so INC beside a mark does
  // not give NGR here.
  EXPECT_EQ(ColumnCells(*book, 10), (Cells{"9.00", "8.00", "6.00"}));
  // Letters and Pass/Fail leave their statistics stale. Round and Bump recompute theirs, and 8.5
  // and 8. match (7 + 10)/2 and (10 + 8 + 6)/3.
  EXPECT_EQ(book->ColStats[1][5], "stale");
  EXPECT_EQ(book->ColStats[1][6], "stale");
  EXPECT_EQ(book->ColStats[1][7], "8.5");
  EXPECT_EQ(book->ColStats[1][8], "8.");
  EXPECT_TRUE(calc->BumpNines);
}

TEST_F(FormulaCommandsTest, CalculateRepeatsABestRefusal) {
  SetFormula(*book, 4, "Best(2,A,C)");
  book->Grades[1][4] = "old";
  ui.ExpectMessage(
      "Error.. Column D, Best(2,A,C)\r\nperfect values must be equal across column choices", 64,
      "Velmar System", MsgAnswer::kOk);
  calc->Command1_Click();
  // A stored Best that fails is reported again by Calculate, D is emptied, and its formula goes
  // back to the placeholder.
  EXPECT_EQ(ColumnCells(*book, 4), (Cells{"", "", ""}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][4], "formula");
}

}  // namespace
}  // namespace velmar
