// File > Registrar Reports on the main window: the read-me note, the checks before a report,
// the printed submission and revision forms on a recording printer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_printers.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/exchange/registrar/grade_submit_commands.h"
#include "velmar/exchange/registrar/grade_submit_page.h"
#include "velmar/model/message_box.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

// Message styles are sums of flags: kInfo is an OK-only information box and kStop an OK-only
// critical box, the two styles most of these reports' messages are expected with.
constexpr int kInfo = MsgStyle::kOk + MsgStyle::kInformation;
constexpr int kStop = MsgStyle::kOk + MsgStyle::kCritical;

class Form1RegistrarReportsTest : public Form1Test {
 protected:
  // The window gets its dialogs from the scripted runner and prints to the fake printers. Rows 1
  // to `students` get a last name from `names`, given name Jo, a number, section A01 and grades
  // 60+i and 70+i in columns 1 and 2; student 3, for example, is Carr with 63 and 73. Index 0 of
  // `names` is not used. The names are not in alphabetical order, so a sort shows in row 1.
  Form1& StartReports(int students = 4) {
    StartWith(Services(scripted, &printers));
    Gradebook& b = form_->book;
    b.NumStudents = students;
    b.Settings.RegistrarCode = "09 A MATH 1010 001 2026";
    const char* names[] = {"", "Dunn", "Bell", "Carr", "Ames", "Eddy", "Fox"};
    for (int i = 1; i <= students; ++i) {
      b.StudentInfo[i][Slot::LastName] = names[i];
      b.StudentInfo[i][Slot::GivenName] = "Jo";
      b.StudentInfo[i][Slot::StudentNumber] = std::to_string(100000000 + i);
      b.StudentInfo[i][Slot::Section] = "A01";
      b.Grades[i][1] = std::to_string(60 + i);
      b.Grades[i][2] = std::to_string(70 + i);
    }
    b.ColInUse[1] = b.ColInUse[2] = kColumnInUse;
    return *form_;
  }

  // Collects the text of each record drawn on the printer named "Recorder", in drawing order, so
  // tests can check both what was printed and in what order.
  std::vector<std::string> Printed() {
    std::vector<std::string> texts;
    for (const RecordingSurface::TextRecord& t : printers.Recorder("Recorder").Texts()) {
      texts.push_back(t.text);
    }
    return texts;
  }

  ScriptedDialogRunner scripted;
  FakePrinters printers;
};

TEST_F(Form1RegistrarReportsTest, TheMenuOffersTheReadMeAndBothPrintForms) {
  Form1& f = StartReports();
  EXPECT_EQ(f.Menu("ReadMe", kNoIndex).caption, "Read Me Note...");
  EXPECT_EQ(f.Menu("PrintGradeSubmit1", kNoIndex).caption, "print form");
  EXPECT_EQ(f.Menu("PrintGradeSubmit2", kNoIndex).caption, "print form");
  // The expectation is set before the click; the scripted UI answers OK and keeps the shown text
  // in Shown().
  ui.ExpectMessage(GradeSubmitReadMe(), kInfo, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("ReadMe", kNoIndex);
  const std::string text = ui.Shown().back().text;
  // The read-me ends with CRLF; only its last 16 characters are compared.
  EXPECT_EQ(text.substr(text.size() - 16), "IPR to grades)\r\n");
  EXPECT_NE(text.find("out of 100. (Pass/Fail grade columns"), std::string::npos);
}

// The checks before the column choice and after it, each with its message; nothing prints.
TEST_F(Form1RegistrarReportsTest, TheChecksStopTheReportWithTheirMessages) {
  Form1& f = StartReports();
  // Each check is switched on, clicked and undone again, so the next check in the sequence can be
  // reached.
  f.book.Settings.CalculateRecommended = true;
  ui.ExpectMessage(kCalcWarningText, kInfo, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("PrintGradeSubmit1", kNoIndex);
  f.book.Settings.CalculateRecommended = false;

  f.book.Settings.RegistrarCode = "";
  ui.ExpectMessage(kNoRegistrarCodeText, kInfo, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("PrintGradeSubmit1", kNoIndex);
  f.book.Settings.RegistrarCode = "09 A MATH 1010 001 2026";

  // Dialog 2 gets the request "Select" from a revision and "SSelect" from a submission. A revision
  // given only column A stops with the revision-columns message.
  scripted.Expect(2, "Select", "1p52|Select(A)");
  ui.ExpectMessage(kRevisionColumnsText, kStop, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("PrintGradeSubmit2", kNoIndex);

  struct PerfectCase {
    const char* perfect;
    bool passes;
  };
  // "perfect" and "100.0" pass PerfectIs100, "50" and "100x" do not. Passing cases reach dialog 3,
  // which answers "False", so nothing prints; failing cases stop with kPerfect100Text.
  for (const PerfectCase& c : {PerfectCase{"perfect", true}, PerfectCase{"100.0", true},
                               PerfectCase{"50", false}, PerfectCase{"100x", false}}) {
    f.book.ColHeaders[HeaderRow::Perfect][1] = c.perfect;
    EXPECT_EQ(PerfectIs100(c.perfect), c.passes) << c.perfect;
    scripted.Expect(2, "SSelect", "1p52|Select(A)");
    if (!c.passes) {
      ui.ExpectMessage(kPerfect100Text, kStop, kMessageBoxTitle, MsgAnswer::kOk);
    } else {
      scripted.Expect(3, "", "False");
    }
    f.Click("PrintGradeSubmit1", kNoIndex);
    // Checks that every expected message was shown, then clears them so each case starts fresh.
    ui.VerifyAndClear();
  }
  // A revision checks both Perfects.
  f.book.ColHeaders[HeaderRow::Perfect][1] = "perfect";
  // Column 1 passes and column 2 does not, so the revision stops on the second Perfect.
  f.book.ColHeaders[HeaderRow::Perfect][2] = "90";
  scripted.Expect(2, "Select", "1p52|Select(A,B)");
  ui.ExpectMessage(kPerfect100Text, kStop, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("PrintGradeSubmit2", kNoIndex);

  // Decimals: No stops, Yes goes on to the printer dialog.
  f.book.Grades[2][1] = "77.5";
  for (int answer : {MsgAnswer::kNo, MsgAnswer::kYes}) {
    scripted.Expect(2, "SSelect", "1p52|Select(A)");
    ui.ExpectMessage(kDecimalsQuestion, MsgStyle::kYesNo + MsgStyle::kInformation, kMessageBoxTitle,
                     answer);
    if (answer == MsgAnswer::kYes) {
      scripted.Expect(3, "", "False");
    }
    f.Click("PrintGradeSubmit1", kNoIndex);
    ui.VerifyAndClear();
  }
  // No run above reached the printer, so its log is empty.
  EXPECT_TRUE(printers.Recorder("Recorder").Log().empty());
}

TEST_F(Form1RegistrarReportsTest, ASubmissionUnflagsSortsPrintsAndCounts) {
  Form1& f = StartReports(5);
  // Rows 2 to 5 are Bell (flagged by the leading "*"), Carr (WDN), Ames (EXCU, counted as NGR) and
  // Eddy (12, a fail). All five are reported in the summary.
  f.book.StudentInfo[2][Slot::Section] = "*A01";
  f.book.StudentInfo[3][Slot::Status] = "WDN";
  f.book.Grades[4][1] = "EXCU";
  f.book.Grades[5][1] = "12";
  // Dialog 3 answers "True" here, which lets the form print.
  scripted.Expect(2, "SSelect", "1p52|Select(A)").Expect(3, "", "True");
  ui.ExpectMessage(
      "Grade Submit Created using Column A\r\nTotal Reported:  5\r\n..Number of WDN:  1\r\n"
      "..Number of NGR:  1\r\n..Number of Fails:  1",
      kInfo, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("PrintGradeSubmit1", kNoIndex);
  // Ames, Bell, Carr, Dunn, Eddy: nobody flagged any more.
  EXPECT_EQ(f.book.StudentInfo[1][Slot::LastName], "Ames");
  EXPECT_EQ(f.book.StudentInfo[2][Slot::Section], "A01");
  const std::vector<std::string> texts = Printed();
  // Gives the index of the first record equal to `t`, or texts.size() when it was never printed.
  auto at = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) - texts.begin();
  };
  EXPECT_LT(at("Ames,Jo"), at("Bell,Jo"));
  EXPECT_NE(at("NGR"), static_cast<long>(texts.size()));
  EXPECT_NE(at("WDN"), static_cast<long>(texts.size()));
  // The time stamp comes from the fixture's fixed clock.
  EXPECT_NE(at("2026/12/16 09:00:00"), static_cast<long>(texts.size()));
  EXPECT_EQ(printers.Recorder("Recorder").Log().back(), "enddoc 1 pages");
}

TEST_F(Form1RegistrarReportsTest, ARevisionNeedsFlaggedStudentsAndStopsOnALetterGrade) {
  Form1& f = StartReports(3);
  // None of Dunn, Bell and Carr is flagged, so the revision prints nothing even after both dialogs
  // answer.
  scripted.Expect(2, "Select", "1p52|Select(A,B)").Expect(3, "", "True");
  ui.ExpectMessage(kNoFlaggedText, kInfo, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("PrintGradeSubmit2", kNoIndex);
  EXPECT_EQ(printers.Recorder("Recorder").Log().size(), 0u);

  // The first try left Bell, Carr, Dunn; Bell and Dunn are flagged, Dunn's revision is "B+".
  ASSERT_EQ(f.book.StudentInfo[3][Slot::LastName], "Dunn");
  // Rows 1 and 3 are Bell and Dunn after the sort. Bell prints first; Dunn's "B+" in column 2
  // stops the print, which is still ended as a one-page document.
  f.book.StudentInfo[1][Slot::Section] = "*A01";
  f.book.StudentInfo[3][Slot::Section] = "*A01";
  f.book.Grades[3][2] = "B+";
  scripted.Expect(2, "Select", "1p52|Select(A,B)").Expect(3, "", "True");
  ui.ExpectMessage(
      "Student with a grade that is not a number encountered:\r\nDunn,Jo\r\nProcess "
      "abandoned..incomplete print",
      kStop, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("PrintGradeSubmit2", kNoIndex);
  const std::vector<std::string> texts = Printed();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Bell,Jo"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Dunn,Jo"), 0);
  EXPECT_EQ(printers.Recorder("Recorder").Log().back(), "enddoc 1 pages");
  // A flag survives a revision.
  EXPECT_EQ(f.book.StudentInfo[1][Slot::Section], "*A01");
}

}  // namespace
}  // namespace velmar
