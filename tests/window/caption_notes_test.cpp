// The caption editor over the course and instructor names, and the notes box.

#include <gtest/gtest.h>

#include <string>

#include "velmar/window/form1/caption_editor.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

const char* const kTitle = "Velmar System";

// Sends a key to the caption editor and returns the code as KeyDown leaves it; 0 means the editor
// swallowed the key.
int Key4(Form1& f, int code) {
  f.KeyDown("Text4", kNoIndex, code, 0);
  return code;
}

// Sets the text and then fires Change, the event the editor reacts to as the user types.
void Type4(Form1& f, const std::string& text) {
  f.Ctl("Text4").text = text;
  f.Change("Text4", kNoIndex);
}

TEST_F(Form1Test, CaptionEditorOpensOverTheLabelWithItsCaption) {
  Form1& f = Start();
  f.Form_Resize();
  f.Click("Label1", 1);
  const Control& t = f.Ctl("Text4");
  ASSERT_TRUE(t.visible);
  EXPECT_EQ(t.text, "Instructor Name");
  EXPECT_EQ(t.left, f.Ctl("Label1", 1).left);
  EXPECT_EQ(t.top, f.Ctl("Label1", 1).top);
  // 15 is the length of "Instructor Name": the whole caption opens selected.
  EXPECT_EQ(t.selLength, 15);
  // Borderless, in the labels' font, so it reads as the label itself.
  EXPECT_EQ(t.borderStyle, 0);
  EXPECT_EQ(t.font.name, "Times New Roman");
  EXPECT_DOUBLE_EQ(t.font.size, 20.25);
  EXPECT_TRUE(t.font.bold);
  // The count and the recommendation labels only close editors.
  f.Click("Label1", 3);
  EXPECT_FALSE(t.visible);
}

TEST_F(Form1Test, CaptionEscapeUnchangedAndChanged) {
  Form1& f = Start();
  f.Form_Resize();
  // 27 is Escape, which discards the edit; 13 is Enter and 40 the down arrow, which both commit.
  // Enter on unchanged text commits without marking the book modified.
  struct Case {
    int key;
    std::string typed;
    std::string caption;
    bool modified;
  } cases[] = {
      {27, "Algebra", "Course Name", false},
      {13, "Course Name", "Course Name", false},
      {13, "Algebra", "Algebra", true},
      {40, "Algebra II", "Algebra II", true},
      {13, "", "", true},  // an empty caption is accepted
  };
  for (const Case& c : cases) {
    // Reset on each pass so that Modified reflects this case alone.
    f.book.Modified = false;
    f.Click("Label1", 0);
    Type4(f, c.typed);
    Key4(f, c.key);
    EXPECT_FALSE(f.Ctl("Text4").visible) << c.typed;
    EXPECT_EQ(f.Ctl("Label1", 0).caption, c.caption) << c.typed;
    EXPECT_EQ(f.book.Settings.CourseName, c.caption) << c.typed;
    EXPECT_EQ(f.book.Modified, c.modified) << c.typed;
  }
  // None of these edits asks for the recommendation to be calculated.
  EXPECT_FALSE(f.book.Settings.CalculateRecommended);
}

TEST_F(Form1Test, CaptionCommitsWhenAnotherControlTakesOver) {
  Form1& f = Start();
  f.Form_Resize();
  f.Click("Label1", 1);
  Type4(f, "Dr. Reyes");
  // Losing the focus commits without Enter, and so does the menu click below.
  f.LostFocus("Text4", kNoIndex);
  EXPECT_EQ(f.book.Settings.InstructorName, "Dr. Reyes");
  EXPECT_FALSE(f.Ctl("Text4").visible);
  f.Click("Label1", 1);
  Type4(f, "Prof. Reyes");
  f.Click("mnuView", kNoIndex);  // a menu opening
  EXPECT_EQ(f.Ctl("Label1", 1).caption, "Prof. Reyes");
}

TEST_F(Form1Test, CaptionThatWouldBreakTheIdentityRecordIsRefused) {
  Form1& f = Start();
  f.Form_Resize();
  // Doubled, leading or trailing bars are refused; a lone bar inside the caption is accepted at
  // the end.
  for (const char* bad : {"Math||Stats", "|Math", "Math|"}) {
    f.Click("Label1", 0);
    Type4(f, bad);
    ui.ExpectMessage(kCaptionBarsMessage, 48, kTitle, MsgAnswer::kOk);
    // Enter is swallowed (KeyDown leaves 0) and the message is shown once. The editor stays open
    // and the course name keeps its old value.
    EXPECT_EQ(Key4(f, 13), 0);
    ui.VerifyAndClear();
    EXPECT_TRUE(f.Ctl("Text4").visible) << bad;
    EXPECT_EQ(f.book.Settings.CourseName, "Course Name");
    // Losing the focus to the message, or a command, keeps it refused and open.
    ui.ExpectMessage(kCaptionBarsMessage, 48, kTitle, MsgAnswer::kOk);
    f.TurnOffText1and4();
    ui.VerifyAndClear();
    EXPECT_TRUE(f.Ctl("Text4").visible);
    // Escape closes the refused edit unchanged, so the next bad caption starts afresh and Modified
    // stays false.
    Key4(f, 27);
  }
  EXPECT_FALSE(f.book.Modified);
  f.Click("Label1", 0);
  Type4(f, "Math | Stats");
  Key4(f, 13);
  EXPECT_EQ(f.book.Settings.CourseName, "Math | Stats");
}

TEST_F(Form1Test, CaptionKeepsLineBreaksOut) {
  Form1& f = Start();
  f.Form_Resize();
  f.Click("Label1", 0);
  // Change strips CR, LF and tab from the text.
  Type4(f, "Math\r\n101\t");
  EXPECT_EQ(f.Ctl("Text4").text, "Math101");
  int ch = 13;
  // KeyPress zeroes Enter (13) and tab (9), so neither reaches the box.
  f.KeyPress("Text4", kNoIndex, ch);
  EXPECT_EQ(ch, 0);
  ch = 9;
  f.KeyPress("Text4", kNoIndex, ch);
  EXPECT_EQ(ch, 0);
}

class NotesTest : public Form1Test {
 protected:
  Form1& Open() {
    Form1& f = Start();
    f.Form_Resize();
    f.ViewDisplay_Click(1);  // Grid with Statistics and Notes
    // Three students, each with a two-line note that ends in the student's number, so each loaded
    // note can be told apart.
    for (int r = 1; r <= 3; ++r) {
      f.book.StudentInfo[r][Slot::LastName] = "L" + std::to_string(r);
      f.book.StudentNotes[r] = "line one\r\nline two " + std::to_string(r);
    }
    f.book.NumStudents = 3;
    f.SetVscrollMax();
    return f;
  }
  // Sends MouseUp and then Click, as a real click arrives. Rows are taken as 300 units tall, and y
  // = (row - 1) * 300 + 20 lands 20 inside the row, e.g. 320 for row 2.
  static void ClickStudent(Form1& f, int row) {
    f.MouseUp("Picture1", 0, MouseButton::kLeft, 0, 500, (row - 1) * 300 + 20);
    f.Click("Picture1", 0);
  }
};

// Filling Text3 for the clicked student must not write back: the note stays, Modified stays false
// and NotesLoading is off again afterwards.
TEST_F(NotesTest, LoadingANoteStoresNothing) {
  Form1& f = Open();
  ClickStudent(f, 2);
  EXPECT_EQ(f.Ctl("Text3").text, "line one\r\nline two 2");
  EXPECT_NE(f.Ctl("Text2").text.find("L2,"), std::string::npos);
  ClickStudent(f, 3);
  EXPECT_EQ(f.Ctl("Text3").text, "line one\r\nline two 3");
  EXPECT_FALSE(f.NotesLoading);
  EXPECT_FALSE(f.book.Modified);
  EXPECT_EQ(f.book.StudentNotes[2], "line one\r\nline two 2");
}

TEST_F(NotesTest, TypingStoresTheNoteAtOnce) {
  Form1& f = Open();
  ClickStudent(f, 2);
  f.Click("Text3", kNoIndex);  // closes the in-cell editor
  EXPECT_FALSE(f.Ctl("Text1").visible);
  f.Ctl("Text3").text = "late\r\nwork";
  // With loading over, Change writes the note to the selected student 2 and marks the book
  // modified.
  f.Change("Text3", kNoIndex);
  EXPECT_EQ(f.book.StudentNotes[2], "late\r\nwork");
  EXPECT_TRUE(f.book.Modified);
}

TEST_F(NotesTest, ACommitFromOutsideShowsTheStoredValuesInTheSummary) {
  Form1& f = Open();
  ClickStudent(f, 2);
  ASSERT_EQ(f.Ctl("Text2").text.find("Quiz"), std::string::npos);
  // Column A's title, typed in the header pane and committed by a click on the background.
  f.MouseUp("Picture1", 2, MouseButton::kLeft, 0, 20, 20);
  f.Click("Picture1", 2);
  f.Ctl("Text1").text = "Quiz";
  f.Change("Text1", kNoIndex);
  // A click on the form's background commits the title and refreshes the summary.
  f.Click(kFormControl, kNoIndex);
  EXPECT_FALSE(f.Ctl("Text1").visible);
  EXPECT_EQ(f.book.ColHeaders[HeaderRow::Title][1], "Quiz");
  EXPECT_NE(f.Ctl("Text2").text.find("Quiz"), std::string::npos) << f.Ctl("Text2").text;
  // A grade committed by opening a menu.
  f.MouseUp("Picture1", 1, MouseButton::kLeft, 0, 20, 320);
  f.Click("Picture1", 1);
  f.Ctl("Text1").text = "97.5";
  f.Change("Text1", kNoIndex);
  f.Click("mnuTools", kNoIndex);
  EXPECT_NE(f.Ctl("Text2").text.find("97.5"), std::string::npos) << f.Ctl("Text2").text;
  EXPECT_EQ(f.Ctl("Text3").text, "line one\r\nline two 2");
  EXPECT_FALSE(f.NotesLoading);
}

TEST_F(NotesTest, TheSummaryDropsAClearedColumnAtOnce) {
  Form1& f = Open();
  f.book.ColHeaders[HeaderRow::Title][1] = "Quiz";
  f.book.Grades[2][1] = "17";
  f.book.ColInUse[1] = kColumnInUse;
  ClickStudent(f, 2);
  ASSERT_NE(f.Ctl("Text2").text.find("Quiz:   17"), std::string::npos) << f.Ctl("Text2").text;
  dialogs.answer = "1p52|Select(A)";
  f.Click("ClearColumn", 0);
  // Right after the clear, the summary has no Quiz line, only the name and empty lines.
  EXPECT_EQ(f.Ctl("Text2").text, "\r\nL2,  \r\n   \r\n\r\n");
}

// With nobody in the class there is nobody to sum up: no lone comma of an empty name.
TEST_F(NotesTest, AnEmptyClassShowsNoSummary) {
  Form1& f = Start();
  f.Form_Resize();
  f.ViewDisplay_Click(1);
  EXPECT_EQ(f.Ctl("Text2").text, "");
  // Nor after its only student is deleted.
  Form1& g = Open();
  // The class is cut to one student, then Alt+Delete in the in-cell editor deletes that student.
  g.book.NumStudents = 1;
  g.SetVscrollMax();
  ClickStudent(g, 1);
  ASSERT_NE(g.Ctl("Text2").text.find("L1,"), std::string::npos);
  int altDelete = 46;
  g.KeyDown("Text1", kNoIndex, altDelete, ShiftMask::kAlt);
  EXPECT_EQ(g.book.NumStudents, 0);
  EXPECT_EQ(g.Ctl("Text2").text, "");
}

TEST_F(NotesTest, AnEmptyClassStoresNoNote) {
  Form1& f = Start();
  f.Form_Resize();
  f.ViewDisplay_Click(1);
  // NotesLoading is forced off so that Change counts as typing; with no students it still stores
  // nothing and leaves the book unmodified.
  f.NotesLoading = false;
  f.Ctl("Text3").text = "nobody";
  f.Change("Text3", kNoIndex);
  EXPECT_EQ(f.book.StudentNotes[1], "");
  EXPECT_FALSE(f.book.Modified);
}

}  // namespace
}  // namespace velmar
