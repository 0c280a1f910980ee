// File > Print > the column reports on the main window: the four entries, their switches, and
// the class heads taken from the window's captions.

#include <gtest/gtest.h>

#include <string>

#include "platform/fake/fake_printers.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "velmar/model/message_box.h"
#include "velmar/reports/print_frame.h"
#include "velmar/window/form1/main_commands.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

// Three students in sections 01, *02 and 01. Only the second carries the leading '*', so the
// flagged-only entries print just that student.
class Form1ColumnReportsTest : public Form1Test {
 protected:
  Form1& StartPrinting() {
    // Output goes to the fake printers, whose "Recorder" log is what TextsAt reads.
    Form1& f = StartWith(Services(scripted, &printers));
    f.book.NumStudents = 3;
    const char* sections[] = {"", "01", "*02", "01"};
    for (int i = 1; i <= 3; ++i) {
      f.book.StudentInfo[i][Slot::LastName] = "Last" + std::to_string(i);
      f.book.StudentInfo[i][Slot::GivenName] = "Given";
      f.book.StudentInfo[i][Slot::StudentNumber] = std::to_string(300000000 + i);
      f.book.StudentInfo[i][Slot::Section] = sections[i];
      f.book.Grades[i][1] = std::to_string(60 + i);
    }
    f.book.ColInUse[1] = kColumnInUse;
    return f;
  }

  // The texts printed at x, top to bottom as drawn.
  std::vector<std::string> TextsAt(int x) {
    // Matches the truncated x exactly, so a text drawn even one unit off the expected column is
    // not found.
    std::vector<std::string> found;
    for (const auto& t : printers.Recorder("Recorder").Texts()) {
      if (static_cast<int>(t.x) == x) {
        found.push_back(t.text);
      }
    }
    return found;
  }

  ScriptedDialogRunner scripted;
  FakePrinters printers;
};

// Each case scripts the column selection (form 2), the confirmation on form 3 and a No to the
// posting question. The cases then differ only in which column the student numbers land in and how
// many rows appear.
TEST_F(Form1ColumnReportsTest, TheFourEntriesPrintTheirVariants) {
  Form1& f = StartPrinting();
  EXPECT_EQ(f.Menu("PrintColumns", 3).caption, "Columns with Student Names...");
  EXPECT_EQ(f.Menu("PrintColumns", 4).caption, "Columns with Student Number Only...");
  EXPECT_EQ(f.Menu("PrintColumns", 7).caption, "Columns Flagged Students Only (with Names)...");
  EXPECT_EQ(f.Menu("PrintColumns", 8).caption, "Columns Flagged Students Only (with Number)...");
  struct Case {
    int entry;
    std::vector<std::string> numbers;  // at 6420 with names, 1860 numbers only
    int x;
  };
  const std::vector<Case> cases = {
      {3, {"Number", "300000001", "300000002", "300000003"}, 6420},
      {4, {"Number", "300000001", "300000002", "300000003"}, 1860},
      {7, {"Number", "300000002"}, 6420},
      {8, {"Number", "300000002"}, 1860},
  };
  // Clears the log so that TextsAt sees only this case's print job.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    printers.Recorder("Recorder").ClearLog();
    scripted.Expect(2, "Select", "1p52|Select(A)").Expect(3, "", "True");
    ui.ExpectMessage(kPostingQuestionText, 36, "Posting Option", MsgAnswer::kNo);
    f.Click("PrintColumns", c.entry);
    EXPECT_EQ(TextsAt(c.x), c.numbers);
    // Only entries 7 and 8 switch the printout to flagged students.
    EXPECT_EQ(f.Printing().PrintFlaggedOnly, c.entry >= 7);
    // Each job closes with one page, since three students fit on it.
    EXPECT_EQ(printers.Recorder("Recorder").Log().back(), "enddoc 1 pages");
  }
}

TEST_F(Form1ColumnReportsTest, TheClassHeadsComeFromTheWindowsCaptions) {
  Form1& f = StartPrinting();
  f.book.Settings.RegistrarCode = "09 A STAT 101 001 01";
  // The book's code is also written into label 2, prefixed by "Registrar Code: ". The printed head
  // shows the code as "Code: " followed by the code.
  f.SetLabelCaption(2, "Registrar Code: " + f.book.Settings.RegistrarCode);
  scripted.Expect(2, "Select", "1p52|Select(A)").Expect(3, "", "True");
  ui.ExpectMessage(kPostingQuestionText, 36, "Posting Option", MsgAnswer::kNo);
  f.Click("PrintColumns", 3);
  // zone[0] goes unchecked; entries 1 to 3 are the course, instructor and code heads.
  const std::vector<std::string> zone = TextsAt(780);
  ASSERT_GE(zone.size(), 4u);
  EXPECT_EQ(zone[1], "Course Name");
  EXPECT_EQ(zone[2], "Instructor Name");
  EXPECT_EQ(zone[3], "Code: 09 A STAT 101 001 01");
  // The enrolment count of 3 is printed right-aligned in four characters.
  EXPECT_EQ(TextsAt(5100), (std::vector<std::string>{"Enrl", "   3"}));
}

}  // namespace
}  // namespace velmar
