/*
 * Runs Calculate and its neighbouring commands over a small four-student book. It checks the
 * results, the statistics, the book's flags, the window calls and the busy cursor in order.
 * ProbingUi lets a test call back into the calculator while pending events run, or throw from one
 * chosen message. That checks that a second run is refused and that a failure still re-enables the
 * button and clears the cursor and the running state. The CalcUnreadable tests feed cells and
 * parameters beyond double or single precision.
 */
#include "velmar/calc/calculator/calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/calc_fixture.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/model/message_box.h"

namespace velmar {
namespace {

// A scripted Ui that can run something while pending events run, or throw
// from one message box, to probe the guards.
class ProbingUi : public ScriptedUi {
 public:
  std::function<void()> duringPendingEvents;
  std::string throwOnMessage;

  void ProcessPendingEvents() override {
    ScriptedUi::ProcessPendingEvents();
    // This runs after each pending-event pass, so a test can reach the calculator in the middle of
    // a run.
    if (duringPendingEvents) {
      duringPendingEvents();
    }
  }
  int MessageBox(const std::string& message, int style, const std::string& title) override {
    if (!throwOnMessage.empty() && message == throwOnMessage) {
      // Clearing the message first makes the throw happen once; a repeat of that message goes to
      // the script.
      throwOnMessage.clear();
      throw std::runtime_error("probe");
    }
    return ScriptedUi::MessageBox(message, style, title);
  }
};

struct CalcTest : ::testing::Test {
  // Four students. A and B typed; C averages them; D is an empty data column;
  // E doubles G, which stands to its right; F ranks A (kept as it is); G adds
  // one to A; H holds letters; I rounds B.
  void SetUp() override {
    book = BookWithColumns({{"10", "20", "30", "40"},
                            {"1", "2", "3", "4"},
                            {},
                            {},
                            {"old", "old", "old", "old"},
                            {"4", "3", "2", "1"},
                            {"5", "6", "7", "8"},
                            {"F", "D", "C", "B"},
                            {"", "", "", ""}});
    SetFormula(*book, 3, "(A+B)/2");
    SetFormula(*book, 5, "G*2");
    SetFormula(*book, 6, "Rank(A)");
    SetFormula(*book, 7, "A+1");
    SetFormula(*book, 8, "Letters(C)");
    SetFormula(*book, 9, "Round(B)");
    // Rank and letters columns get no statistics, so this placeholder mean must survive a run.
    for (int c : {6, 8}) {
      book->ColStats[1][c] = "kept";
    }
    calc = std::make_unique<Calculator>(*book, window, ui, dialogs);
  }

  std::unique_ptr<Gradebook> book;
  RecordingCalcWindow window;
  ProbingUi ui;
  ScriptedDialogRunner dialogs;
  std::unique_ptr<Calculator> calc;
};

TEST_F(CalcTest, OnePassLeftToRight) {
  book->Settings.CalculateRecommended = true;
  book->FlaggedOnlyStatsDone = true;
  calc->Command1_Click();

  // (10 + 1) / 2 = 5.50, and so on down the column.
  EXPECT_EQ(ColumnCells(*book, 3), (std::vector<std::string>{"5.50", "11.00", "16.50", "22.00"}));
  // E reads G as it stood before the run; G gets this run's values.
  EXPECT_EQ(ColumnCells(*book, 5), (std::vector<std::string>{"10.00", "12.00", "14.00", "16.00"}));
  EXPECT_EQ(ColumnCells(*book, 7), (std::vector<std::string>{"11.00", "21.00", "31.00", "41.00"}));
  // Rank(A) gives 1 to the highest mark, 40, so F's cells are unchanged.
  EXPECT_EQ(ColumnCells(*book, 6), (std::vector<std::string>{"4", "3", "2", "1"}));

  // Statistics: typed and equation columns; not the empty data column, not
  // rank and letters columns.
  EXPECT_EQ(book->ColStats[1][1], "25.");
  // A's mean is 100 / 4 = 25, and C's is (5.5 + 11 + 16.5 + 22) / 4 = 13.75.
  EXPECT_EQ(book->ColStats[1][3], "13.75");
  EXPECT_EQ(book->ColInUse[3], kColumnInUse);
  EXPECT_EQ(book->ColStats[9][4], "");
  EXPECT_EQ(book->ColInUse[4], kColumnEmpty);
  EXPECT_EQ(book->ColStats[1][6], "kept");
  EXPECT_EQ(book->ColStats[1][8], "kept");
  // H grades C as this run left it (out of 100); I rounds B and gets statistics.
  EXPECT_EQ(ColumnCells(*book, 8), (std::vector<std::string>{"F", "F", "F", "F"}));
  EXPECT_EQ(ColumnCells(*book, 9), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(book->ColStats[9][9], " 4");
  EXPECT_EQ(book->ColInUse[9], kColumnInUse);
  EXPECT_FALSE(calc->BumpNines);

  EXPECT_TRUE(book->Modified);
  // A complete run clears both the recommendation and the flagged-only mark.
  EXPECT_FALSE(book->Settings.CalculateRecommended);
  EXPECT_FALSE(book->FlaggedOnlyStatsDone);
  // F's rank sort repaints, moves the bar to the top and lets pending events run once more.
  EXPECT_EQ(window.calls,
            (std::vector<std::string>{"TurnOffText1and4", "Command1 disabled", "GridRefresh(2)",
                                      "VScroll1=1", "Command1 enabled", "GridRefresh(1)"}));
  // Busy on twice, then off twice, in that order.
  EXPECT_EQ(ui.BusyCalls(), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(ui.PendingEventRuns(), 2);
  EXPECT_FALSE(calc->Running());
}

TEST_F(CalcTest, BumpColumnRoundsAndRaisesTheNines) {
  // marks[0] is unused, so D becomes 9, 48.5, 18.6 and 3. Rounded these are 9, 49, 19 and 3, and
  // the three ending in 9 rise to 10, 50 and 20.
  const char* marks[] = {"", "9", "48.5", "18.6", "3"};
  for (int r = 1; r <= 4; ++r)
    book->Grades[r][4] = marks[r];
  book->ColInUse[4] = kColumnInUse;
  SetFormula(*book, 9, "Bump(D)");
  calc->Command1_Click();
  EXPECT_EQ(ColumnCells(*book, 9), (std::vector<std::string>{"10", "50", "20", "3"}));
}

TEST_F(CalcTest, IfThenElseColumnGetsStatistics) {
  SetFormula(*book, 9, "IF (A > 20 then B else 0)");
  book->ColInUse[9] = kColumnInUse;
  calc->Command1_Click();
  // Only students 3 and 4 have A above 20, so they take B's 3 and 4. The mean is 7 / 4 = 1.75.
  EXPECT_EQ(ColumnCells(*book, 9), (std::vector<std::string>{"0", "0", "3", "4"}));
  EXPECT_EQ(book->ColStats[1][9], "1.75");
}

TEST_F(CalcTest, PictureFocusesTheButtonFirst) {
  calc->Picture8_Click();
  ASSERT_GE(window.calls.size(), 2u);
  EXPECT_EQ(window.calls[0], "Command1 focus");
  EXPECT_EQ(window.calls[1], "TurnOffText1and4");
}

TEST_F(CalcTest, DamagedFormulasSkipOnlyTheirOwnColumn) {
  // C's equation is refused: C is emptied and marked unused, and its old mean stays. F's damaged
  // Rank keeps its cells, and G still runs.
  SetFormula(*book, 3, "(A+B)C");
  SetFormula(*book, 6, "Rank(ZZ)");
  book->ColStats[1][3] = "before";
  ui.ExpectMessage("Fatal Error.. Equation Syntax Error in Column C", 64, "Velmar System",
                   MsgAnswer::kOk);
  ui.ExpectMessage("Fatal Error.. Damaged Formula in Column F", 64, "Velmar System",
                   MsgAnswer::kOk);
  calc->Command1_Click();
  EXPECT_EQ(ColumnCells(*book, 3), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(book->ColStats[1][3], "before");
  EXPECT_EQ(book->ColInUse[3], kColumnEmpty);
  EXPECT_EQ(ColumnCells(*book, 6), (std::vector<std::string>{"4", "3", "2", "1"}));
  EXPECT_EQ(ColumnCells(*book, 7), (std::vector<std::string>{"11.00", "21.00", "31.00", "41.00"}));
  // The run still reaches the last column, so the recommendation is cleared.
  EXPECT_FALSE(book->Settings.CalculateRecommended);
}

TEST_F(CalcTest, StatisticsRunsLeaveTheLabelShown) {
  // The '*' at the start of student 2's section flags that student, whose A is 20.
  book->StudentInfo[2][Slot::Section] = "*1";
  calc->FlaggedStatistics_Click();
  EXPECT_EQ(book->ColStats[9][1], " 1");  // only the flagged student
  EXPECT_EQ(book->ColStats[1][1], "20.");
  EXPECT_TRUE(book->FlaggedOnlyStatsDone);
  EXPECT_FALSE(book->Substitute40StatsDone);
  EXPECT_TRUE(book->Settings.CalculateRecommended);
  EXPECT_TRUE(book->Modified);
  // The switch is on only for the run.
  EXPECT_FALSE(calc->Switches.FlaggedOnlyStats);

  ui.ExpectMessage(kCalcWarningText, 64, "Velmar System", MsgAnswer::kOk);
  // After a statistics-only run CalcWarning shows its warning and returns true.
  EXPECT_TRUE(calc->CalcWarning());

  calc->RegistrarStatistics_Click();
  EXPECT_EQ(book->ColStats[5][1], " 40");  // 10 raised to 40% of 100
  EXPECT_TRUE(book->Substitute40StatsDone);
  // The registrar run replaces the flagged-only mark rather than adding to it.
  EXPECT_FALSE(book->FlaggedOnlyStatsDone);
  EXPECT_FALSE(calc->Switches.Substitute40Stats);

  // A full Calculate clears both marks and counts all four students again. CalcWarning then
  // returns false without a message.
  calc->Command1_Click();
  EXPECT_FALSE(book->Settings.CalculateRecommended);
  EXPECT_FALSE(book->Substitute40StatsDone);
  EXPECT_EQ(book->ColStats[9][1], " 4");
  EXPECT_FALSE(calc->CalcWarning());  // no message
}

TEST_F(CalcTest, RefusesToRunTwiceAtOnce) {
  int nested = 0;
  // Each nested call, including the dialog command and the picture, does nothing while the outer
  // run is active.
  ui.duringPendingEvents = [&] {
    ++nested;
    calc->Command1_Click();
    calc->FlaggedStatistics_Click();
    calc->EnterFormula_Click();  // no dialog may open
    calc->Picture8_Click();
    EXPECT_TRUE(calc->Running());
  };
  calc->Command1_Click();
  // Once before the walk, once in the rank sort of F.
  EXPECT_EQ(nested, 2);
  EXPECT_EQ(ui.PendingEventRuns(), 2);
  EXPECT_FALSE(calc->Running());
  // The button is disabled once, by the outer run only.
  EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), "Command1 disabled"), 1);
}

TEST_F(CalcTest, AFailureRestoresTheButtonAndTheCursor) {
  // The throw comes from F's damage message. The run stops at F and names it, and never reaches G
  // (column 7), so the recommendation stays set.
  SetFormula(*book, 6, "Rank(ZZ)");
  ui.throwOnMessage = "Fatal Error.. Damaged Formula in Column F";
  ui.ExpectMessage("Fatal Error.. Calculation stopped in Column F", 64, "Velmar System",
                   MsgAnswer::kOk);
  book->Settings.CalculateRecommended = true;
  calc->Command1_Click();
  EXPECT_TRUE(window.calculateEnabled);
  EXPECT_FALSE(ui.Busy());
  EXPECT_FALSE(calc->Running());
  EXPECT_TRUE(book->Settings.CalculateRecommended);  // G was not recomputed
  EXPECT_EQ(ColumnCells(*book, 7), (std::vector<std::string>{"5", "6", "7", "8"}));
}

TEST_F(CalcTest, AFailureBeforeTheWalkIsReportedToo) {
  // Throwing in the first pending-event run stops before any column, so the message names none and
  // C stays empty.
  ui.duringPendingEvents = [] { throw std::runtime_error("probe"); };
  ui.ExpectMessage("Fatal Error.. Calculation stopped", 64, "Velmar System", MsgAnswer::kOk);
  calc->Command1_Click();
  EXPECT_TRUE(window.calculateEnabled);
  EXPECT_FALSE(ui.Busy());
  EXPECT_FALSE(calc->Running());
  EXPECT_EQ(ColumnCells(*book, 3), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(CalcTest, AFailingFormulaCommandRestoresTheCursor) {
  // "2p4" makes D the put column, and D is the one the failure names.
  dialogs.Expect(2, "-1|Equation", "2p4|A+B");
  ui.duringPendingEvents = [] { throw std::runtime_error("probe"); };
  ui.ExpectMessage("Fatal Error.. Calculation stopped in Column D", 64, "Velmar System",
                   MsgAnswer::kOk);
  calc->EnterFormula_Click();
  EXPECT_FALSE(ui.Busy());
  EXPECT_FALSE(calc->Running());
  EXPECT_TRUE(book->Settings.CalculateRecommended);
}

// A cell too large to read (past the largest double) is a non-grade for every kind, as for an
// equation: "NGR" for that student, every other student computed, the run goes on, and the
// statistics count the cell as missing. A mean or deviation beyond single precision gives
// results no single holds: "NGR" too.
TEST(CalcUnreadableTest, EveryKindGivesNgrForACellTooLargeToRead) {
  // Both this and 1E+999 are past the largest double.
  const std::string big = "1" + std::string(399, '0');
  auto book = BookWithColumns({{"1E+999", "60", "80", big}});
  SetFormula(*book, 2, "Stan(A,u=65,sd=10)");
  SetFormula(*book, 3, "Pera(A)");
  SetFormula(*book, 4, "Final(A)");
  SetFormula(*book, 5, "Term(A)");
  SetFormula(*book, 6, "EAver(A)");
  book->ColHeaders[HeaderRow::Perfect][6] = "50";
  SetFormula(*book, 7, "A+1");
  // A mean of 1E40 is beyond single precision, so every result in H is NGR. I's deviation of 1E40
  // does the same.
  SetFormula(*book, 8, "Stan(A,u=1E40,sd=10)");
  SetFormula(*book, 9, "Stan(A,u=65,sd=1E40)");
  // Z holds no cells, so Z+1 gives NGR for each student. Column 10 is left out of use.
  SetFormula(*book, 10, "Z+1");
  for (int c = 2; c <= 9; ++c) {
    book->ColInUse[c] = kColumnInUse;  // as the formula commands left them
  }
  RecordingCalcWindow window;
  ScriptedUi ui;
  ScriptedDialogRunner dialogs;
  Calculator calc(*book, window, ui, dialogs);
  calc.Command1_Click();
  ui.VerifyAndClear();
  using Cells = std::vector<std::string>;
  // Marks 60 and 80: mean 70, deviation 10 (divisor N).
  EXPECT_EQ(book->ColStats[1][1], "70.");
  EXPECT_EQ(book->ColStats[2][1], "10.");
  // Statistics row 8 counts A's two unreadable cells.
  EXPECT_EQ(book->ColStats[8][1], " 2");
  EXPECT_EQ(ColumnCells(*book, 2), (Cells{"NGR", "55.00", "75.00", "NGR"}));
  EXPECT_EQ(ColumnCells(*book, 3), (Cells{"NGR", "60.00", "80.00", "NGR"}));
  EXPECT_EQ(ColumnCells(*book, 4), (Cells{"NGR", "60.00", "80.00", "NGR"}));
  EXPECT_EQ(ColumnCells(*book, 5), (Cells{"NGR", "60.00", "80.00", "NGR"}));
  EXPECT_EQ(ColumnCells(*book, 6), (Cells{"NGR", "30.00", "40.00", "NGR"}));
  EXPECT_EQ(ColumnCells(*book, 7), (Cells{"NGR", "61.00", "81.00", "NGR"}));
  EXPECT_EQ(ColumnCells(*book, 8), (Cells(4, "NGR")));
  EXPECT_EQ(ColumnCells(*book, 9), (Cells(4, "NGR")));
  for (int c = 2; c <= 7; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(book->ColStats[8][c], " 2");  // the two NGR
    EXPECT_EQ(book->ColStats[9][c], " 2");
  }
  // The run reached the last column: it is current.
  EXPECT_EQ(ColumnCells(*book, 10), (Cells{"NGR", "NGR", "NGR", "NGR"}));
  // Reaching column 10 completes the run, which clears the recommendation.
  EXPECT_FALSE(book->Settings.CalculateRecommended);
}

TEST(CalcUnreadableTest, NormalizeBeyondSinglePrecisionGivesNgr) {
  auto book = BookWithColumns({{"60", "80", "70"}});
  // A huge deviation in B and a huge mean in C give NGR for all three students.
  SetFormula(*book, 2, "Norm(A,u=65,sd=1E40)");
  SetFormula(*book, 3, "Norm(A,u=1E40,sd=10)");
  RecordingCalcWindow window;
  ScriptedUi ui;
  ScriptedDialogRunner dialogs;
  Calculator calc(*book, window, ui, dialogs);
  calc.Command1_Click();
  ui.VerifyAndClear();
  EXPECT_EQ(ColumnCells(*book, 2), (std::vector<std::string>(3, "NGR")));
  EXPECT_EQ(ColumnCells(*book, 3), (std::vector<std::string>(3, "NGR")));
  EXPECT_FALSE(book->Settings.CalculateRecommended);
}

TEST_F(CalcTest, ColumnWarning) {
  EXPECT_EQ(calc->ColumnWarning(4), MsgAnswer::kYes);  // not in use: no question
  // A column in use asks, and the answer comes back unchanged.
  ui.ExpectMessage("B Column is Non-empty.. Overwrite", 35, "Velmar System", MsgAnswer::kNo);
  EXPECT_EQ(calc->ColumnWarning(2), MsgAnswer::kNo);
  // Column 28 is named AB in the question.
  ui.ExpectMessage("AB Column is Non-empty.. Overwrite", 35, "Velmar System", MsgAnswer::kYes);
  book->ColInUse[28] = kColumnInUse;
  EXPECT_EQ(calc->ColumnWarning(28), MsgAnswer::kYes);
  // Columns 0 and 53 get kCancel without a question.
  EXPECT_EQ(calc->ColumnWarning(0), MsgAnswer::kCancel);
  EXPECT_EQ(calc->ColumnWarning(53), MsgAnswer::kCancel);
}

TEST_F(CalcTest, CommonSubExitRaisesTheLabelForForwardReferences) {
  auto fresh = BookWithColumns({});
  // F, to the right of C, reads C. Writing C therefore makes F stale and raises the
  // recommendation. No formula reads F, so writing F leaves the label down.
  SetFormula(*fresh, 6, "(C+D)/2");
  Calculator c(*fresh, window, ui, dialogs);
  c.PutCol = 3;
  c.CommonSubExit(1);
  EXPECT_TRUE(fresh->Settings.CalculateRecommended);
  EXPECT_TRUE(fresh->Modified);
  EXPECT_EQ(fresh->ColInUse[3], kColumnInUse);

  fresh->Settings.CalculateRecommended = false;
  c.PutCol = 6;
  c.CommonSubExit(2);
  EXPECT_FALSE(fresh->Settings.CalculateRecommended);
  // The argument 2 shows as GridRefresh(2).
  EXPECT_EQ(window.calls.back(), "GridRefresh(2)");
}

TEST_F(CalcTest, EnterFormulaCancelChangesNothing) {
  window.presetPutCol = 3;
  // With preset 3 the request carries " 3" and C's current formula. CANCEL leaves only the
  // window's reset call.
  dialogs.Expect(2, " 3|Equation(A+B)/2", "CANCEL");
  calc->EnterFormula_Click();
  EXPECT_EQ(window.calls, (std::vector<std::string>{"TurnOffText1and4"}));
  EXPECT_EQ(ColumnCells(*book, 3), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_FALSE(book->Modified);
}

TEST_F(CalcTest, EnterFormulaRetriesAfterASyntaxError) {
  window.presetPutCol = 4;
  book->ColInUse[4] = kColumnInUse;
  // The syntax error reopens the dialog with the refused text. The lower-case retry is accepted,
  // and D's overwrite is confirmed.
  dialogs.Expect(2, " 4|Equation", "2p4|(A+B)C");
  ui.ExpectMessage("Equation Syntax Error", 64, "Velmar System", MsgAnswer::kOk);
  dialogs.Expect(2, " 4|Equation(A+B)C", "2p4|(a+b)/2");
  ui.ExpectMessage("D Column is Non-empty.. Overwrite", 35, "Velmar System", MsgAnswer::kYes);
  calc->EnterFormula_Click();

  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][4], "(a+b)/2");
  EXPECT_EQ(ColumnCells(*book, 4), (std::vector<std::string>{"5.50", "11.00", "16.50", "22.00"}));
  EXPECT_EQ(book->ColStats[1][4], "13.75");
  // "2p4" sets UseCol 2 and PutCol 4.
  EXPECT_EQ(calc->UseCol, 2);
  EXPECT_EQ(calc->PutCol, 4);
  EXPECT_TRUE(book->Modified);
  EXPECT_FALSE(book->Settings.CalculateRecommended);
  EXPECT_EQ(window.calls.back(), "GridRefresh(1)");
  EXPECT_EQ(ui.BusyCalls(), (std::vector<bool>{true, false}));
  EXPECT_FALSE(calc->Running());
}

TEST_F(CalcTest, EnterFormulaStopsWhenOverwritingIsRefused) {
  dialogs.Expect(2, "-1|Equation", "2p2|A*2");
  // Cancel on the question keeps B's cells and its placeholder formula.
  ui.ExpectMessage("B Column is Non-empty.. Overwrite", 35, "Velmar System", MsgAnswer::kCancel);
  calc->EnterFormula_Click();
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][2], "formula");
  EXPECT_EQ(ColumnCells(*book, 2), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_FALSE(book->Modified);
}

TEST_F(CalcTest, EnterFormulaOnAReferencedColumnRecommendsCalculate) {
  // G computes A+1; a new equation in A makes G stale.
  book->ColInUse[1] = kColumnEmpty;
  // With A out of use no question comes, and the constant 7 fills A with 7.00.
  dialogs.Expect(2, "-1|Equation", "2p1|7");
  calc->EnterFormula_Click();
  EXPECT_EQ(ColumnCells(*book, 1), (std::vector<std::string>{"7.00", "7.00", "7.00", "7.00"}));
  EXPECT_TRUE(book->Settings.CalculateRecommended);
}

TEST_F(CalcTest, EnterFormulaIgnoresAnswersWithoutAColumn) {
  // Put columns 0 and 53, a missing column, a missing p, plain junk and a number too large for an
  // int are each dropped without writing.
  for (const char* answer : {"2p0|A", "2p53|A", "2p|A", "2|A", "junk", "2p99999999999|A"}) {
    dialogs.Expect(2, "-1|Equation", answer);
    calc->EnterFormula_Click();
  }
  EXPECT_FALSE(book->Modified);
}

}  // namespace
}  // namespace velmar
