// The final, term, excused-average, standardise, normalise, percentage, percentile and rank
// formulas through their Formula menu commands and through Calculate.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/calculator_fixture.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/calc/calculator/calculator.h"

namespace velmar {
namespace {

using Cells = std::vector<std::string>;

// Dialog answers read "<digit>p<column>|<formula>", where the column after p takes the result.
// Requests start with the window's preset column, or -1 when it presets none, then the command's
// name and any current formula.
struct AverageRankCommandsTest : CalculatorTest {
  // Four students. A out of 50 with weight 0.4, B out of 100 with weight 0.6; C receives.
  void SetUp() override {
    // C gets no cells, so it starts empty and out of use. B's perfect is left unset, and the
    // expected figures treat it as 100.
    book = BookWithColumns({{"40", "EXCU", "30", "NGR"}, {"70", "90", "EXCU", "80"}, {}});
    book->ColHeaders[HeaderRow::Perfect][1] = "50";
    book->ColHeaders[HeaderRow::Weight][1] = "0.4";
    book->ColHeaders[HeaderRow::Weight][2] = "0.6";
    Start();
  }
  void TitleC(const char* title) { book->ColHeaders[HeaderRow::Title][3] = title; }
};

TEST_F(AverageRankCommandsTest, FinalGrade) {
  dialogs.Expect(2, "-1|Final", "1p3|Final(A,B)");
  calc->FinalTerm_Click(1);
  // 80% x 0.4 + 70% x 0.6.
  EXPECT_EQ(ColumnCells(*book, 3), (Cells{"74.00", "EXCU", "EXCU", "NGR"}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][3], "Final(A,B)");
  // Only student 1 has a number, so statistics row 9 counts one.
  EXPECT_EQ(book->ColStats[9][3], " 1");
  EXPECT_EQ(book->ColInUse[3], kColumnInUse);
  // The answer's list A,B becomes the selected columns.
  EXPECT_EQ(calc->SelectedCols.Columns(), (std::vector<int>{1, 2}));
  // One pending-event run, and the grid refresh carries the digit before p.
  EXPECT_EQ(ui.PendingEventRuns(), 1);
  EXPECT_EQ(window.calls.back(), "GridRefresh(1)");
  EXPECT_FALSE(ui.Busy());
}

// Weights 0.4 and 0.7 sum to 1.1, past the limit of 1. The overwrite question comes first, then
// the refusal. C is emptied, its formula is still stored, and source B is untouched.
TEST_F(AverageRankCommandsTest, TermWeightsOverOneEmptyTheColumnAndKeepTheFormula) {
  book->ColHeaders[HeaderRow::Weight][2] = "0.7";
  book->Grades[1][3] = "old";
  book->ColInUse[3] = kColumnInUse;
  window.presetPutCol = 3;
  dialogs.Expect(2, " 3|Term", "1p3|Term(A,B)EXCU=Drop");
  ui.ExpectMessage("C Column is Non-empty.. Overwrite", 35, "Velmar System", MsgAnswer::kYes);
  ui.ExpectMessage("Fatal Error.. weights must sum to >0 and <=1", 64, "Velmar System",
                   MsgAnswer::kOk);
  calc->FinalTerm_Click(2);
  EXPECT_EQ(ColumnCells(*book, 3), (Cells{"", "", "", ""}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][3], "Term(A,B)EXCU=Drop");
  EXPECT_EQ(ColumnCells(*book, 2), (Cells{"70", "90", "EXCU", "80"}));
}

TEST_F(AverageRankCommandsTest, ABadListStopsTheCommand) {
  // A lower-case letter fails the parse, and the message quotes the whole answer.
  dialogs.Expect(2, "-1|Final", "1p3|Final(A,a)");
  ui.ExpectMessage("Invalid Syntax in Parse of Final or Term formula\r\n1p3|Final(A,a)", 64,
                   "Velmar System", MsgAnswer::kOk);
  calc->FinalTerm_Click(1);
  // The header keeps its placeholder "formula", C stays empty and out of use, and the book is not
  // marked modified.
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][3], "formula");
  EXPECT_EQ(ColumnCells(*book, 3), (Cells{"", "", "", ""}));
  EXPECT_EQ(book->ColInUse[3], kColumnEmpty);
  EXPECT_FALSE(book->Modified);
}

TEST_F(AverageRankCommandsTest, ExcusedAverage) {
  dialogs.Expect(2, "-1|EAver", "1p3|EAver(A,B)");
  // C has no perfect, so the run stops with the formula stored and the cells empty.
  ui.ExpectMessage("Fatal Error.. enter a value for perfect on Excused Averaging", 64,
                   "Velmar System", MsgAnswer::kOk);
  calc->VaryingAverage_Click();
  EXPECT_EQ(ColumnCells(*book, 3), (Cells{"", "", "", ""}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][3], "EAver(A,B)");

  // With perfect 10 the kept percentages are averaged. Student 1 gives (80% + 70%) / 2 = 75% of
  // 10, which is 7.50. An EXCU mark is left out, so 90 alone gives 9.00 and 30 of 50 gives 6.00.
  // NGR stays NGR.
  book->ColHeaders[HeaderRow::Perfect][3] = "10";
  ui.ExpectMessage("C Column is Non-empty.. Overwrite", 35, "Velmar System", MsgAnswer::kYes);
  dialogs.Expect(2, "-1|EAver", "1p3|EAver(A,B)");
  calc->VaryingAverage_Click();
  EXPECT_EQ(ColumnCells(*book, 3), (Cells{"7.50", "9.00", "6.00", "NGR"}));
}

TEST_F(AverageRankCommandsTest, StandardizeRecomputesTheSourceStatisticsFirst) {
  // A stale mean and deviation of 1 would give other figures; the expected cells need B's
  // recomputed ones.
  book->ColStats[1][2] = "1";
  book->ColStats[2][2] = "1";
  TitleC("Mine");
  dialogs.Expect(2, "-1|TransSpecify", "2p3m65.0s10.0|Stan(B,u=65.0,sd=10.0)");
  calc->StandardizeMenu_Click();
  // B: 70, 80, 90, mean 80, population deviation 8.16.
  EXPECT_EQ(book->ColStats[2][2], "8.16");
  // 65 + 10 × (70 − 80) / 8.165 gives 52.75, 90 gives 77.25, and the mean itself gives 65.00. The
  // title the test set survives.
  EXPECT_EQ(ColumnCells(*book, 3), (Cells{"52.75", "77.25", "EXCU", "65.00"}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Title][3], "Mine");
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][3], "Stan(B,u=65.0,sd=10.0)");
  EXPECT_EQ(book->ColStats[9][3], " 3");
}

TEST_F(AverageRankCommandsTest, NormalizeSortsAndKeepsTheHeaders) {
  TitleC("Mine");
  dialogs.Expect(2, "-1|NormalizeSpecify", "2p3m65.0s10.0|Norm(B,u=65.0,sd=10.0)");
  calc->NormalizeMenu_Click();
  // By B: EXCU, 70, 80, 90; percentiles 16, 50, 83.
  EXPECT_EQ(LastNames(*book), (Cells{"Student3", "Student1", "Student4", "Student2"}));
  EXPECT_EQ(ColumnCells(*book, 3), (Cells{"EXCU", "55.10", "65.00", "74.50"}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Title][3], "Mine");
  EXPECT_EQ(book->ColStats[9][3], " 3");
}

// Each command runs over a C that is in use, with a stale count and the title "Mine". The expected
// title "TitleC" and the emptied count for percentile and rank show C is reset to its defaults
// before the result is written.
TEST_F(AverageRankCommandsTest, PercentagePercentileAndRankStartFromAnErasedColumn) {
  struct Case {
    void (Calculator::*command)();
    const char* request;
    const char* answer;
    Cells cells;
    std::string count;  // statistics row 9
    const char* refresh;
  };
  // Percentage: 40 and 30 of A's 50 give 80.00 and 60.00, and two numbers are counted. Percentile
  // and rank cells read in B's sorted order (EXCU, 70, 80, 90), with rank 1 for the highest mark,
  // and get no count.
  const std::vector<Case> cases = {
      {&Calculator::PercentageMenu_Click,
       "-1|Percentage",
       "1p3|Pera(A)",
       {"80.00", "EXCU", "60.00", "NGR"},
       " 2",
       "GridRefresh(1)"},
      {&Calculator::PercentileMenu_Click,
       "-1|Percentile",
       "2p3|Perc(B)",
       {"EXCU", "16", "50", "83"},
       "",
       "GridRefresh(2)"},
      {&Calculator::RankMenu_Click,
       "-1|Rank",
       "2p3|Rank(B)",
       {"EXCU", "3", "2", "1"},
       "",
       "GridRefresh(2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // SetUp rebuilds the book and the Calculator. The window, prompts and dialogs are the
    // fixture's own and carry over, hence the verify calls at the end of each pass.
    SetUp();
    TitleC("Mine");
    book->ColStats[9][3] = "old";
    book->ColInUse[3] = kColumnInUse;
    ui.ExpectMessage("C Column is Non-empty.. Overwrite", 35, "Velmar System", MsgAnswer::kYes);
    dialogs.Expect(2, c.request, c.answer);
    (calc.get()->*c.command)();
    EXPECT_EQ(ColumnCells(*book, 3), c.cells);
    EXPECT_EQ(book->ColHeaders[HeaderRow::Title][3], "TitleC");
    // substr(4) drops the four characters "1p3|" or "2p3|", leaving the formula as stored.
    EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][3], std::string(c.answer).substr(4));
    EXPECT_EQ(book->ColStats[9][3], c.count);
    EXPECT_EQ(book->ColInUse[3], kColumnInUse);
    EXPECT_EQ(window.calls.back(), c.refresh);
    ui.VerifyAndClear();
    dialogs.VerifyAndClear();
  }
}

TEST_F(AverageRankCommandsTest, CancelChangesNothing) {
  // A CANCEL answer leaves each command before anything is written.
  dialogs.Expect(2, "-1|TransSpecify", "CANCEL");
  calc->StandardizeMenu_Click();
  dialogs.Expect(2, "-1|Rank", "CANCEL");
  calc->RankMenu_Click();
  dialogs.Expect(2, "-1|EAver", "CANCEL");
  calc->VaryingAverage_Click();
  EXPECT_FALSE(book->Modified);
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][3], "formula");
}

// Calculate reports F's list, resets F's header to the placeholder and empties its cells. It still
// recomputes C from C's own formula.
TEST_F(AverageRankCommandsTest, ARefusedStoredListChangesOnlyItsOwnColumn) {
  // C was the last command's output; F holds a list the builder never made.
  SetFormula(*book, 3, "Final(A,B)");
  SetFormula(*book, 6, "Final(A,,B)");
  for (int r = 1; r <= 4; ++r) {
    book->Grades[r][6] = "old";
  }
  book->ColInUse[6] = kColumnInUse;
  calc->PutCol = 3;
  ui.ExpectMessage("Invalid Syntax in Parse of Final or Term formula\r\nFinal(A,,B)", 64,
                   "Velmar System", MsgAnswer::kOk);
  calc->Command1_Click();
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][6], "formula");
  EXPECT_EQ(ColumnCells(*book, 6), (Cells{"", "", "", ""}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][3], "Final(A,B)");
  EXPECT_EQ(ColumnCells(*book, 3), (Cells{"74.00", "EXCU", "EXCU", "NGR"}));
}

// Every dispatch row in one book of four students, worked out by hand. Columns, left to right:
//   A, B typed; C (A+B)/2; D Stan(C); E Final(A,B); F Term(A,B)EXCU=Drop; G EAver(A,B) out
//   of 10; H Pera(A); I Best(1,A,B); J Letters(H); K Pass/Fail(H); L Round(G); M Bump(F);
//   N an IF formula; O Rank(E); P Perc(I); Q Norm(C).
TEST(WholeBookCalculateTest, EveryRowInOnePass) {
  // Students in row order: 1 has A 60 and B 70, 2 has 80 and NGR, 3 has EXCU and 50, 4 has 90 and
  // 90. A and B's perfects stay unset.
  auto book = BookWithColumns({{"60", "80", "EXCU", "90"}, {"70", "NGR", "50", "90"}});
  book->ColHeaders[HeaderRow::Weight][1] = "0.5";
  book->ColHeaders[HeaderRow::Weight][2] = "0.5";
  const std::vector<std::string> formulas = {"(A+B)/2",
                                             "Stan(C,u=50.0,sd=10.0)",
                                             "Final(A,B)",
                                             "Term(A,B)EXCU=Drop",
                                             "EAver(A,B)",
                                             "Pera(A)",
                                             "Best(1,A,B)",
                                             "Letters(H)",
                                             "Pass/Fail(H,PASS=70%,HONOURS=85%)",
                                             "Round(G)",
                                             "Bump(F)",
                                             "IF (A > 70 then B else 0)",
                                             "Rank(E)",
                                             "Perc(I)",
                                             "Norm(C,u=50.0,sd=10.0)"};
  // Formula k goes to column 3 + k, so C gets the first and Q the last. Every cell starts "old"
  // and every mean "stale", so only what the run writes can match.
  for (std::size_t k = 0; k < formulas.size(); ++k) {
    const int c = 3 + static_cast<int>(k);
    SetFormula(*book, c, formulas[k]);
    book->ColInUse[c] = kColumnInUse;
    book->ColStats[1][c] = "stale";
    for (int r = 1; r <= 4; ++r) {
      book->Grades[r][c] = "old";
    }
  }
  // D standardises with C's statistics of this run, not these.
  book->ColStats[2][3] = "0";
  // G, EAver, is out of 10, so student 1's (60% + 70%) / 2 gives 6.50.
  book->ColHeaders[HeaderRow::Perfect][7] = "10";

  RecordingCalcWindow window;
  ScriptedUi ui;
  ScriptedDialogRunner dialogs;
  Calculator calc(*book, window, ui, dialogs);
  calc.Command1_Click();

  // The class ends in the order of the last re-sort, Q's by C.
  EXPECT_EQ(LastNames(*book), (Cells{"Student2", "Student3", "Student1", "Student4"}));
  const std::vector<std::pair<int, Cells>> expected = {
      {1, {"80", "EXCU", "60", "90"}},
      {3, {"NGR", "EXCU", "65.00", "90.00"}},
      {4, {"NGR", "EXCU", "40.00", "60.00"}},  // C: mean 77.5, deviation 12.5
      {5, {"NGR", "EXCU", "65.00", "90.00"}},
      {6, {"NGR", "50.00", "65.00", "90.00"}},
      {7, {"NGR", "5.00", "6.50", "9.00"}},
      {8, {"80.00", "EXCU", "60.00", "90.00"}},
      {9, {"80.00", "50.00", "70.00", "90.00"}},
      {10, {"A", "EXCU", "C", "A+"}},
      {11, {"PASS", "EXCU", "FAIL", "HON"}},
      {12, {"NGR", "5", "7", "9"}},
      {13, {"NGR", "50", "65", "90"}},
      {14, {"NGR", "EXCU", "0", "90"}},  // B's text copied, before the re-sorts
      {15, {"NGR", "EXCU", "2", "1"}},
      {16, {"62", "12", "37", "87"}},
      {17, {"NGR", "EXCU", "43.30", "56.70"}},
  };
  for (const auto& [column, cells] : expected) {
    SCOPED_TRACE(column);
    EXPECT_EQ(ColumnCells(*book, column), cells);
  }
  // Statistics for every column but letters, pass/fail, rank and percentile.
  EXPECT_EQ(book->ColStats[1][3], "77.5");
  // D's mean of 40 and 60, and Q's mean of 43.30 and 56.70, are both 50.
  EXPECT_EQ(book->ColStats[1][4], "50.");
  EXPECT_EQ(book->ColStats[1][17], "50.");
  // These four columns get no statistics, so their stale mean stays.
  for (int c : {10, 11, 15, 16}) {
    EXPECT_EQ(book->ColStats[1][c], "stale") << c;
  }
  // Three re-sorts, each as the Tools menu's: repainted and scrolled to the top.
  EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), "VScroll1=1"), 3);
  // One run before the walk and one per re-sort.
  EXPECT_EQ(ui.PendingEventRuns(), 4);
  // No message at all.
  EXPECT_EQ(ui.Shown().size(), 0u);
}

}  // namespace
}  // namespace velmar
