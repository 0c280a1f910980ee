/*
 * Tests DoIfThenElse, which fills a column row by row from an IF formula. It also tests the
 * IfThenElse command, which gets the formula from the dialog and then runs it. Codes in a compared
 * column give NGR or EXCU, and the chosen operand is copied as written. A formula that fails
 * raises one fatal message and empties only the target cells, both from the menu and on each later
 * Calculate.
 */
#include "velmar/calc/operations/if_then_else.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calculator_fixture.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/calc/operations/forward_references.h"

namespace velmar {
namespace {

using Cells = std::vector<std::string>;

// A holds the marks, B holds NGZ and C holds "y"; D receives the result. Values are copied as
// written, so "2.50" and "0.0" stay, and AB, holding nothing here, gives NGR. The blank after IF
// is not needed. DoIfThenElse leaves D's in-use mark alone.
TEST(IfThenElseTest, ComparatorsAndOperands) {
  struct Case {
    const char* formula;
    Cells expected;  // for A = 50, 49.99, 0
  } cases[] = {
      {"IF (A > 50 then 1 else 0)", {"0", "0", "0"}},
      {"IF (A < 50 then 1 else 0)", {"0", "1", "1"}},
      {"IF (A >= 50 then 1 else 0)", {"1", "0", "0"}},
      {"IF (A <= 50 then 1 else 0)", {"1", "1", "1"}},
      {"IF (A = 50 then 1 else 0)", {"1", "0", "0"}},
      {"IF (-5 < A then 2.50 else -1)", {"2.50", "2.50", "2.50"}},
      {"IF (A = 0 then 0.0 else A)", {"50", "49.99", "0.0"}},
      {"IF (A < B then B else A)", {"50", "49.99", "0"}},  // B holds NGZ: 0
      {"IF (AB > 1 then 1 else 0)", {"NGR", "NGR", "NGR"}},
      {"IF(A >= 50 then B else C)", {"NGZ", "y", "y"}},
  };
  for (const Case& c : cases) {
    auto book = BookWithColumns({{"50", "49.99", "0"}, {"NGZ", "NGZ", "NGZ"}, {"y", "y", "y"}, {}});
    ScriptedUi ui;
    EXPECT_TRUE(DoIfThenElse(*book, ui, 4, c.formula)) << c.formula;
    EXPECT_EQ(ColumnCells(*book, 4), c.expected) << c.formula;
    EXPECT_EQ(book->ColInUse[4], kColumnEmpty);
  }
}

// INC in a compared column gives NGR and EXCU gives EXCU, but a code in the chosen operand is
// copied, so row 5 takes B's INC. In the second formula, row 5 compares 34 with 60 and writes 0.
TEST(IfThenElseTest, CodesInTheComparisonOnly) {
  // A = 50, 49.99, INC, EXCU, 60; B's last cell is INC.
  auto book = BookWithColumns({{"50", "49.99", "INC", "EXCU", "60"},
                               {"80", "81", "82", "83", "INC"},
                               {"30", "31", "32", "33", "34"},
                               {}});
  ScriptedUi ui;
  EXPECT_TRUE(DoIfThenElse(*book, ui, 4, "IF (A >= 50 then B else C)"));
  EXPECT_EQ(ColumnCells(*book, 4), (Cells{"80", "31", "NGR", "EXCU", "INC"}));
  EXPECT_TRUE(DoIfThenElse(*book, ui, 4, "IF (C > A then 1 else 0)"));
  EXPECT_EQ(ColumnCells(*book, 4), (Cells{"0", "0", "NGR", "EXCU", "0"}));
}

// The message names the target column by letter and repeats the formula. The one-row book shows
// that D is emptied while C, which the formula names, keeps its value.
TEST(IfThenElseTest, AFailingFormulaIsReportedAndEmptiesOnlyTheCells) {
  for (const char* formula : {
           "IF (A<50 then B else C)",     // a one-character comparator needs a blank
           "IF (a > 50 then B else C)",   // lower case: no column
           "IF (A => 50 then B else C)",  // no such comparator
           "IF (A =< 50 then B else C)",
           "IF (A >=50 then B else C)",  // the comparator runs to the next blank
           "IF (A > 50 then BA else C)",
           "IF (A > 50 then 1.2.3 else C)",
           "IF (A > 50 then - else C)",
           "IF (A > 50 then  else C)",
           "IF (A > 50 then B else C",
           "IF (A > 50 then B)",
       }) {
    auto book = BookWithColumns({{"70"}, {"1"}, {"2"}, {"old"}});
    ScriptedUi ui;
    ui.ExpectMessage("Fatal Error.. Column D, " + std::string(formula), 64, "Velmar System",
                     MsgAnswer::kOk);
    EXPECT_FALSE(DoIfThenElse(*book, ui, 4, formula)) << formula;
    EXPECT_EQ(ColumnCells(*book, 4), (Cells{""})) << formula;
    EXPECT_EQ(ColumnCells(*book, 3), (Cells{"2"}));
  }
}

struct IfThenElseCommandTest : CalculatorTest {
  void SetUp() override {
    book = BookWithColumns({{"50", "20"}, {"b1", "b2"}, {"c1", "c2"}, {}, {}, {"old", "old"}});
    for (int c = 1; c <= 7; ++c) {
      book->ColHeaders[HeaderRow::Title][c] = "T" + std::to_string(c);
      book->ColHeaders[HeaderRow::Perfect][c] = "10";
      book->ColHeaders[HeaderRow::Weight][c] = "0.5";
    }
    Start();
  }
  void ExpectHeaderKept(int column, const std::string& formula) {
    EXPECT_EQ(book->ColHeaders[HeaderRow::Title][column], "T" + std::to_string(column));
    EXPECT_EQ(book->ColHeaders[HeaderRow::Perfect][column], "10");
    EXPECT_EQ(book->ColHeaders[HeaderRow::Weight][column], "0.5");
    EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][column], formula);
  }
};

// The answer reads use column 2 and put column 5, and A's 50 and 20 pick b1 and c2. The command,
// not DoIfThenElse, marks E in use, writes its statistics and refreshes the grid.
TEST_F(IfThenElseCommandTest, MenuCommand) {
  dialogs.Expect(2, "-1|IfThenElse", "2p5|IF (A >= 50 then B else C)");
  calc->IfThenElse_Click();
  EXPECT_EQ(ColumnCells(*book, 5), (Cells{"b1", "c2"}));
  ExpectHeaderKept(5, "IF (A >= 50 then B else C)");
  EXPECT_EQ(book->ColInUse[5], kColumnInUse);
  EXPECT_EQ(book->ColStats[9][5], " 2");  // texts that are no codes count as 0
  EXPECT_EQ(window.calls.back(), "GridRefresh(1)");
  EXPECT_EQ(ui.PendingEventRuns(), 1);

  // Again on E, preset: the formula opens for editing.
  window.presetPutCol = 5;
  // With E preset, the request carries the stored IF formula. E now holds results, so the
  // overwrite question comes first.
  dialogs.Expect(2, " 5|IfThenElseIF (A >= 50 then B else C)", "2p5|IF (A < 50 then 1 else 0)");
  ui.ExpectMessage("E Column is Non-empty.. Overwrite", 35, "Velmar System", MsgAnswer::kYes);
  calc->IfThenElse_Click();
  EXPECT_EQ(ColumnCells(*book, 5), (Cells{"0", "1"}));
}

// A Term formula goes into the IfThenElse request but a Letters formula does not. Both requests
// are cancelled, so the book stays unmodified.
TEST_F(IfThenElseCommandTest, PresetRequestCarriesEquationsButNotNamedKinds) {
  window.presetPutCol = 5;
  SetFormula(*book, 5, "Term(A,B)");
  dialogs.Expect(2, " 5|IfThenElseTerm(A,B)", "CANCEL");
  calc->IfThenElse_Click();
  window.presetPutCol = 5;
  SetFormula(*book, 5, "Letters(A)");
  dialogs.Expect(2, " 5|IfThenElse", "CANCEL");
  calc->IfThenElse_Click();
  EXPECT_FALSE(book->Modified);
}

// F is marked in use, so the overwrite question precedes the fatal message. The failing run
// empties F but keeps its headers and formula.
TEST_F(IfThenElseCommandTest, BadFormulaFromTheMenuAndFromCalculate) {
  const std::string bad = "IF (a > 50 then B else C)";
  book->ColInUse[6] = kColumnInUse;
  dialogs.Expect(2, "-1|IfThenElse", "2p6|" + bad);
  ui.ExpectMessage("F Column is Non-empty.. Overwrite", 35, "Velmar System", MsgAnswer::kYes);
  ui.ExpectMessage("Fatal Error.. Column F, " + bad, 64, "Velmar System", MsgAnswer::kOk);
  calc->IfThenElse_Click();
  EXPECT_EQ(ColumnCells(*book, 6), (Cells{"", ""}));
  ExpectHeaderKept(6, bad);
  EXPECT_EQ(ColumnCells(*book, 1), (Cells{"50", "20"}));
  ui.VerifyAndClear();

  // A pasted header holding the same text: every Calculate says so again.
  book->Grades[1][6] = "typed";
  ui.ExpectMessage("Fatal Error.. Column F, " + bad, 64, "Velmar System", MsgAnswer::kOk);
  // F's formula header still holds the bad text, so each Calculate repeats the message and empties
  // the typed cell.
  calc->Command1_Click();
  EXPECT_EQ(ColumnCells(*book, 6), (Cells{"", ""}));
  ExpectHeaderKept(6, bad);
  EXPECT_EQ(ColumnCells(*book, 2), (Cells{"b1", "b2"}));
}

TEST_F(IfThenElseCommandTest, AFailingFormulaRefersToNothing) {
  // The forward-reference check does not read lower-case names either.
  SetFormula(*book, 6, "IF (a > 50 then B else C)");
  EXPECT_FALSE(CheckForwardReferences(*book, 2, "A"));
  SetFormula(*book, 6, "IF (A > 50 then B else C)");
  EXPECT_TRUE(CheckForwardReferences(*book, 2, "A"));
}

}  // namespace
}  // namespace velmar
