/*
 * Tests ColumnClearing against a two-student gradebook: first ConvertedCode's mapping of one
 * cell's text for each conversion mode, then ClearColumn_Click and ConvertCodes_Click. A recording
 * window supplies the chosen column and logs each call, and a scripted Ui expects every message
 * box. In these tests, each command turns off text and requests a column first. A cancelled choice
 * stops there; a completed one marks the book modified, asks for a recalculation and refreshes the
 * grid.
 */
#include "velmar/window/commands/column_clearing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmar/model/labels.h"
#include "window/student_commands_fixture.h"

namespace velmar {
namespace {

// Modes 2 and 3 turn an empty, blank or NGR cell into NGZ or EXCU, surrounding spaces allowed but
// case sensitive. Mode 4 turns a cell whose number is zero, such as " 0 " or "-0", into NGZ. Any
// other text, such as 0.5, 0x, ngr or an existing code, passes through unchanged.
TEST(ConvertedCodeTest, Table) {
  struct Case {
    const char* cell;
    const char* to2;  // NGR/empty to NGZ
    const char* to3;  // NGR/empty to EXCU
    const char* to4;  // numeric 0 to NGZ
  } cases[] = {
      {"0", "0", "0", "NGZ"},        {"0.00", "0.00", "0.00", "NGZ"},
      {" 0 ", " 0 ", " 0 ", "NGZ"},  {"-0", "-0", "-0", "NGZ"},
      {"", "NGZ", "EXCU", ""},       {"   ", "NGZ", "EXCU", "   "},
      {"NGR", "NGZ", "EXCU", "NGR"}, {" NGR ", "NGZ", "EXCU", " NGR "},
      {"ngr", "ngr", "ngr", "ngr"},  {"INC", "INC", "INC", "INC"},
      {"0.5", "0.5", "0.5", "0.5"},  {"0x", "0x", "0x", "0x"},
      {"NGZ", "NGZ", "NGZ", "NGZ"},
  };
  for (const Case& c : cases) {
    // The brackets in the failure message make leading or trailing spaces in the cell visible.
    EXPECT_EQ(ConvertedCode(2, c.cell), c.to2) << "[" << c.cell << "]";
    EXPECT_EQ(ConvertedCode(3, c.cell), c.to3) << "[" << c.cell << "]";
    EXPECT_EQ(ConvertedCode(4, c.cell), c.to4) << "[" << c.cell << "]";
  }
}

struct ClearingTest : ::testing::Test {
  std::unique_ptr<Gradebook> book = ClassOf({{"A", "", "1", ""}, {"B", "", "2", ""}});
  RecordingStudentWindow window;
  ScriptedUi ui;
  // The one recording window serves all three window roles that ColumnClearing takes.
  ColumnClearing clearing{*book, window, window, window, ui};

  void SetUp() override {
    for (int c = 1; c <= 3; ++c) {
      book->ColInUse[c] = kColumnInUse;
      book->ColHeaders[HeaderRow::Title][c] = "Test" + std::to_string(c);
    }
    book->Grades[1][1] = "70";
    book->Grades[2][1] = "NGR";
    book->Grades[1][2] = "80";
    book->Grades[1][3] = "75";
    // Column C's formula names A and B, so clearing A must warn, while clearing C need not.
    book->ColHeaders[HeaderRow::Formula][3] = "A+B";
    book->ColStats[1][1] = "70.00";
  }
};

// Column 1 is A. The No answer leaves the cells, the in-use flag, Modified and
// CalculateRecommended as they were. Yes then empties the cells and the column's statistics, marks
// the column empty and resets its title to TitleA.
TEST_F(ClearingTest, ClearingAReferencedColumnAsksFirst) {
  const std::string question = "A is referenced elsewhere in formula\r\nContinue with Erase?";
  window.columnAnswers = {1};
  ui.ExpectMessage(question, MsgStyle::kYesNo + MsgStyle::kQuestion, kBoxTitle, MsgAnswer::kNo);
  clearing.ClearColumn_Click(0);
  EXPECT_EQ(CellColumn(*book, 1), (std::vector<std::string>{"70", "NGR"}));
  EXPECT_EQ(book->ColInUse[1], kColumnInUse);
  EXPECT_FALSE(book->Modified);
  EXPECT_FALSE(book->Settings.CalculateRecommended);

  window.columnAnswers = {1};
  ui.ExpectMessage(question, MsgStyle::kYesNo + MsgStyle::kQuestion, kBoxTitle, MsgAnswer::kYes);
  clearing.ClearColumn_Click(0);
  EXPECT_EQ(CellColumn(*book, 1), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Title][1], "TitleA");
  EXPECT_EQ(book->ColStats[1][1], "");
  EXPECT_EQ(book->ColInUse[1], kColumnEmpty);
  EXPECT_TRUE(book->Modified);
  EXPECT_TRUE(book->Settings.CalculateRecommended);
}

TEST_F(ClearingTest, OnlyLaterFormulasCount) {
  // C's formula names A and B, but nothing after C names C.
  window.columnAnswers = {3};
  clearing.ClearColumn_Click(0);
  EXPECT_EQ(book->Grades[1][3], "");
  // Clearing the column also resets its formula header to the text "formula".
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][3], "formula");
}

TEST_F(ClearingTest, CancelledColumnChoiceChangesNothing) {
  // With no column answer queued, the choice counts as cancelled, so every index from 0 to 4 stops
  // after the two setup calls.
  for (int index = 0; index <= 4; ++index) {
    window.calls.clear();
    clearing.ClearColumn_Click(index);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"TurnOffText1and4", "RequestColumns"}));
  }
  EXPECT_FALSE(book->Modified);
  EXPECT_EQ(book->Grades[2][1], "NGR");
}

// Index 1 clears only the formula: the cells and the in-use flag stay, yet the book still counts
// as modified and needing recalculation.
TEST_F(ClearingTest, ClearFormulaKeepsTheValues) {
  window.columnAnswers = {3};
  clearing.ClearColumn_Click(1);
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][3], "formula");
  EXPECT_EQ(book->Grades[1][3], "75");
  EXPECT_EQ(book->ColInUse[3], kColumnInUse);
  EXPECT_TRUE(book->Modified);
  EXPECT_TRUE(book->Settings.CalculateRecommended);
  EXPECT_EQ(window.calls,
            (std::vector<std::string>{"TurnOffText1and4", "RequestColumns", "GridRefresh(1)"}));
}

TEST_F(ClearingTest, ConvertCodes) {
  window.columnAnswers = {1};
  // Mode 3 turns B's NGR into EXCU and leaves A's 70 alone.
  clearing.ConvertCodes_Click(3);
  EXPECT_EQ(CellColumn(*book, 1), (std::vector<std::string>{"70", "EXCU"}));
  EXPECT_TRUE(book->Modified);
  EXPECT_TRUE(book->Settings.CalculateRecommended);
  EXPECT_EQ(window.calls,
            (std::vector<std::string>{"TurnOffText1and4", "RequestColumns", "GridRefresh(2)"}));

  // Codes written into an empty column make it a column in use.
  book->ColInUse[4] = kColumnEmpty;
  window.columnAnswers = {4};
  // Mode 2 fills both empty cells of column 4 with NGZ.
  clearing.ConvertCodes_Click(2);
  EXPECT_EQ(CellColumn(*book, 4), (std::vector<std::string>{"NGZ", "NGZ"}));
  EXPECT_EQ(book->ColInUse[4], kColumnInUse);
}

TEST_F(ClearingTest, ConvertCodesRefusesAFormulaColumn) {
  window.columnAnswers = {3};
  ui.ExpectMessage(FormulaColumnWarning, MsgStyle::kOk, kBoxTitle, MsgAnswer::kOk);
  // Column C holds a formula, so the conversion shows FormulaColumnWarning and changes no cell.
  clearing.ConvertCodes_Click(4);
  EXPECT_EQ(book->Grades[1][3], "75");
  EXPECT_FALSE(book->Modified);
}

}  // namespace
}  // namespace velmar
