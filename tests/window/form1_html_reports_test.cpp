// The main window's HTML grade reports and mail files: the hidden menu group and the mail run
// that the Send E-Mail command fills.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/text_file.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "velmar/model/message_box.h"
#include "velmar/model/student_flags.h"
#include "velmar/window/form1/main_commands.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

// Tests the hidden HTML grade report menu group and the runs behind it on a started main window
// holding a two-student book. StartWithDialogs connects the window to a scripted dialog runner, so
// each run's dialogs get queued answers. It then fills both rows with student numbers in reverse
// order, a section, an address and one grade. One test checks the menu tree, one clicks the
// individual-files entry and reads the folder it writes, and one calls HTMLpostit_Click(4) after
// setting the fields Send E-Mail fills.
class Form1HtmlReportsTest : public Form1Test {
 protected:
  Form1& StartWithDialogs() {
    Form1& f = StartWith(Services(scripted));
    f.book.NumStudents = 2;
    // The numbers are in descending order, so a run that sorts by student number visibly swaps the
    // rows; numbers[0] is never read because rows start at 1.
    const char* numbers[] = {"", "200100002", "200100001"};
    for (int row = 1; row <= 2; ++row) {
      f.book.StudentInfo[row][Slot::StudentNumber] = numbers[row];
      f.book.StudentInfo[row][Slot::Section] = "*01";
      f.book.StudentInfo[row][Slot::EMail] = "s" + std::to_string(row) + "@uni.test";
      // Row 1 gets 61 and row 2 gets 62 in grade column 1.
      f.book.Grades[row][1] = std::to_string(60 + row);
    }
    f.book.ColInUse[1] = kColumnInUse;
    return f;
  }

  ScriptedDialogRunner scripted;
};

TEST_F(Form1HtmlReportsTest, TheReportGroupIsDeclaredButNeverShown) {
  Form1& f = StartWithDialogs();
  const MenuItem& group = f.Menu("mnuHTMLpostit");
  EXPECT_EQ(group.caption, "HTML Grade Report Files");
  EXPECT_FALSE(group.visible);
  EXPECT_EQ(f.Menu("HTMLpostit", 1).caption, "a composite file of all students");
  EXPECT_EQ(f.Menu("HTMLpostit", 2).caption, "individual files for student retrieval");
  // The separator before the group is hidden too.
  const std::vector<MenuItem*> tools = f.Menu("mnuTools").children;
  ASSERT_GE(tools.size(), 2u);
  EXPECT_EQ(tools.back(), &group);
  EXPECT_EQ(tools[tools.size() - 2]->caption, "-");
  EXPECT_FALSE(tools[tools.size() - 2]->visible);
}

TEST_F(Form1HtmlReportsTest, TheIndividualReportsEntryWritesItsFolder) {
  Form1& f = StartWithDialogs();
  // The answers are queued before the click because the run asks for them while Click executes;
  // Expect returns the runner, so the calls chain.
  scripted.Expect(2, "Select", "1p52|Select(A)").Expect(6, "", " 7, 7");
  ui.ExpectMessage(" 2 Student Reports Created in Folder\r\n" + Cwd() + "htmlfolder1",
                   MsgStyle::kOk, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("HTMLpostit", 2);
  EXPECT_TRUE(std::filesystem::exists(Cwd() + "htmlfolder1/retrieve.htm"));
  EXPECT_TRUE(std::filesystem::exists(Cwd() + "htmlfolder1/200100001.htm"));
  // Row 1 now holds the lower number that started in row 2, which shows the run sorted the book by
  // student number.
  EXPECT_EQ(f.book.StudentInfo[1][Slot::StudentNumber], "200100001");  // sorted
}

TEST_F(Form1HtmlReportsTest, AMailRunFilledAsTheSendCommandDoes) {
  Form1& f = StartWithDialogs();
  f.Calc().SelectedCols = *ColumnList::Of({1});
  f.Printing().SubstituteF = kPostNo;
  f.Printing().OmitStats = kPostYes;
  MailRun& run = f.Mail();
  run.MailContentType = "text/html";
  run.MailMessage = "Hello";
  // Index 4 is neither of the two shown entries; this mail path is reached only by calling the
  // handler directly.
  const ReportRunOutcome outcome = f.Commands().HTMLpostit_Click(4);
  EXPECT_EQ(outcome.End, ReportRunEnd::kFinished);
  EXPECT_EQ(run.MailCount, 2);
  EXPECT_EQ(run.MailStepStatus, kMailStepDone);
  EXPECT_EQ(run.MailFolder, Cwd() + "mailfolder1");
  // The file named for 200100002 holds s1's address, because that is the student set up in row 1,
  // followed by the message body, each line ending in CRLF.
  EXPECT_EQ(ReadFileBytes(run.MailFolder + "/200100002.mai.html"), "s1@uni.test,,,\r\nHello\r\n");
  // Neither student is left flagged once the mail run finishes.
  EXPECT_FALSE(IsFlagged(f.book, 1));
  EXPECT_FALSE(IsFlagged(f.book, 2));
}

}  // namespace
}  // namespace velmar
