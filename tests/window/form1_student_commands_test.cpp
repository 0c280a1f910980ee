// The sort, search and flag commands on the main window, through its events as the form host
// raises them.

#include <gtest/gtest.h>

#include <string>

#include "velmar/model/student_flags.h"
#include "velmar/window/commands/student_search.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

class Form1StudentCommandsTest : public Form1Test {
 protected:
  // 30 students, numbered in reverse, more than the panes show.
  Form1& Open() {
    Form1& f = Start();
    f.Form_Resize();
    Gradebook& b = f.book;
    for (int r = 1; r <= 30; ++r) {
      b.StudentInfo[r][Slot::LastName] = "Student" + std::to_string(r);
      b.StudentInfo[r][Slot::StudentNumber] = std::to_string(1000 - r);
      b.StudentInfo[r][Slot::Section] = "01";
    }
    b.NumStudents = 30;
    f.SetVscrollMax();
    return f;
  }

  static void ClickStudent(Form1& f, int shownRow, int shift = 0) {
    const double y = (shownRow - 1) * f.Panes.PaneRowHeight[0] + 20;
    f.MouseUp("Picture1", 0, MouseButton::kLeft, shift, f.Panes.InfoColLeft[1] + 20, y);
    f.Click("Picture1", 0);
  }
};

TEST_F(Form1StudentCommandsTest, FlagFromTheClickAndFromTheEditMenu) {
  Form1& f = Open();
  ClickStudent(f, 2, 4);  // Alt+click
  EXPECT_TRUE(IsFlagged(f.book, 2));
  EXPECT_FALSE(f.Ctl("Text1").visible);  // the flag command closed the editor
  ClickStudent(f, 2);
  ASSERT_TRUE(f.Ctl("Text1").visible);
  // The Edit menu leaves the editor open, so the command sees the student.
  f.Click("mnuEdit", kNoIndex);
  f.Click("FlagUnflag", kNoIndex);
  EXPECT_EQ(f.book.StudentInfo[2][Slot::Section], "01");
  EXPECT_TRUE(f.book.Modified);
}

TEST_F(Form1StudentCommandsTest, SortByNumberGoesBackToTheTop) {
  Form1& f = Open();
  f.SetValue(f.Ctl("VScroll1"), 5);
  ASSERT_EQ(f.Panes.PaneTopRow[0], 5);
  f.Click("mnuTools", kNoIndex);
  f.Click("SortNameNumberSection", 2);
  EXPECT_EQ(f.book.StudentInfo[1][Slot::StudentNumber], "970");
  EXPECT_EQ(f.book.StudentInfo[30][Slot::StudentNumber], "999");
  EXPECT_EQ(f.Ctl("VScroll1").value, 1);
  EXPECT_EQ(f.Panes.PaneTopRow[0], 1);
  EXPECT_TRUE(f.book.Modified);
}

TEST_F(Form1StudentCommandsTest, SearchOpensTheEditorOnTheStudentFound) {
  Form1& f = Open();
  const int max = f.Ctl("VScroll1").max;
  ASSERT_GT(max, 1);
  ASSERT_LT(max, 30);

  ui.ExpectInput(SearchPrompt(1), kApplicationTitle, "", "student3");
  f.Click("Search", 1);
  EXPECT_EQ(f.Ctl("VScroll1").value, 3);
  EXPECT_EQ(f.Panes.CurrentStudent(), 3);
  EXPECT_TRUE(f.Ctl("Text1").visible);
  EXPECT_EQ(f.Ctl("Text1").text, "Student3");

  // Student30, the next hit, lies beyond the bar's maximum.
  f.Click("SearchNext", kNoIndex);
  EXPECT_EQ(f.Ctl("VScroll1").value, max);
  EXPECT_EQ(f.Panes.CurrentStudent(), 30);
  EXPECT_EQ(f.Ctl("Text1").text, "Student30");
}

}  // namespace
}  // namespace velmar
