// The in-cell editor of the main window, driven through its events as the form host raises
// them, on a class of five students whose column C holds a formula.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "velmar/model/labels.h"
#include "velmar/model/student_rows.h"
#include "velmar/window/form1/cell_editor.h"
#include "velmar/window/form1/cell_rules.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

// Caption every message box in these tests is expected to carry; each ExpectMessage passes it.
const char* const kTitle = "Velmar System";

// Five shown grade columns: the window is 5000 twips wider than the student pane.
constexpr double kWideWindow = 7655 + 5 * 1000;

// Fixture over Form1Test whose helpers raise the form's events in the host's order, so each test
// reaches the same handlers a user would.
class CellEditorTest : public Form1Test {
 protected:
  // Widens the window and lays it out before filling the book, so the grade pane shows five
  // columns, as the Tab test asserts. SetVscrollMax comes last, after NumStudents, so the scroll
  // range covers all five students.
  Form1& Open() {
    Form1& f = Start();
    f.width = kWideWindow;
    f.Form_Resize();
    Gradebook& b = f.book;
    // Entry 0 is never read: student rows are numbered from 1.
    const char* last[] = {"", "Adams", "Baker", "Clark", "Dunn", "Evans"};
    for (int r = 1; r <= 5; ++r) {
      b.StudentInfo[r][Slot::LastName] = last[r];
      b.StudentInfo[r][Slot::GivenName] = "G" + std::to_string(r);
      // Eight zeros plus one digit gives the nine-digit number the editor shows, such as 000000002
      // for row 2.
      b.StudentInfo[r][Slot::StudentNumber] = "00000000" + std::to_string(r);
      b.StudentInfo[r][Slot::CareerCodes] = "ARTS";
      b.Grades[r][1] = std::to_string(60 + r);
      b.Grades[r][2] = std::to_string(70 + r);
      // Column C gets (60+r)+(70+r) = 130+2r, so the stored marks agree with the formula A+B set
      // below. Row 1 gets 132, the value the formula-column test expects to stay untouched.
      b.Grades[r][3] = std::to_string(130 + 2 * r);
      b.StudentNotes[r] = "note " + std::to_string(r);
      b.StudentRegistrarCode[r] = "REG " + std::to_string(r);
    }
    b.NumStudents = 5;
    b.ColHeaders[HeaderRow::Formula][3] = "A+B";
    // Only columns A to C are marked in use; column D starts empty, which the header-commit test
    // relies on.
    for (int c = 1; c <= 3; ++c)
      b.ColInUse[c] = kColumnInUse;
    f.SetVscrollMax();
    return f;
  }

  // A left click in pane `pane` on shown row `row`, shown column `col`.
  static void ClickCell(Form1& f, int pane, int row, int col, int shift = 0) {
    // Student-pane columns have their own left edges in InfoColLeft, while other panes use one
    // width per pane. Adding 20 twips puts the point inside the cell. Example: shown column 5 of
    // pane 1 with width W gives x = 4W + 20, and row 2 with height H gives y = H + 20.
    double x = 0;
    if (pane == 0)
      x = f.Panes.InfoColLeft[col] + 20;
    else
      x = (col - 1) * f.Panes.PaneColWidth[pane] + 20;
    const double y = (row - 1) * f.Panes.PaneRowHeight[pane] + 20;
    // MouseUp first, then Click, as the host raises them for one left click.
    f.MouseUp("Picture1", pane, MouseButton::kLeft, shift, x, y);
    f.Click("Picture1", pane);
  }

  // The tests expect 0 back when the editor used up the key, so KeyDown takes the code by
  // reference and clears it. A nonzero return means the key was left for the text box.
  static int Key(Form1& f, int code, int shift = 0) {
    f.KeyDown("Text1", kNoIndex, code, shift);
    return code;
  }

  // What the text box does when the user types or pastes: new text, then Change.
  static void Type(Form1& f, const std::string& text) {
    // The cell's filter runs on Change, so setting the text without it would skip the filter; a
    // paste reaches the editor the same way.
    f.Ctl("Text1").text = text;
    f.Change("Text1", kNoIndex);
  }

  static const Control& Text1(Form1& f) { return f.Ctl("Text1"); }
};

// CommittedCellText is the rule behind a commit. The third argument names the column and shows up
// here only in the blank-title fallback. Student numbers are left-padded to nine digits. A Perfect
// of zero, empty or unreadable text, and a Weight of 0 or 1, fall back to the row's own word. A
// grade is stored as typed, even when it is no number.
TEST(CellRules, WhatACommitStores) {
  struct Case {
    CellKind kind;
    std::string typed;
    std::string stored;
  } cases[] = {
      {CellKind::StudentNumber, "12345", "000012345"},
      {CellKind::StudentNumber, "123456789", "123456789"},
      {CellKind::StudentNumber, "", "000000000"},
      {CellKind::Perfect, "0", "perfect"},
      {CellKind::Perfect, "", "perfect"},
      {CellKind::Perfect, ".", "perfect"},
      {CellKind::Perfect, "50", "50"},
      {CellKind::Weight, "1", "weight"},
      {CellKind::Weight, "0", "weight"},
      {CellKind::Weight, "0.25", "0.25"},
      {CellKind::Weight, "0.99999999", "weight"},  // 1 in single precision
      {CellKind::Title, "   ", "TitleAB"},
      {CellKind::Title, " Quiz", " Quiz"},
      {CellKind::Grade, "1.2.3", "1.2.3"},
      {CellKind::Grade, "", ""},
      {CellKind::Name, "O'Hara-Smith", "O'Hara-Smith"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CommittedCellText(c.kind, c.typed, "AB"), c.stored) << c.typed;

  // Numbers too large to read are refused like any other bad value; a large one that can be
  // read is a Perfect like any other.
  const std::string huge(400, '9');
  // Four hundred nines lie beyond the range of a double, so the text cannot be read and both rows
  // fall back as for any bad value.
  EXPECT_EQ(CommittedCellText(CellKind::Perfect, huge, "AB"), "perfect");
  EXPECT_EQ(CommittedCellText(CellKind::Weight, huge, "AB"), "weight");
  EXPECT_EQ(CommittedCellText(CellKind::Weight, "0." + huge, "AB"), "weight");  // 1 in single
  // 1 followed by 300 zeros still fits in a double, so a Perfect keeps it. A Weight, read in
  // single precision as the cases above show, refuses it. The next case, 1e-61, falls to 0 there
  // and is refused as 0 is.
  const std::string large = "1" + std::string(300, '0');
  EXPECT_EQ(CommittedCellText(CellKind::Perfect, large, "AB"), large);
  EXPECT_EQ(CommittedCellText(CellKind::Weight, large, "AB"), "weight");
  EXPECT_EQ(CommittedCellText(CellKind::Weight, "0." + std::string(60, '0') + "1", "AB"),
            "weight");  // 0 in single precision
}

// CellRefusal returns the message a commit shows, or nullptr when the text may be stored. A
// student number is refused by its count of digits, not its value, so 0123456789 fails like
// 3010017334. The reserved title is refused only in a Title cell.
TEST(CellRules, WhatACommitRefuses) {
  struct Case {
    CellKind kind;
    std::string typed;
    const char* refusal;  // nullptr: stored
  } cases[] = {
      {CellKind::StudentNumber, "123456789", nullptr},
      {CellKind::StudentNumber, "", nullptr},
      {CellKind::StudentNumber, "3010017334",
       "Student Number must be at most 9 digits, Please Correct"},
      {CellKind::StudentNumber, "0123456789",
       "Student Number must be at most 9 digits, Please Correct"},
      {CellKind::Title, "end colheaders", "\"end colheaders\" cannot be used as a column title"},
      {CellKind::Title, "3010017334", nullptr},
      {CellKind::Grade, "3010017334", nullptr},
      {CellKind::Name, "end colheaders", nullptr},
  };
  // Both sides become strings, with nullptr shown as "(stored)", so a mismatch prints readable
  // text instead of two pointers.
  for (const Case& c : cases) {
    const char* got = CellRefusal(c.kind, c.typed);
    EXPECT_EQ(got == nullptr ? std::string("(stored)") : std::string(got),
              c.refusal == nullptr ? std::string("(stored)") : std::string(c.refusal))
        << c.typed;
  }
}

TEST(CellRules, KeyFilterAndPastedText) {
  // AcceptsKey decides per typed character. Enter and Tab are refused as characters because
  // KeyDown acts on them, and Backspace gets through even in a read-only cell.
  EXPECT_TRUE(AcceptsKey(CellKind::StudentNumber, '7'));
  EXPECT_FALSE(AcceptsKey(CellKind::StudentNumber, '.'));
  EXPECT_TRUE(AcceptsKey(CellKind::Grade, '.'));
  EXPECT_FALSE(AcceptsKey(CellKind::Grade, 'N'));
  EXPECT_FALSE(AcceptsKey(CellKind::ReadOnly, 'x'));
  EXPECT_TRUE(AcceptsKey(CellKind::ReadOnly, 8));  // Backspace
  EXPECT_FALSE(AcceptsKey(CellKind::Name, 13));
  EXPECT_FALSE(AcceptsKey(CellKind::Title, 9));
  EXPECT_TRUE(AcceptsKey(CellKind::Grade, 22));  // Ctrl+V: the paste is filtered on Change
  // FilterCellText drops every character the cell's key filter would refuse, CR, LF and Tab
  // included; for a read-only cell nothing is left.
  EXPECT_EQ(FilterCellText(CellKind::Grade, "8a5.5\r\n"), "85.5");
  EXPECT_EQ(FilterCellText(CellKind::Name, "Le\tBlanc\r\n"), "LeBlanc");
  EXPECT_EQ(FilterCellText(CellKind::ReadOnly, "ARTS"), "");
}

TEST_F(CellEditorTest, StudentNumberCommitsAsNineDigitsAndLeavesCalculateAlone) {
  Form1& f = Open();
  ClickCell(f, 0, 2, Slot::StudentNumber);
  ASSERT_TRUE(Text1(f).visible);
  EXPECT_EQ(Text1(f).text, "000000002");
  Type(f, "12345");
  EXPECT_EQ(Key(f, 13), 0);
  EXPECT_EQ(f.book.StudentInfo[2][Slot::StudentNumber], "000012345");
  EXPECT_TRUE(f.book.Modified);
  // A student field marks the book modified but leaves the Calculate recommendation and its label
  // (Label1 index 4) off, unlike a grade commit.
  EXPECT_FALSE(f.book.Settings.CalculateRecommended);
  EXPECT_FALSE(f.Ctl("Label1", 4).visible);
  // The editor moved down to the next student, same column.
  EXPECT_EQ(f.Panes.PaneRow[0], 3);
  // Both panes' rows move together, so the student and grade panes keep the same student in the
  // editor row.
  EXPECT_EQ(f.Panes.PaneRow[1], 3);
  EXPECT_EQ(Text1(f).text, "000000003");
}

// One digit too many is refused with a word: the number is kept and the editor stays on it with
// the typed text, by Enter and by a commit from a menu alike, until the user corrects it.
TEST_F(CellEditorTest, StudentNumberOfTenDigitsIsRefusedAndKept) {
  // Each commit attempt shows the refusal once, so a message is expected before the Enter and
  // again before the File menu click.
  Form1& f = Open();
  const char* const tooLong = "Student Number must be at most 9 digits, Please Correct";
  ClickCell(f, 0, 2, Slot::StudentNumber);
  Type(f, "3010017334");
  ui.ExpectMessage(tooLong, MsgStyle::kExclamation, kTitle, MsgAnswer::kOk);
  EXPECT_EQ(Key(f, 13), 0);
  ui.VerifyAndClear();
  // The refused text never reaches the book, and Modified stays false since nothing was stored.
  EXPECT_EQ(f.book.StudentInfo[2][Slot::StudentNumber], "000000002");
  EXPECT_FALSE(f.book.Modified);
  ASSERT_TRUE(Text1(f).visible);
  EXPECT_EQ(Text1(f).text, "3010017334");
  EXPECT_EQ(f.Panes.PaneRow[0], 2);
  EXPECT_EQ(f.Panes.PaneCol[0], Slot::StudentNumber);

  ui.ExpectMessage(tooLong, MsgStyle::kExclamation, kTitle, MsgAnswer::kOk);
  f.Click("mnuFile", kNoIndex);
  ui.VerifyAndClear();
  EXPECT_TRUE(Text1(f).visible);
  EXPECT_EQ(f.book.StudentInfo[2][Slot::StudentNumber], "000000002");

  // Nine digits pass, so this Enter stores the number and moves down to row 3 as a normal commit
  // does.
  Type(f, "301001733");
  Key(f, 13);
  EXPECT_EQ(f.book.StudentInfo[2][Slot::StudentNumber], "301001733");
  EXPECT_EQ(f.Panes.PaneRow[0], 3);
  EXPECT_TRUE(f.book.Modified);
}

TEST_F(CellEditorTest, GradeAndHeaderCommitsMarkTheColumnAndRecommendCalculate) {
  Form1& f = Open();
  // Column D is not in use before this commit. Storing a grade there marks it in use and turns on
  // the Calculate recommendation and its label.
  ClickCell(f, 1, 1, 4);  // column D, empty so far
  Type(f, "88");
  Key(f, 9);
  EXPECT_EQ(f.book.Grades[1][4], "88");
  EXPECT_EQ(f.book.ColInUse[4], kColumnInUse);
  EXPECT_TRUE(f.book.Settings.CalculateRecommended);
  EXPECT_TRUE(f.Ctl("Label1", 4).visible);
  EXPECT_EQ(f.Panes.PaneCol[1], 5);

  // Blanking the title of column AB while the first shown column is X.
  f.SetValue(f.Ctl("HScroll1"), 24);
  // With HScroll1 at 24 the header pane starts at column X, so shown column 5 is column 24 + 4 =
  // 28, AB.
  ASSERT_EQ(f.Panes.PaneLeftCol[2], 24);
  ClickCell(f, 2, HeaderRow::Title, 5);
  EXPECT_EQ(Text1(f).text, "TitleAB");
  // An all-blank title falls back to TitleAB, the column's default, instead of being stored blank.
  Type(f, " ");
  // Code 40 is Down: it commits and moves to the next header row, Title then Perfect then Weight.
  Key(f, 40);
  EXPECT_EQ(f.book.ColHeaders[HeaderRow::Title][28], "TitleAB");
  EXPECT_EQ(f.Panes.PaneRow[2], HeaderRow::Perfect);
  Type(f, "0");
  Key(f, 40);
  EXPECT_EQ(f.book.ColHeaders[HeaderRow::Perfect][28], "perfect");
  Type(f, "0.25");
  Key(f, 40);
  EXPECT_EQ(f.book.ColHeaders[HeaderRow::Weight][28], "0.25");
  EXPECT_EQ(f.book.ColInUse[28], kColumnInUse);
  // Enter in the header pane stops at the last header row.
  Key(f, 13);
  // From the Weight row, two Enters leave the editor on header row 5; the second finds no row
  // below and stays.
  Key(f, 13);
  EXPECT_EQ(f.Panes.PaneRow[2], 5);
}

// A main window whose pane repaint fails once asked to.
class RepaintFails : public Form1 {
 public:
  using Form1::Form1;
  // Throws on every repaint once failing is set, so a commit that repaints fails after its earlier
  // steps have run.
  void RepaintPane(int Index) override {
    if (failing)
      throw std::runtime_error("Overflow");
    Form1::RepaintPane(Index);
  }
  bool failing = false;
};

// Each case puts a fresh form into the fixture's form_. The reference f stays valid because moving
// the unique_ptr keeps the same object. Replacing form_ destroys the previous case's form, so only
// the title case's form is left after the loop.
TEST_F(CellEditorTest, ACommittedEditMarksTheBookBeforeTheRepaintCanFail) {
  struct Case {
    int pane;
    int row;
    int col;
    const char* typed;
    bool recommended;  // student fields leave the Calculate mark alone
  };
  const Case cases[] = {
      {1, 2, 1, "7", true},
      {0, 3, Slot::LastName, "Cole", false},
      {2, HeaderRow::Title, 2, "Quiz", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    auto owned = std::make_unique<RepaintFails>(Services(dialogs), "");
    RepaintFails& f = *owned;
    form_ = std::move(owned);
    f.Form_Initialize();
    f.Form_Load();
    f.width = kWideWindow;
    f.Form_Resize();
    for (int r = 1; r <= 5; ++r)
      f.book.StudentInfo[r][Slot::LastName] = "L" + std::to_string(r);
    f.book.NumStudents = 5;
    f.SetVscrollMax();
    // The five named students make the clicked rows hold students, so the click opens the editor.
    ClickCell(f, c.pane, c.row, c.col);
    Type(f, c.typed);
    // Failing is turned on only after the click and typing, so the editor opens normally and only
    // the commit's repaint throws.
    f.failing = true;
    EXPECT_THROW(Key(f, 13), std::runtime_error);
    EXPECT_TRUE(f.book.Modified);
    // Both flags are already set when the throw leaves KeyDown, so the commit must set them before
    // it repaints.
    EXPECT_EQ(f.book.Settings.CalculateRecommended, c.recommended);
  }
  // form_ now holds the third case's form: the title reached the book even though the repaint
  // after it threw.
  EXPECT_EQ(form_->book.ColHeaders[HeaderRow::Title][2], "Quiz");
}

// Enter, Up, a click into another pane and closing the editor each commit text equal to what is
// stored. None of them may mark the book or recommend Calculate.
TEST_F(CellEditorTest, UnchangedCommitLeavesTheBookUnmodified) {
  Form1& f = Open();
  ClickCell(f, 1, 2, 1);
  Key(f, 13);
  Key(f, 38);
  ClickCell(f, 0, 4, Slot::LastName);
  f.TurnOffText1and4();
  EXPECT_FALSE(f.book.Modified);
  EXPECT_FALSE(f.book.Settings.CalculateRecommended);
  EXPECT_FALSE(Text1(f).visible);
}

TEST_F(CellEditorTest, TabAtTheLastShownColumnCommitsThereAndScrollsOneColumn) {
  Form1& f = Open();
  ASSERT_EQ(f.Panes.PaneVisCols[1], 5);
  ClickCell(f, 1, 1, 5);
  const double left = Text1(f).left;
  Type(f, "77");
  // Tab at the last shown column commits first to column 5, the cell under the editor before the
  // scroll. Only then does the pane scroll one column.
  EXPECT_EQ(Key(f, 9), 0);
  EXPECT_EQ(f.book.Grades[1][5], "77");  // the cell remembered from before the scroll
  EXPECT_EQ(f.book.Grades[1][6], "");
  EXPECT_EQ(f.Panes.PaneLeftCol[1], 2);
  // PaneCol holds the shown column: it stays 5 while the column under it becomes 6, and the editor
  // keeps its left edge.
  EXPECT_EQ(f.Panes.PaneCol[1], 5);
  EXPECT_TRUE(Text1(f).visible);
  EXPECT_EQ(Text1(f).left, left);
  Key(f, 9, ShiftMask::kShift);
  // Shift+Tab steps back to shown column 4, now column 5, which holds the 77 just stored.
  EXPECT_EQ(Text1(f).text, "77");
  // Shift+Tab at the first shown column scrolls back.
  ClickCell(f, 1, 1, 1);
  // With the pane starting at column B, shown column 1 is column B, whose row-1 mark is 71.
  EXPECT_EQ(Text1(f).text, "71");
  Key(f, 9, ShiftMask::kShift);
  // Shift+Tab at shown column 1 scrolls back, leaving the editor on column A with row 1's mark 61.
  EXPECT_EQ(f.Panes.PaneLeftCol[1], 1);
  EXPECT_EQ(f.Panes.PaneCol[1], 1);
  EXPECT_EQ(Text1(f).text, "61");
}

TEST_F(CellEditorTest, DownAtTheLastShownRowScrollsAndUpScrollsBack) {
  // Start without Open keeps the default width. The class is made three students longer than the
  // shown rows, so Down has somewhere to scroll.
  Form1& f = Start();
  f.Form_Resize();
  const int shown = f.Panes.PaneVisRows[0];
  for (int r = 1; r <= shown + 3; ++r)
    f.book.Grades[r][1] = std::to_string(r);
  f.book.NumStudents = shown + 3;
  f.SetVscrollMax();
  ClickCell(f, 1, shown, 1);
  Type(f, "50");
  // Down on the last shown row stores 50 for that student, then scrolls both panes one row. The
  // editor stays on the last shown row, now student shown+1.
  Key(f, 40);
  EXPECT_EQ(f.book.Grades[shown][1], "50");
  EXPECT_EQ(f.Panes.PaneTopRow[0], 2);
  EXPECT_EQ(f.Panes.PaneTopRow[1], 2);
  EXPECT_EQ(f.Panes.PaneRow[1], shown);
  EXPECT_EQ(Text1(f).text, std::to_string(shown + 1));
  // Back at the first shown row, Up scrolls the other way; the commit keeps its row.
  ClickCell(f, 0, 1, Slot::LastName);
  // Top row 2 plus shown row 1 gives student 2.
  EXPECT_EQ(f.Panes.CurrentStudent(), 2);
  Type(f, "Moved");
  // Up on the first shown row commits to student 2 first, then scrolls both panes back to top row
  // 1, leaving the editor on student 1.
  Key(f, 38);
  EXPECT_EQ(f.book.StudentInfo[2][Slot::LastName], "Moved");
  EXPECT_EQ(f.Panes.PaneTopRow[0], 1);
  EXPECT_EQ(f.Panes.CurrentStudent(), 1);
  EXPECT_EQ(f.Panes.PaneRow[1], 1);
}

TEST_F(CellEditorTest, EnterOnTheLastStudentCommitsAndStays) {
  Form1& f = Open();
  // Row 5 is the last student, so Enter has no row below to move to.
  ClickCell(f, 1, 5, 2);
  Type(f, "99");
  Key(f, 13);
  EXPECT_EQ(f.book.Grades[5][2], "99");
  EXPECT_EQ(f.Panes.PaneRow[1], 5);
  EXPECT_EQ(f.Panes.PaneRow[0], 5);
  EXPECT_TRUE(Text1(f).visible);
  EXPECT_EQ(Text1(f).text, "99");
}

TEST_F(CellEditorTest, AltInsertOnTheThirdOfFiveOpensAnEmptyRowBelow) {
  Form1& f = Open();
  // Rows 4 and 5 move down with the insert, so a block starting at row 2 would name the wrong
  // rows; the insert clears it to 0.
  f.book.FlagBlockBegin = 2;  // a pending block names rows that are about to move
  ClickCell(f, 0, 3, Slot::GivenName);
  Type(f, "Gina");
  // Code 45 with Alt is Alt+Insert; it returns 0 because the key is used up.
  EXPECT_EQ(Key(f, 45, ShiftMask::kAlt), 0);
  const Gradebook& b = f.book;
  EXPECT_EQ(b.NumStudents, 6);
  EXPECT_EQ(b.StudentInfo[3][Slot::GivenName], "Gina");  // committed by the queued Down
  EXPECT_EQ(b.StudentInfo[4][Slot::LastName], "");
  EXPECT_EQ(b.Grades[4][1], "");
  EXPECT_EQ(b.StudentNotes[4], "");
  EXPECT_EQ(b.StudentRegistrarCode[4], "");
  // Old rows 4 and 5 shift down whole: names, notes, registrar codes and grades. Row 6 holds
  // Evans' column-B mark, 75 = 70 + 5.
  EXPECT_EQ(b.StudentInfo[5][Slot::LastName], "Dunn");
  EXPECT_EQ(b.StudentNotes[5], "note 4");
  EXPECT_EQ(b.StudentRegistrarCode[5], "REG 4");
  EXPECT_EQ(b.Grades[6][2], "75");
  EXPECT_EQ(b.StudentNotes[6], "note 5");
  EXPECT_EQ(b.StudentRegistrarCode[6], "REG 5");
  EXPECT_EQ(b.FlagBlockBegin, 0);
  EXPECT_TRUE(b.Modified);
  EXPECT_TRUE(b.Settings.CalculateRecommended);
  EXPECT_EQ(f.Ctl("Label1", 3).caption, "Number\r\nof\r\nStudents\r\n\r\n 6");
  EXPECT_TRUE(Text1(f).visible);
  // The editor moves into the new row, same column, with empty text.
  EXPECT_EQ(f.Panes.CurrentStudent(), 4);
  EXPECT_EQ(f.Panes.PaneCol[0], Slot::GivenName);
  EXPECT_EQ(Text1(f).text, "");
}

TEST_F(CellEditorTest, AltDeleteOnTheLastStudentBlanksItAndClosesTheEditor) {
  Form1& f = Open();
  f.book.FlagBlockBegin = 5;
  ClickCell(f, 0, 5, Slot::LastName);
  Type(f, "typed but deleted");
  // Code 46 with Alt is Alt+Delete; the typed text is dropped with the row and never committed.
  Key(f, 46, ShiftMask::kAlt);
  const Gradebook& b = f.book;
  EXPECT_EQ(b.NumStudents, 4);
  EXPECT_EQ(b.StudentInfo[5][Slot::LastName], "");
  EXPECT_EQ(b.StudentNotes[5], "");
  EXPECT_EQ(b.StudentRegistrarCode[5], "");
  EXPECT_EQ(b.StudentInfo[4][Slot::LastName], "Dunn");
  EXPECT_EQ(b.FlagBlockBegin, 0);
  EXPECT_TRUE(b.Modified);
  // Deleting the last student closes the editor and hides the Shape1 marker of the student pane.
  EXPECT_FALSE(Text1(f).visible);
  EXPECT_FALSE(f.Ctl("Shape1", 0).visible);
  EXPECT_EQ(f.Ctl("Label1", 3).caption, "Number\r\nof\r\nStudents\r\n\r\n 4");
  // The notes box now points past the class: typing there stores nothing.
  f.book.Modified = false;
  // With Modified reset and NotesLoading cleared, any store made through Text3 would show in
  // StudentNotes[5] or in Modified.
  f.NotesLoading = false;
  f.SetText(f.Ctl("Text3"), "stray");
  EXPECT_EQ(b.StudentNotes[5], "");
  EXPECT_FALSE(b.Modified);
}

TEST_F(CellEditorTest, DeleteInTheMiddleMovesTheRowsUp) {
  Form1& f = Open();
  ClickCell(f, 0, 2, Slot::LastName);
  // Rows 3 to 5 move up one place each, notes and registrar codes with them, and the freed row 5
  // is blanked.
  f.Click("DeleteStudent", kNoIndex);  // Edit > Delete Student
  EXPECT_EQ(f.book.NumStudents, 4);
  EXPECT_EQ(f.book.StudentInfo[2][Slot::LastName], "Clark");
  EXPECT_EQ(f.book.StudentNotes[2], "note 3");
  EXPECT_EQ(f.book.StudentRegistrarCode[4], "REG 5");
  EXPECT_EQ(f.book.StudentInfo[5][Slot::LastName], "");
}

TEST_F(CellEditorTest, TheClassLimitRefusesAnInsert) {
  Form1& f = Open();
  f.book.NumStudents = kMaxStudents;
  ClickCell(f, 0, 3, Slot::LastName);
  ui.ExpectMessage("Error..VLM student limit exceeded", 48, kTitle, MsgAnswer::kOk);
  // The refused insert leaves the editor open, the book unmodified and row 4 as it was.
  f.Click("AddStudent", kNoIndex);
  ui.VerifyAndClear();
  EXPECT_EQ(f.book.NumStudents, kMaxStudents);
  EXPECT_FALSE(f.book.Modified);
  EXPECT_TRUE(Text1(f).visible);
  EXPECT_EQ(f.book.StudentInfo[4][Slot::LastName], "Dunn");
}

TEST_F(CellEditorTest, AddAndDeleteNeedAStudentInTheEditor) {
  Form1& f = Open();
  ui.ExpectMessage("Click on a student to locate insertion point", 0, kTitle, MsgAnswer::kOk);
  // With no editor open, the add has no insertion point and only warns.
  f.Click("AddStudent", kNoIndex);
  // An editor in the grade pane is not enough: delete still warns, since it needs a student-pane
  // cell.
  ClickCell(f, 1, 2, 1);  // the grade pane is not the student pane
  ui.ExpectMessage("First select the student to be removed?", 0, kTitle, MsgAnswer::kOk);
  f.Click("DeleteStudent", kNoIndex);
  ui.VerifyAndClear();
  EXPECT_EQ(f.book.NumStudents, 5);
  EXPECT_FALSE(f.book.Modified);
}

TEST_F(CellEditorTest, AFormulaColumnRefusesTheEditor) {
  Form1& f = Open();
  ui.ExpectMessage(FormulaColumnWarning, 0, kTitle, MsgAnswer::kOk);
  ClickCell(f, 1, 1, 3);
  ui.VerifyAndClear();
  EXPECT_FALSE(Text1(f).visible);
  EXPECT_FALSE(f.Ctl("Shape1", 1).visible);

  // Moving into it commits the cell left behind, then refuses.
  ClickCell(f, 1, 1, 2);
  Type(f, "80");
  ui.ExpectMessage(FormulaColumnWarning, 0, kTitle, MsgAnswer::kOk);
  // Tab first commits 80 to column B, then meets column C and warns. The editor closes and C keeps
  // 132.
  Key(f, 9);
  ui.VerifyAndClear();
  EXPECT_EQ(f.book.Grades[1][2], "80");
  EXPECT_EQ(f.book.Grades[1][3], "132");
  EXPECT_FALSE(Text1(f).visible);
}

TEST_F(CellEditorTest, FormulaCheckActsOnlyInTheGradePane) {
  struct Case {
    int pane;
    int col;  // shown column; column C holds a formula
    bool warned;
    int presetAfter;
  } cases[] = {
      {0, Slot::LastName, false, 7},  // the student pane: nothing, not even the preset
      {1, 1, false, 0},
      {1, 3, true, 0},
  };
  for (const Case& c : cases) {
    Form1& f = Open();
    // For column 3 the click goes to column 2, so the click itself raises no warning. PaneCol is
    // then set by hand and ExceptionChecks runs alone.
    ClickCell(f, c.pane, 2, c.col == 3 ? 2 : c.col);
    f.Panes.PaneCol[c.pane] = c.col;
    // A nonzero preset shows whether ExceptionChecks touched it: in the grade pane it becomes 0,
    // in the student pane it stays 7.
    f.Editor().PresetPutCol = 7;
    if (c.warned)
      ui.ExpectMessage(FormulaColumnWarning, 0, kTitle, MsgAnswer::kOk);
    f.Editor().ExceptionChecks();
    ui.VerifyAndClear();
    EXPECT_EQ(f.Editor().PresetPutCol, c.presetAfter) << c.pane << "," << c.col;
    EXPECT_EQ(Text1(f).visible, !c.warned) << c.pane << "," << c.col;
    EXPECT_EQ(f.Ctl("Shape1", 0).visible, !c.warned) << c.pane << "," << c.col;
  }
}

TEST_F(CellEditorTest, EscapeLeavesWithoutStoring) {
  Form1& f = Open();
  ClickCell(f, 1, 2, 1);
  Type(f, "55");
  // Code 27 is Escape: the editor hides without committing, so the later close has nothing to
  // store and the grade stays 62.
  Key(f, 27);
  EXPECT_FALSE(Text1(f).visible);
  f.TurnOffText1and4();
  EXPECT_EQ(f.book.Grades[2][1], "62");
  EXPECT_FALSE(f.book.Modified);
}

TEST_F(CellEditorTest, OpeningAMenuCommitsButTheEditMenuDoesNot) {
  Form1& f = Open();
  ClickCell(f, 1, 2, 1);
  Type(f, "55");
  // The Edit menu leaves the editor open and the text uncommitted; the File menu commits it and
  // closes the editor.
  f.Click("mnuEdit", kNoIndex);
  EXPECT_TRUE(Text1(f).visible);
  EXPECT_EQ(f.book.Grades[2][1], "62");
  f.Click("mnuFile", kNoIndex);
  EXPECT_FALSE(Text1(f).visible);
  EXPECT_EQ(f.book.Grades[2][1], "55");
  EXPECT_TRUE(f.book.Modified);
}

TEST_F(CellEditorTest, AClickBelowTheClassOfAnEmptyBookCreatesTheFirstStudent) {
  Form1& f = Start();
  f.Form_Resize();
  // The book has no students, so row 4 lies below the class. The click creates student 1 and opens
  // the editor on its last name in the student pane.
  ClickCell(f, 1, 4, 1);
  EXPECT_EQ(f.book.NumStudents, 1);
  EXPECT_EQ(f.EditPane, 0);
  EXPECT_TRUE(Text1(f).visible);
  EXPECT_EQ(f.Panes.PaneRow[0], 1);
  EXPECT_EQ(f.Panes.PaneCol[0], Slot::LastName);
  EXPECT_EQ(f.Ctl("Label1", 3).caption, "Number\r\nof\r\nStudents\r\n\r\n 1");
  // Creating the empty student does not mark the book; only the first commit does.
  EXPECT_FALSE(f.book.Modified);
  Type(f, "Zhou");
  f.TurnOffText1and4();
  EXPECT_EQ(f.book.StudentInfo[1][Slot::LastName], "Zhou");
  EXPECT_TRUE(f.book.Modified);
}

TEST_F(CellEditorTest, PastedTextKeepsToTheCellsFilter) {
  Form1& f = Open();
  ClickCell(f, 1, 1, 1);  // "61"
  // Change runs the grade filter on the whole text, dropping the letters and keeping the digits
  // and both dots.
  Type(f, "6NGR1.51");    // "NGR1.5" pasted between 6 and 1
  EXPECT_EQ(Text1(f).text, "61.51");
  ClickCell(f, 0, 1, Slot::CareerCodes);
  // The career-codes cell is read-only: the change does not stick and the box goes back to the
  // stored ARTS.
  Type(f, "ARTSX");
  EXPECT_EQ(Text1(f).text, "ARTS");
  ClickCell(f, 0, 1, Slot::LastName);
  Type(f, "Ad\r\nams");
  EXPECT_EQ(Text1(f).text, "Adams");
  int ch = 'x';
  // KeyPress takes the character by reference. A name keeps x, while a student-number cell sets it
  // to 0 so the box types nothing.
  f.KeyPress("Text1", kNoIndex, ch);
  EXPECT_EQ(ch, 'x');
  ClickCell(f, 0, 1, Slot::StudentNumber);
  ch = 'x';
  f.KeyPress("Text1", kNoIndex, ch);
  EXPECT_EQ(ch, 0);
}

TEST_F(CellEditorTest, ReservedTitleIsRefusedAndTheEditorKeepsIt) {
  Form1& f = Open();
  ClickCell(f, 2, HeaderRow::Title, 1);
  Type(f, "end colheaders");
  ui.ExpectMessage(kReservedTitleMessage, MsgStyle::kExclamation, kTitle, MsgAnswer::kOk);
  f.Click("mnuFile", kNoIndex);
  ui.VerifyAndClear();
  EXPECT_TRUE(Text1(f).visible);
  EXPECT_EQ(Text1(f).text, "end colheaders");
  EXPECT_EQ(f.book.ColHeaders[HeaderRow::Title][1], "TitleA");
  Type(f, "end");
  // "end" alone is no reserved title, so closing the editor stores it.
  f.TurnOffText1and4();
  EXPECT_EQ(f.book.ColHeaders[HeaderRow::Title][1], "end");
}

TEST_F(CellEditorTest, CodePickerPutsTheCodeInTheGradeCell) {
  Form1& f = Open();
  ClickCell(f, 0, 2, Slot::LastName);
  // Code 67 with Alt is Alt+C; in the student pane it shows no picker.
  Key(f, 67, ShiftMask::kAlt);
  EXPECT_FALSE(f.Ctl("List1").visible);  // not in the student pane
  ClickCell(f, 1, 2, 2);
  Key(f, 67, ShiftMask::kAlt);
  const Control& list = f.Ctl("List1");
  ASSERT_TRUE(list.visible);
  EXPECT_EQ(list.ListCount(), 14);
  EXPECT_EQ(list.left + list.width, Text1(f).left);
  // Choosing an entry puts its code in the editor; only the later Enter stores it.
  f.SetListIndex(f.Ctl("List1"), 11);  // "XTRA ..."
  EXPECT_EQ(Text1(f).text, "XTRA");
  f.LostFocus("List1", kNoIndex);
  EXPECT_FALSE(list.visible);
  Key(f, 13);
  EXPECT_EQ(f.book.Grades[2][2], "XTRA");
}

TEST_F(CellEditorTest, AltCLeavesTheGradeUntilACodeIsChosen) {
  Form1& f = Open();
  ClickCell(f, 1, 2, 1);  // "62"
  // The key is used up: the text box types nothing for it.
  EXPECT_EQ(Key(f, 67, ShiftMask::kAlt), 0);
  EXPECT_TRUE(f.Ctl("List1").visible);
  EXPECT_EQ(Text1(f).text, "62");
  // Enter commits the unchanged 62, so the book stays unmodified, and moves the editor to row 3.
  Key(f, 13);
  EXPECT_EQ(f.book.Grades[2][1], "62");
  EXPECT_FALSE(f.book.Modified);
  // Shown and left alone, the picker changes nothing at a commit from outside either.
  Key(f, 67, ShiftMask::kAlt);
  // A click on the form commits from outside; row 3 keeps 63 and the book stays unmodified.
  f.Click(kFormControl, kNoIndex);
  EXPECT_EQ(f.book.Grades[3][1], "63");
  EXPECT_FALSE(f.book.Modified);
}

TEST_F(CellEditorTest, AHugePerfectOrWeightIsRefusedAndLaterCommitsStillWork) {
  Form1& f = Open();
  const std::string huge(400, '9');
  for (int row : {HeaderRow::Perfect, HeaderRow::Weight}) {
    ClickCell(f, 2, row, 1);
    Type(f, huge);  // pasted
    Key(f, 13);     // Enter commits and moves down
    EXPECT_EQ(f.Panes.PaneRow[2], row + 1);
    // The editor's top follows the row below: the pane's top, plus row times the row height (the
    // top of row+1), plus 30.
    EXPECT_EQ(f.Ctl("Text1").top, f.Ctl("Picture1", 2).top + row * f.Panes.PaneRowHeight[2] + 30);
  }
  EXPECT_EQ(f.book.ColHeaders[HeaderRow::Perfect][1], "perfect");
  EXPECT_EQ(f.book.ColHeaders[HeaderRow::Weight][1], "weight");
  // Pasted again and committed from outside, by the File menu; then a menu still commits.
  ClickCell(f, 2, HeaderRow::Perfect, 2);
  Type(f, huge);
  // Committed from outside, the refused Perfect is stored as perfect and the editor closes. The
  // Tools menu afterwards still commits 55.
  f.Click("mnuFile", kNoIndex);
  EXPECT_FALSE(Text1(f).visible);
  EXPECT_EQ(f.book.ColHeaders[HeaderRow::Perfect][2], "perfect");
  ClickCell(f, 1, 2, 1);
  Type(f, "55");
  f.Click("mnuTools", kNoIndex);
  EXPECT_FALSE(Text1(f).visible);
  EXPECT_EQ(f.book.Grades[2][1], "55");
}

// A window whose repaint after a commit fails once, as any run-time failure inside a commit
// would.
class FailingRepaintForm1 : public Form1 {
 public:
  using Form1::Form1;
  // Throws on the first repaint after failNext is set and clears the flag, so later repaints run.
  void RepaintPane(int Index) override {
    if (failNext) {
      failNext = false;
      throw std::runtime_error("repaint failed");
    }
    Form1::RepaintPane(Index);
  }
  bool failNext = false;
};

TEST_F(Form1Test, AFailureInsideACommitLeavesLaterCommitsWorking) {
  // Built on the stack with the default width, outside the CellEditorTest helpers, with two empty
  // students.
  FailingRepaintForm1 f(Services(dialogs), "");
  f.Form_Initialize();
  f.Form_Load();
  f.Form_Resize();
  f.book.NumStudents = 2;
  f.SetVscrollMax();
  // (20, 20) lands on student 1, column A of the grade pane.
  f.MouseUp("Picture1", 1, MouseButton::kLeft, 0, 20, 20);
  f.Click("Picture1", 1);
  f.Ctl("Text1").text = "55";
  f.failNext = true;
  // The File menu commits 55 before the repaint throws.
  EXPECT_THROW(f.Click("mnuFile", kNoIndex), std::runtime_error);
  EXPECT_EQ(f.book.Grades[1][1], "55");
  // The window is not left refusing: a menu still closes and commits the next edit, and a
  // layout still runs.
  f.MouseUp("Picture1", 1, MouseButton::kLeft, 0, 20, 320);
  // y = 320 lands on student 2, as the Grades[2][1] check below shows.
  f.Click("Picture1", 1);
  ASSERT_TRUE(f.Ctl("Text1").visible);
  f.Ctl("Text1").text = "66";
  f.Click("mnuFile", kNoIndex);
  EXPECT_FALSE(f.Ctl("Text1").visible);
  EXPECT_EQ(f.book.Grades[2][1], "66");
  // The throw leaves none of the guard flags set, so later layouts and scrolls are not refused.
  EXPECT_FALSE(f.Resizing);
  EXPECT_FALSE(f.HScrollMuted);
  EXPECT_FALSE(f.VScrollMuted);
}

}  // namespace
}  // namespace velmar
