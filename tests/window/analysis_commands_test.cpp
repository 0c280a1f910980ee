// The correlation, t-test and career-code profile commands of the main window.

#include "velmar/window/commands/analysis_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/fake/scripted_dialog_runner.h"
#include "velmar/calc/formula_request/formula_dialog.h"
#include "velmar/window/form1/main_commands.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

const char* const kTitle = "Velmar System";
// Heading of every career-code profile, with a blank line after it.
const std::string kHead = "Career Codes\tCount\tPercentage\r\n\r\n";

class AnalysisCommandsTest : public Form1Test {
 protected:
  // Six students: codes[0] is unused because rows count from 1, so BSC goes to students 1, 3 and
  // 6, BA to 2 and 5, and student 4 has none.
  Form1& Open() {
    Form1& f = Start();
    Gradebook& b = f.book;
    const char* codes[] = {"", "BSC", "BA", "BSC", "", "BA", "BSC"};
    b.NumStudents = 6;
    for (int r = 1; r <= 6; ++r) {
      b.StudentInfo[r][Slot::LastName] = "Student" + std::to_string(r);
      b.StudentInfo[r][Slot::CareerCodes] = codes[r];
      // Quiz runs 50 to 100 and Exam 52 to 102, so each Exam is its Quiz plus 2: r is exactly 1
      // and the paired gains have no spread.
      b.Grades[r][1] = std::to_string(40 + 10 * r);
      b.Grades[r][3] = std::to_string(42 + 10 * r);
    }
    // Column 2 stays empty, for the t-test that must find no data.
    b.ColInUse[1] = b.ColInUse[3] = kColumnInUse;
    b.ColHeaders[HeaderRow::Title][1] = "Quiz";
    b.ColHeaders[HeaderRow::Title][3] = "Exam";
    return f;
  }
};

TEST_F(AnalysisCommandsTest, ViewAndCopyTheCareerCodeProfile) {
  Form1& f = Open();
  // Percentages are of all six students, including the uncoded one, which gets no row: 3/6 = 50%,
  // and 2/6 = 33.3 shows as 33%.
  const std::string table = kHead + "BSC\t3\t50%\r\nBA\t2\t33%\r\n";
  ui.ExpectMessage(table, MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  f.Click("CareerCodes", 1);
  EXPECT_TRUE(clipboard.calls.empty());

  // Old clipboard text shows that the copy clears before it writes; the clipboard then holds the
  // table without the note the box adds.
  clipboard.text = "older text";
  ui.ExpectMessage(table + "\r\n(Information also copied to the Windows Clipboard)", MsgStyle::kOk,
                   kTitle, MsgAnswer::kOk);
  f.Click("CareerCodes", 2);
  EXPECT_EQ(clipboard.calls, (std::vector<std::string>{"clear", "text"}));
  EXPECT_EQ(clipboard.GetText(), table);
}

// 101 distinct codes, one student each, so every row reads 1 and 1/101 rounds to 1%: the limit is
// said first, then only 100 rows follow.
TEST_F(AnalysisCommandsTest, TooManyCodesAreSaidThenTheFirstHundredShown) {
  Form1& f = Start();
  f.book.NumStudents = 101;
  std::string table = kHead;
  for (int r = 1; r <= 101; ++r) {
    f.book.StudentInfo[r][Slot::CareerCodes] = "C" + std::to_string(1000 + r);
  }
  // The rows are expected from C1100 down to C1001; the code of student 101 is left out.
  for (int k = 100; k >= 1; --k) {
    table += "C" + std::to_string(1000 + k) + "\t1\t1%\r\n";
  }
  ui.ExpectMessage("Number of Unique Codes Exceeds VLM Limit", MsgStyle::kOk, kTitle,
                   MsgAnswer::kOk);
  ui.ExpectMessage(table, MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  f.Click("CareerCodes", 1);
}

TEST_F(AnalysisCommandsTest, AClassWithoutCodesShowsNothing) {
  Form1& f = Open();
  for (int r = 1; r <= 6; ++r) {
    f.book.StudentInfo[r][Slot::CareerCodes].clear();
  }
  f.Click("CareerCodes", 2);  // the scripted Ui fails on any box
  EXPECT_TRUE(clipboard.calls.empty());
}

// The command object gets its own scripted runner: each Expect names the dialog, the request it
// must receive and the answer it returns. Index 0 asks for PMCorr, index 1 for tTest.
TEST_F(AnalysisCommandsTest, CorrelationAndTTestOfTwoChosenColumns) {
  Form1& f = Open();
  ScriptedDialogRunner builder;
  AnalysisCommands analyses(f.book, f.Calc(), f, ui, builder, clipboard);

  builder.Expect(kFormulaBuilder, "-1|PMCorr", "1p3|");
  ui.ExpectMessage(
      "Column A (Quiz) with Column C (Exam)\r\n\r\nPearson's r = 1.\r\n\r\n"
      "Number of Paired Non-missing Values  6",
      MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  analyses.PMC_tTest_Click(0);
  EXPECT_EQ(f.Calc().UseCol, 1);
  EXPECT_EQ(f.Calc().PutCol, 3);

  // Pairing column 1 with the empty column 2 still sets PutCol to 2, but reports that there is no
  // data.
  builder.Expect(kFormulaBuilder, "-1|tTest", "1p2|");
  ui.ExpectMessage("Selected Column(s) is empty or null data values", MsgStyle::kOk, kTitle,
                   MsgAnswer::kOk);
  analyses.PMC_tTest_Click(1);
  EXPECT_EQ(f.Calc().PutCol, 2);

  // Cancel, or an answer that names no column, stops without a box.
  builder.Expect(kFormulaBuilder, "-1|tTest", "CANCEL");
  analyses.PMC_tTest_Click(1);
  // "0p77|" names no usable column, so UseCol and PutCol keep the 1 and 2 set before.
  builder.Expect(kFormulaBuilder, "-1|PMCorr", "0p77|");
  analyses.PMC_tTest_Click(0);
  EXPECT_EQ(f.Calc().UseCol, 1);
  EXPECT_EQ(f.Calc().PutCol, 2);
}

TEST_F(AnalysisCommandsTest, TheFormulaMenuEndsWithTheTwoAnalyses) {
  Form1& f = Open();
  const MenuItem& formula = *f.FindMenu("FormulaMenu", kNoIndex);
  ASSERT_GE(formula.children.size(), 2u);
  const MenuItem& pearson = *formula.children[formula.children.size() - 2];
  const MenuItem& tTest = *formula.children.back();
  EXPECT_EQ(pearson.caption, "Pearson Correlation Coefficient (r)");
  EXPECT_EQ(tTest.caption, "t-Test for Correlated Means");

  // Gains of 2 for every student: no spread.
  dialogs.answer = "1p3|";
  ui.ExpectMessage(
      "Column A (Quiz) with Column C (Exam)\r\n\r\nt = Indeterminate\r\n\r\n"
      "Number of Paired Non-missing Values  6",
      MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  // The window's own path uses the fixture's dialogs, shown exactly once; the constant gain of 2
  // leaves t indeterminate.
  f.Click("PMC_tTest", 1);
  EXPECT_EQ(dialogs.shown, (std::vector<int>{kFormulaBuilder}));
}

}  // namespace
}  // namespace velmar
