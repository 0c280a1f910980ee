// The main window's in-cell editor and notes box on the real form host: keys and clicks as Qt
// delivers them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>

#include "platform_qt/form1_host_fixture.h"

namespace velmar {
namespace {

// Gives each test a shown, active main window with four students in it. Every student has two
// grades and a two-line note, so all tests here start from the same grid.
class EditorHostTest : public Form1HostTest {
 protected:
  // Builds the form, shows it on the host and waits until the window is active before filling the
  // book. The key and focus checks below need an active window. Rows 1 to 4 get last names L1 to
  // L4, first grades 61 to 64 and second grades 71 to 74. The tests' checks on shown text rely on
  // the refresh and Sync that follow.
  Form1& Show() {
    Form1& f = MakeForm();
    ShowOnHost(f);
    host_->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(host_->window()));
    for (int r = 1; r <= 4; ++r) {
      f.book.StudentInfo[r][Slot::LastName] = "L" + std::to_string(r);
      f.book.Grades[r][1] = std::to_string(60 + r);
      f.book.Grades[r][2] = std::to_string(70 + r);
      // Each note is stored with CRLF line breaks; the notes test expects the box to show them as
      // single newlines.
      f.book.StudentNotes[r] = "line one\r\nline two " + std::to_string(r);
    }
    f.book.NumStudents = 4;
    f.SetVscrollMax();
    f.GridRefresh(3);
    host_->Sync();
    return f;
  }

  // Looks the editor up by control name on every call; qobject_cast yields null if the widget
  // there is not a QLineEdit.
  QLineEdit* Editor() { return qobject_cast<QLineEdit*>(host_->widgetOf("Text1")); }
};

TEST_F(EditorHostTest, TypeAGradeAndMoveOnWithTheNextCellSelected) {
  Form1& f = Show();
  // Pane 1, shown row 2, column 1 is student 2's first grade, 62 from Show, so the editor opens on
  // it with the whole value selected.
  ClickCell(f, 1, 2, 1);
  QLineEdit* edit = Editor();
  ASSERT_TRUE(edit->isVisible());
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->selectedText(), "62");
  QTest::keyClicks(edit, "8x5.5");  // the letter is refused by the grade cell
  EXPECT_EQ(edit->text(), "85.5");
  // Return stores 85.5 into Grades[2][1] and moves the editor down to student 3, whose 63 comes
  // selected.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(f.book.Grades[2][1], "85.5");
  EXPECT_EQ(edit->selectedText(), "63");
  // A cell left unchanged: the next one of the same length is wholly selected too.
  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(edit->text(), "64");
  EXPECT_EQ(edit->selectedText(), "64");
  // The 9 replaces the selected 64 of student 4.
  QTest::keyClicks(edit, "9");
  // Tab is the editor's key, not a focus move.
  QTest::keyClick(edit, Qt::Key_Tab);
  // Tab stored the 9 and moved along the same row to its second grade, which is 74.
  EXPECT_EQ(f.book.Grades[4][1], "9");
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->text(), "74");
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_FALSE(edit->isVisible());
}

TEST_F(EditorHostTest, AltKeysInsertAStudentAndShowTheCodePicker) {
  Form1& f = Show();
  ClickCell(f, 0, 2, 1);
  QLineEdit* edit = Editor();
  // Alt+Insert on student 2 inserts a blank student after it. The count goes from 4 to 5, L3 moves
  // down to row 4, and the editor stays open on the empty new row 3.
  QTest::keyClick(edit, Qt::Key_Insert, Qt::AltModifier);
  EXPECT_EQ(f.book.NumStudents, 5);
  EXPECT_EQ(f.book.StudentInfo[3][Slot::LastName], "");
  EXPECT_EQ(f.book.StudentInfo[4][Slot::LastName], "L3");
  EXPECT_TRUE(edit->isVisible());
  EXPECT_EQ(edit->text(), "");
  QTest::keyClicks(edit, "New");
  // Up leaves the row, and what was typed is kept as the new student's last name.
  QTest::keyClick(edit, Qt::Key_Up);
  EXPECT_EQ(f.book.StudentInfo[3][Slot::LastName], "New");

  // Student 1's first grade, 61, where Alt+C opens the code picker with 14 codes.
  ClickCell(f, 1, 1, 1);
  QTest::keyClick(edit, Qt::Key_C, Qt::AltModifier);
  auto* list = qobject_cast<QListWidget*>(host_->widgetOf("List1"));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible());
  ASSERT_EQ(list->count(), 14);
  const QRect item = list->visualItemRect(list->item(0));
  // Clicking the first item puts its code in the editor, gives the focus back and hides the list;
  // Return then stores the code.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
  EXPECT_EQ(edit->text(), "NGR");
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_FALSE(list->isVisible());
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(f.book.Grades[1][1], "NGR");
}

TEST_F(EditorHostTest, AltCKeepsTheGradeAndThePickerScrollsThroughEveryCode) {
  Form1& f = Show();
  ClickCell(f, 1, 2, 1);
  QLineEdit* edit = Editor();
  ASSERT_EQ(edit->text(), "62");
  // Alt+C types nothing: the grade stays until a code is chosen, and Enter stores it as it was.
  QTest::keyClick(edit, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(edit->text(), "62");
  EXPECT_EQ(f.Ctl("Text1").text, "62");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(f.book.Grades[2][1], "62");
  // Storing an unchanged 62 leaves the book unmodified.
  EXPECT_FALSE(f.book.Modified);

  // One row high, the list scrolls up and down only, in its own font.
  ClickCell(f, 1, 1, 1);
  QTest::keyClick(edit, Qt::Key_C, Qt::AltModifier);
  auto* list = qobject_cast<QListWidget*>(host_->widgetOf("List1"));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible());
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(list->verticalScrollBar()->isVisible());
  EXPECT_EQ(list->verticalScrollBar()->maximum(), 13);
  EXPECT_EQ(list->font().family(), "Liberation Serif");
  // With 14 items and a maximum of 13, value 13 brings the last code to the top of the one-row
  // viewport, where the point 4 pixels in from the corner finds it.
  list->verticalScrollBar()->setValue(13);
  QListWidgetItem* shown = list->itemAt(list->viewport()->rect().topLeft() + QPoint(4, 4));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text(), "NGZ (No Grade Zero-VLM code)");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(shown).center());
  EXPECT_EQ(edit->text(), "NGZ");
  EXPECT_TRUE(edit->hasFocus());

  // A click on the bar gives the list the focus; an arrow key then chooses a code.
  QTest::keyClick(edit, Qt::Key_C, Qt::AltModifier);
  ASSERT_TRUE(list->isVisible());
  QScrollBar* bar = list->verticalScrollBar();
  // Clicks 2 pixels below the top of the bar, half way across.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, 2));
  EXPECT_TRUE(list->hasFocus());
  // Down in the focused list puts NGR, the first code, into the editor without any click on an
  // item.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(edit->text(), "NGR");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(f.book.Grades[1][1], "NGR");
}

TEST_F(EditorHostTest, PastedTextIsFilteredAndTheCaptionEditorTypesOverItsLabel) {
  Form1& f = Show();
  ClickCell(f, 1, 1, 1);
  QLineEdit* edit = Editor();
  // The clipboard holds a letter and a newline between the digits; both are dropped on paste and
  // 85 is left.
  QApplication::clipboard()->setText("8a\n5");
  edit->paste();
  EXPECT_EQ(edit->text(), "85");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(f.book.Grades[1][1], "85");

  // Clicking the course caption closes the grade editor and opens Text4 on it. The current name
  // comes wholly selected, so typing replaces it.
  QTest::mouseClick(host_->widgetOf("Label1", 0), Qt::LeftButton);
  EXPECT_FALSE(edit->isVisible());
  auto* caption = qobject_cast<QLineEdit*>(host_->widgetOf("Text4"));
  ASSERT_TRUE(caption->isVisible());
  EXPECT_TRUE(caption->hasFocus());
  EXPECT_EQ(caption->selectedText(), "Course Name");
  QTest::keyClicks(caption, "Algebra");
  // Return hides the caption editor, stores the name in Settings.CourseName and shows it on the
  // label.
  QTest::keyClick(caption, Qt::Key_Return);
  EXPECT_FALSE(caption->isVisible());
  EXPECT_EQ(f.book.Settings.CourseName, "Algebra");
  EXPECT_EQ(qobject_cast<QLabel*>(host_->widgetOf("Label1", 0))->text(), "Algebra");
}

TEST_F(EditorHostTest, NotesKeepTheirLineBreaksThroughTheBox) {
  Form1& f = Show();
  // Switches the view with ViewDisplay_Click(1) and syncs the host before the notes box is looked
  // up.
  f.ViewDisplay_Click(1);
  host_->Sync();
  ClickCell(f, 0, 3, 1);
  auto* notes = qobject_cast<QPlainTextEdit*>(host_->widgetOf("Text3"));
  ASSERT_NE(notes, nullptr);
  // The stored CRLF pairs show as single newlines, and showing them does not mark the book
  // modified.
  EXPECT_EQ(notes->toPlainText(), "line one\nline two 3");
  EXPECT_FALSE(f.book.Modified);
  // Clicking into the notes hides the grid's editor.
  QTest::mouseClick(notes->viewport(), Qt::LeftButton);
  EXPECT_FALSE(Editor()->isVisible());
  notes->moveCursor(QTextCursor::End);
  QTest::keyClick(notes, Qt::Key_Return);
  QTest::keyClicks(notes, "late");
  // The typed line break goes back into the book as CRLF, already stored while the box still has
  // the focus, and Modified is set.
  EXPECT_EQ(f.book.StudentNotes[3], "line one\r\nline two 3\r\nlate");
  EXPECT_TRUE(f.book.Modified);
  // Back on another student and again: each shows its own note, unchanged.
  ClickCell(f, 0, 1, 1);
  EXPECT_EQ(notes->toPlainText(), "line one\nline two 1");
  ClickCell(f, 0, 3, 1);
  EXPECT_EQ(notes->toPlainText(), "line one\nline two 3\nlate");
  // Student 1's stored note is untouched by the edit to student 3.
  EXPECT_EQ(f.book.StudentNotes[1], "line one\r\nline two 1");
}

}  // namespace
}  // namespace velmar
