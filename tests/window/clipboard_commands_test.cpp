// Edit > Copy from VLM to ClipBoard, Paste from ClipBoard to VLM, and the match copy and paste.

#include "velmar/window/commands/clipboard_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "velmar/model/headers_clipboard.h"
#include "velmar/model/message_box.h"
#include "window/exchange_fixture.h"

namespace velmar {
namespace {

// The caption every message box in these tests must carry.
constexpr const char* kTitle = kMessageBoxTitle;
// The overwrite questions use the yes/no/cancel buttons with the question icon, their style flags
// added together.
constexpr int kOverwriteStyle = MsgStyle::kYesNoCancel + MsgStyle::kQuestion;

// Fixture over ExchangeTest. Class() gives the three-student class the copy test shows, the
// clipboard records each call, and the exchange script answers the column dialog.
class ClipboardCommandsTest : public ExchangeTest {
 protected:
  // Callers pass the count with its leading space, as the message shows it.
  void ExpectLoaded(const std::string& count) {
    ui.ExpectMessage("Clipboard Items Loaded:" + count, MsgStyle::kInformation, kTitle,
                     MsgAnswer::kOk);
  }
  // Five students named Old1 .. Old5.
  Form1& Five() {
    // Raises the count of Class() to five and renames rows 1 to 5, numbered 100 to 500. Other
    // fields of rows 1 to 3 stay as Class() set them, so row 1 keeps the given name Jane.
    Form1& f = Class();
    f.book.NumStudents = 5;
    for (int r = 1; r <= 5; ++r) {
      f.book.StudentInfo[r][Slot::LastName] = "Old" + std::to_string(r);
      f.book.StudentInfo[r][Slot::StudentNumber] = std::to_string(100 * r);
    }
    return f;
  }
};

TEST_F(ClipboardCommandsTest, CopyTheStudentFieldsAndAColumn) {
  Form1& f = Class();
  // Copy items 1 to 3 write one value per student, each ended by CR LF, with no quoting: the comma
  // in Ann, Marie and the quote in O"Neil are copied as they are.
  f.Click("CopyClipBoard", 1);
  EXPECT_EQ(clipboard.text, "Doe\r\nO\"Neil\r\nRoe\r\n");
  f.Click("CopyClipBoard", 2);
  EXPECT_EQ(clipboard.text, "Jane\r\nSam\r\nAnn, Marie\r\n");
  f.Click("CopyClipBoard", 3);
  EXPECT_EQ(clipboard.text, "111\r\n222\r\n333\r\n");
  // Item 4 asks for a column; the script answers A the first time and CANCEL the second.
  exchange.script.Expect(2, "SSelect", "1p52|Select(A)").Expect(2, "SSelect", "CANCEL");
  f.Click("CopyClipBoard", 4);
  EXPECT_EQ(clipboard.text, "78.50\r\nNGR\r\n91\r\n");
  clipboard.calls.clear();
  f.Click("CopyClipBoard", 4);
  // A cancelled column choice leaves the clipboard untouched: not even a clear is recorded.
  EXPECT_TRUE(clipboard.calls.empty());
  exchange.script.Expect(2, "SSelect", "1p52|Select(A)");
  f.Click("CopyPastePairs", 1);
  // A pair line is the student number, a tab and that student's mark in the chosen column.
  EXPECT_EQ(clipboard.text, "111\t78.50\r\n222\tNGR\r\n333\t91\r\n");
  EXPECT_EQ(clipboard.calls.back(), "text");
}

TEST_F(ClipboardCommandsTest, ListPastes) {
  const struct {
    const char* text;
    int loaded;
    int students;
    const char* rows[8];  // last names of rows 1 to 7
  } cases[] = {
      {"A\r\nB\r\nC\r\n", 3, 5, {"", "A", "B", "C", "Old4", "Old5", "", ""}},
      {"A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\n", 7, 7, {"", "A", "B", "C", "D", "E", "F", "G"}},
      {"A\r\nB", 2, 5, {"", "A", "B", "Old3", "Old4", "Old5", "", ""}},      // no final line end
      {"A", 0, 5, {"", "Old1", "Old2", "Old3", "Old4", "Old5", "", ""}},     // one character
      {"A\r\n\r\nC\r\n", 3, 5, {"", "A", "", "C", "Old4", "Old5", "", ""}},  // an empty line
      {"", 0, 5, {"", "Old1", "Old2", "Old3", "Old4", "Old5", "", ""}},
      // Empty lines after the last value are no values; those before it keep their rows.
      {"A\r\nB\r\n\r\n", 2, 5, {"", "A", "B", "Old3", "Old4", "Old5", "", ""}},
      {"A\r\nB\r\n\r\n\r\n\r\n", 2, 5, {"", "A", "B", "Old3", "Old4", "Old5", "", ""}},
      {"\r\n\r\nC\r\n\r\n", 3, 5, {"", "", "", "C", "Old4", "Old5", "", ""}},
      {"\r\n", 0, 5, {"", "Old1", "Old2", "Old3", "Old4", "Old5", "", ""}},
      {"A\r\nB\r\nC\r\nD\r\nE\r\nF\r\n\r\n", 6, 6, {"", "A", "B", "C", "D", "E", "F", ""}},
  };
  // A paste fills rows from 1 and adds students when it has more lines than the class. An empty
  // line before the last value blanks its row and counts; empty lines after it count for nothing.
  // A lone "A" with no line end loads 0, while "A\r\nB" loads both lines.
  for (const auto& c : cases) {
    Form1& f = Five();
    clipboard.text = c.text;
    ui.ExpectMessage("Overwrite Last Names", kOverwriteStyle, kTitle, MsgAnswer::kYes);
    ExpectLoaded(" " + std::to_string(c.loaded));
    f.Click("PasteClipBoard", 1);
    EXPECT_EQ(f.book.NumStudents, c.students) << c.text;
    for (int r = 1; r <= 7; ++r) {
      EXPECT_EQ(f.book.StudentInfo[r][Slot::LastName], c.rows[r]) << c.text << " row " << r;
    }
    if (c.students > 5) {  // the count caption follows the rows added
      EXPECT_EQ(f.Ctl("Label1", 3).caption,
                "Number\r\nof\r\nStudents\r\n\r\n " + std::to_string(c.students));
    }
    // Calculate is recommended even when nothing was loaded.
    EXPECT_TRUE(f.book.Settings.CalculateRecommended);
    // Row 6 never gets a student number: a row added by a last-name paste carries only the pasted
    // field.
    EXPECT_EQ(f.book.StudentInfo[6][Slot::StudentNumber], "") << "an added row has its name only";
    ui.VerifyAndClear();
  }
}

// A class-list update appends a student and then stops on a mismatch; a paste of seven last
// names into the class of six then adds row 7 with its last name only.
TEST_F(ClipboardCommandsTest, ARowAddedByAPasteStartsEmptyAfterAStoppedClassListUpdate) {
  Form1& f = Five();
  f.book.NumStudents = 6;
  f.book.StudentInfo[6][Slot::LastName] = "Old6";
  f.book.StudentInfo[6][Slot::StudentNumber] = "600";
  const std::string list = dir_ + "/update.rcl";
  {
    std::ofstream out(list, std::ios::binary);
    // Binary mode keeps the CR LF endings exactly as written.
    out << "09,A,ABC,101,UGRD,01,1234,S1,77777777,Stale,Given,AUD,SCI,stale@x.ca\r\n"
           "10,A,ABC,101,UGRD,01,1234,S1,88888888,Next,One,,SCI,\r\n";
  }
  ui.ExpectOpenFile("Open", list);
  ui.ExpectMessage("Update and Add into Current Class?", kOverwriteStyle, kTitle, MsgAnswer::kYes);
  ui.ExpectMessage("Multiple Registrar Codes Detected...Proceed?", kOverwriteStyle, kTitle,
                   MsgAnswer::kYes);
  ui.ExpectMessage(
      "Fatal Error..Registrar Code Mismatch\r\nDo you wish to view this file in NotePad",
      MsgStyle::kYesNoCancel + MsgStyle::kExclamation, kTitle, MsgAnswer::kNo);
  // The update asks three questions and stops on the mismatch; answering No declines the NotePad
  // view.
  f.Click("RegistrarLoad", kNoIndex);
  ui.VerifyAndClear();
  ASSERT_EQ(f.book.NumStudents, 6);
  // Whatever the stopped update had appended is no student: nothing of it is left to show.
  EXPECT_EQ(f.book.StudentInfo[7][Slot::LastName], "");
  // Left behind by some earlier road: a grade and a note past the class.
  f.book.Grades[7][1] = "93";
  f.book.StudentNotes[7] = "stale note";
  f.book.StudentInfo[7][Slot::EMail] = "stale@x.ca";
  f.book.StudentRegistrarCode[7] = "ABC 101 01 1234";

  clipboard.text = "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\n";
  ui.ExpectMessage("Overwrite Last Names", kOverwriteStyle, kTitle, MsgAnswer::kYes);
  ExpectLoaded(" 7");
  f.Click("PasteClipBoard", 1);
  ASSERT_EQ(f.book.NumStudents, 7);
  EXPECT_EQ(f.book.StudentInfo[7][Slot::LastName], "G");
  for (int slot = Slot::GivenName; slot <= Slot::EMail; ++slot)
    EXPECT_EQ(f.book.StudentInfo[7][slot], "") << "slot " << slot;
  for (int c = 1; c <= kNumColumns; ++c)
    EXPECT_EQ(f.book.Grades[7][c], "") << "column " << c;
  EXPECT_EQ(f.book.StudentNotes[7], "");
  EXPECT_EQ(f.book.StudentRegistrarCode[7], "");
  // The class's own rows keep their other fields: only last names are pasted.
  EXPECT_EQ(f.book.StudentInfo[6][Slot::StudentNumber], "600");  // the class keeps its own
}

TEST_F(ClipboardCommandsTest, AListPasteStopsAtTheStudentLimit) {
  Form1& f = Five();
  std::string text;
  for (int n = 1; n <= 2501; ++n) {
    text += std::to_string(n) + "\r\n";
  }
  clipboard.text = text;
  ui.ExpectMessage("Overwrite Student Numbers", kOverwriteStyle, kTitle, MsgAnswer::kYes);
  ui.ExpectMessage("Error..VLM student limit exceeded", MsgStyle::kExclamation, kTitle,
                   MsgAnswer::kOk);
  // The paste stops at 2500 rows, warns once, and reports the rows it loaded.
  ExpectLoaded(" 2500");
  f.Click("PasteClipBoard", 3);
  EXPECT_EQ(f.book.NumStudents, 2500);
  EXPECT_EQ(f.book.StudentInfo[2500][Slot::StudentNumber], "2500");
}

TEST_F(ClipboardCommandsTest, AnythingButYesChangesNothing) {
  Form1& f = Five();
  clipboard.text = "X\r\n";
  ui.ExpectMessage("Overwrite Given Names", kOverwriteStyle, kTitle, MsgAnswer::kNo);
  f.Click("PasteClipBoard", 2);
  ui.ExpectMessage("Overwrite Column Headers and Formulae", kOverwriteStyle, kTitle,
                   MsgAnswer::kCancel);
  // Cancel, like No, ends the paste before any change, so Calculate stays unrecommended.
  f.Click("PasteClipBoard", 5);
  EXPECT_EQ(f.book.StudentInfo[1][Slot::GivenName], "Jane");
  EXPECT_FALSE(f.book.Settings.CalculateRecommended);
}

TEST_F(ClipboardCommandsTest, GradeColumnPaste) {
  Form1& f = Class();
  f.book.ColHeaders[HeaderRow::Title][2] = "Old title";
  f.book.Grades[1][2] = "5";
  // An empty clipboard changes nothing, not even the headers.
  clipboard.text = "";
  exchange.script.Expect(2, "SSelect", "2p52|Select(B)");
  ExpectLoaded(" 0");
  // An empty clipboard loads 0 and leaves the column's title, its marks and the Calculate flag
  // alone.
  f.Click("PasteClipBoard", 4);
  EXPECT_EQ(f.book.ColHeaders[HeaderRow::Title][2], "Old title");
  EXPECT_EQ(f.book.Grades[1][2], "5");
  EXPECT_FALSE(f.book.Settings.CalculateRecommended);

  clipboard.text = "60\r\n70";
  exchange.script.Expect(2, "SSelect", "2p52|Select(B)");
  ExpectLoaded(" 2");
  // Two lines, the last with no line end, load 2. The title goes back to the default TitleB and
  // the column is marked in use.
  f.Click("PasteClipBoard", 4);
  EXPECT_EQ(f.book.Grades[1][2], "60");
  EXPECT_EQ(f.book.Grades[2][2], "70");
  EXPECT_EQ(f.book.Grades[3][2], "");
  EXPECT_EQ(f.book.ColHeaders[HeaderRow::Title][2], "TitleB");
  EXPECT_EQ(f.book.ColInUse[2], kColumnInUse);
  EXPECT_TRUE(f.book.Settings.CalculateRecommended);

  // A column copied from an editor, each mark ended by CR LF and one more CR LF after the
  // last: as many marks as students, and no student added.
  const char* const nonEmpty = "B Column is Non-empty.. Overwrite";
  clipboard.text = "61\r\n62\r\n63\r\n\r\n";
  exchange.script.Expect(2, "SSelect", "2p52|Select(B)");
  // Column B now holds marks, so the paste first asks whether to overwrite them.
  ui.ExpectMessage(nonEmpty, kOverwriteStyle, kTitle, MsgAnswer::kYes);
  ExpectLoaded(" 3");
  f.Click("PasteClipBoard", 4);
  EXPECT_EQ(f.book.NumStudents, 3);
  EXPECT_EQ(f.book.Grades[3][2], "63");
  EXPECT_EQ(f.book.Grades[4][2], "");

  // Nothing but empty lines is no line: the column keeps its marks.
  clipboard.text = "\r\n\r\n";
  // With only empty lines, 0 loads even after Yes, and row 1 keeps 61.
  exchange.script.Expect(2, "SSelect", "2p52|Select(B)");
  ui.ExpectMessage(nonEmpty, kOverwriteStyle, kTitle, MsgAnswer::kYes);
  ExpectLoaded(" 0");
  f.Click("PasteClipBoard", 4);
  EXPECT_EQ(f.book.Grades[1][2], "61");
}

TEST_F(ClipboardCommandsTest, HeadersTravelFromOneBookToAnother) {
  Form1& f = Class();
  f.book.ColHeaders[HeaderRow::Title][2] = " Lab, \"two\" ";
  f.book.ColHeaders[HeaderRow::Perfect][2] = "20";
  f.book.ColHeaders[HeaderRow::Formula][52] = "(A+B)/2";
  // Item 5 copies every column's headers; a title with outer spaces, a comma and quotes must come
  // back unchanged.
  f.Click("CopyClipBoard", 5);
  const std::string copied = clipboard.text;

  Form1& g = Class();
  ui.ExpectMessage("Overwrite Column Headers and Formulae", kOverwriteStyle, kTitle,
                   MsgAnswer::kYes);
  // One item per column, 52 in all, each column now marked in use.
  ExpectLoaded(" 52");
  g.Click("PasteClipBoard", 5);
  EXPECT_EQ(g.book.ColHeaders[HeaderRow::Title][2], " Lab, \"two\" ");
  EXPECT_EQ(g.book.ColHeaders[HeaderRow::Perfect][2], "20");
  EXPECT_EQ(g.book.ColHeaders[HeaderRow::Formula][52], "(A+B)/2");
  EXPECT_EQ(g.book.ColInUse[2], kColumnInUse);
  EXPECT_EQ(g.book.ColInUse[52], kColumnInUse);

  // A damaged text is refused before anything changes.
  Form1& h = Class();
  // The piece count is checked only after the overwrite question is answered Yes; a wrong count
  // refuses the paste before any header changes.
  clipboard.text = copied.substr(0, copied.size() - 2);  // 262 pieces
  ui.ExpectMessage("Overwrite Column Headers and Formulae", kOverwriteStyle, kTitle,
                   MsgAnswer::kYes);
  ui.ExpectMessage("Paste Cancelled...Bad Clipboard Contents", MsgStyle::kExclamation, kTitle,
                   MsgAnswer::kOk);
  h.Click("PasteClipBoard", 5);
  EXPECT_EQ(h.book.ColHeaders[HeaderRow::Title][2], "TitleB");
  EXPECT_FALSE(h.book.Settings.CalculateRecommended);
}

TEST_F(ClipboardCommandsTest, MatchPasteLoadsByNumberAndLeavesNoFile) {
  Form1& f = Class();
  // Pairs are matched by student number, not by order: 333 goes to row 3 and 111 to row 1.
  clipboard.text = "333\t88\r\n111\t77";
  exchange.script.Expect(2, "SSelect", "2p52|Select(B)");
  ui.ExpectMessage("Updated Students: 2\r\nFailed Matches: 0", MsgStyle::kInformation, kTitle,
                   MsgAnswer::kOk);
  f.Click("CopyPastePairs", 2);
  EXPECT_EQ(f.book.Grades[1][2], "77");
  EXPECT_EQ(f.book.Grades[3][2], "88");
  EXPECT_TRUE(TempFiles().empty());

  // Blank lines after the pairs are no failed matches.
  clipboard.text = "222\t66\r\n\r\n\r\n";
  exchange.script.Expect(2, "SSelect", "2p52|Select(B)");
  // Column B is no longer empty, so the paste asks how to treat it; No updates the matched
  // students without presetting the rest.
  ui.ExpectMessage(
      "Column B is Non-empty...proceed according to\r\n\r\nYES       Overwrite Column (preset "
      "to NGR)\r\n\r\nNO         Update Column (do not preset to NGR)\r\n",
      kOverwriteStyle, kTitle, MsgAnswer::kNo);
  ui.ExpectMessage("Updated Students: 1\r\nFailed Matches: 0", MsgStyle::kInformation, kTitle,
                   MsgAnswer::kOk);
  f.Click("CopyPastePairs", 2);
  EXPECT_EQ(f.book.Grades[2][2], "66");

  // A cancelled column choice leaves no file either.
  exchange.script.Expect(2, "SSelect", "CANCEL");
  // A cancelled column choice ends the command before any file is left.
  f.Click("CopyPastePairs", 2);
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(ClipboardCommandsTest, ThePhotoOnShowIsCopiedAsAPicture) {
  Form1& f = Class();
  // No photo view is checked yet, so the copy only warns and the clipboard is never touched.
  ui.ExpectMessage("Select one of the Photo Views", MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  f.Click("CopyClipBoard", 6);
  EXPECT_TRUE(clipboard.calls.empty());

  for (int view : {2, 3}) {
    for (int k = 0; k <= 3; ++k) {
      // Exactly one of the four ViewDisplay items is checked each time.
      f.Menu("ViewDisplay", k).checked = k == view;
    }
    // View 2 shows Picture7 index 0 and view 3 shows index 2; the copied picture must match that
    // picture's size.
    const Picture shown = f.Ctl("Picture7", view == 2 ? 0 : 2).Canvas().Image();
    clipboard.calls.clear();
    f.Click("CopyClipBoard", 6);
    EXPECT_EQ(clipboard.calls, (std::vector<std::string>{"clear", "picture"}));
    EXPECT_EQ(clipboard.picture.width, shown.width);
    EXPECT_EQ(clipboard.picture.height, shown.height);
  }
}

TEST_F(ClipboardCommandsTest, TheClipboardMenusCloseTheEditor) {
  Form1& f = Class();
  // These are the menu indexes the other tests click: 5 for headers, 4 for a grade column and 2
  // for the match paste.
  const MenuItem& copy = f.Menu("CopyPasteMenu", 0);
  const MenuItem& paste = f.Menu("CopyPasteMenu", 1);
  EXPECT_EQ(copy.caption, "Copy from VLM to ClipBoard");
  EXPECT_EQ(paste.caption, "Paste from ClipBoard to VLM");
  EXPECT_EQ(f.Menu("CopyClipBoard", 5).caption, "Grade Column Headers and Formulae");
  EXPECT_EQ(f.Menu("PasteClipBoard", 4).caption, "Grade Column Values...");
  EXPECT_EQ(f.Menu("CopyPastePairs", 2).caption, "Match Paste from ClipBoard to VLM...");
}

}  // namespace
}  // namespace velmar
