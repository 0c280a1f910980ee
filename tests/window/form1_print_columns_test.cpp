// File > Print > "Post-it Multiple Columns (masked ids)" and "Grade Summary and Comments Flagged
// Students Only..." on the main window, through the column choice, the posting question and
// the printer dialog, on a recording printer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_printers.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "velmar/model/message_box.h"
#include "velmar/reports/multi_column_geometry.h"
#include "velmar/reports/print_frame.h"
#include "velmar/reports/printer_font_check.h"
#include "velmar/reports/summary_pages.h"
#include "velmar/window/form1/main_commands.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

// StartPrinting hands the scripted dialogs and the fake printers to the window, then fills a
// three-student book. Printer() is the recorder those printers expose, and every test reads its
// log or its texts.
class Form1PrintColumnsTest : public Form1Test {
 protected:
  Form1& StartPrinting() {
    StartWith(Services(scripted, &printers));
    // Three students out of order by masked number, columns A (10 k + 1) and B (20 k + 3) in
    // use.
    Gradebook& book = form_->book;
    book.NumStudents = 3;
    // Index 0 is unused so that rows 1 to 3 line up. Row 1 holds the highest number, so a sort by
    // masked id moves it last. Row i gets A = 10i+1 and B = 20i+3; for example, row 2 gets 21 and
    // 43.
    const char* numbers[] = {"", "300000003", "100000001", "200000002"};
    for (int i = 1; i <= 3; ++i) {
      book.StudentInfo[i][Slot::StudentNumber] = numbers[i];
      book.StudentInfo[i][Slot::LastName] = std::string("Last") + numbers[i][0];
      book.Grades[i][1] = std::to_string(10 * i + 1);
      book.Grades[i][2] = std::to_string(20 * i + 3);
    }
    book.ColInUse[1] = book.ColInUse[2] = kColumnInUse;
    return *form_;
  }

  RecordingSurface& Printer() { return printers.Recorder("Recorder"); }

  // "x,top text" of the printed texts that start with `prefix`.
  std::vector<std::string> Printed(const std::string& prefix) {
    std::vector<std::string> found;
    // Each match is rendered as truncated x, top and text, so the expectations compare plain
    // strings.
    for (const RecordingSurface::TextRecord& t : Printer().Texts()) {
      if (t.text.rfind(prefix, 0) == 0) {
        found.push_back(std::to_string(static_cast<int>(t.x)) + "," +
                        std::to_string(static_cast<int>(t.top)) + " " + t.text);
      }
    }
    return found;
  }

  ScriptedDialogRunner scripted;
  FakePrinters printers;
};

TEST_F(Form1PrintColumnsTest, TheMultiColumnListPrintsTheChosenColumnsByMaskedId) {
  Form1& f = StartPrinting();
  // Dialog 2, the column choice, gets a reply naming B before A. Dialog 3, the printer dialog,
  // gets True. The posting question is answered No.
  scripted.Expect(2, "Select", "1p52|Select(B,A)").Expect(3, "", "True");
  ui.ExpectMessage(kPostingQuestionText, 36, "Posting Option", MsgAnswer::kNo);
  f.Click("PrintColumns", 1);
  EXPECT_EQ(f.Printing().SubstituteF, 7);
  EXPECT_EQ(f.Printing().Layout, (PrintLayout{95, 25, 50, 65, 6}));
  // Sorted by masked id, the rows print as row 2 (100000001), then row 3, then row 1, each 298
  // twips below the last (2438, 2736, 3034).
  EXPECT_EQ(Printed("****"), (std::vector<std::string>{"1860,2438 ****00001", "1860,2736 ****00002",
                                                       "1860,3034 ****00003"}));
  // Column B in the first block, A in the second; the class stays in the masked order.
  EXPECT_EQ(Printed("43"), (std::vector<std::string>{"3060,2438 43"}));
  // On the first line, row 2 prints its B (43) at x 3060 and its A (21) at x 4460. Row 1, on the
  // third line, gives 23 and 11 at the same x positions.
  EXPECT_EQ(Printed("21"), (std::vector<std::string>{"4460,2438 21"}));
  EXPECT_EQ(Printed("23"), (std::vector<std::string>{"3060,3034 23"}));
  EXPECT_EQ(Printed("11"), (std::vector<std::string>{"4460,3034 11"}));
  // Printing leaves the book in masked order, with row 1 now holding 100000001. In the cancelled
  // run below, row 1 stays 300000003.
  EXPECT_EQ(f.book.StudentInfo[1][Slot::StudentNumber], "100000001");
  EXPECT_EQ(Printer().Log().back(), "enddoc 1 pages");
}

TEST_F(Form1PrintColumnsTest, FormulaHeadersWithoutRoomForARowStopBeforeAnyPage) {
  Form1& f = StartPrinting();
  // A 600-character formula header on column B leaves no room for a row. The too-long message must
  // appear, and no page is started.
  f.book.ColHeaders[HeaderRow::Formula][2] = std::string(600, 'A');
  scripted.Expect(2, "Select", "1p52|Select(A,B)").Expect(3, "", "True");
  ui.ExpectMessage(kPostingQuestionText, 36, "Posting Option", MsgAnswer::kYes);
  ui.ExpectMessage(kFormulaHeadersTooLongText, 48, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("PrintColumns", 1);
  EXPECT_TRUE(Printer().Log().empty());
  EXPECT_EQ(Printer().DocumentsPrinted(), 0);
  // Busy must be off again after this early stop.
  EXPECT_FALSE(ui.Busy());
}

TEST_F(Form1PrintColumnsTest, CancellingTheMultiColumnListPrintsNothing) {
  Form1& f = StartPrinting();
  // CANCEL at the column choice ends the command without a posting question, since none is
  // expected for this click.
  scripted.Expect(2, "Select", "CANCEL");
  f.Click("PrintColumns", 1);
  scripted.Expect(2, "Select", "1p52|Select(A)").Expect(3, "", "False");
  ui.ExpectMessage(kPostingQuestionText, 36, "Posting Option", MsgAnswer::kNo);
  f.Click("PrintColumns", 1);
  EXPECT_TRUE(Printer().Log().empty());
  // A cancelled run leaves row 1 unsorted.
  EXPECT_EQ(f.book.StudentInfo[1][Slot::StudentNumber], "300000003");
}

TEST_F(Form1PrintColumnsTest, TheSummaryPagesPrintEachFlaggedStudentOnLetterPortrait) {
  Form1& f = StartPrinting();
  // Rows 1 and 3 get section "*01", and exactly those two (Last3 and Last2) get pages below.
  f.book.StudentInfo[1][Slot::Section] = "*01";
  f.book.StudentInfo[3][Slot::Section] = "*01";
  f.book.StudentNotes[3] = "Asked for an extension.";
  // Paper size 5 and orientation 2 are set first, so the checks below show that the command forces
  // size 1 and orientation 1.
  Printer().SetPaperSize(5);
  Printer().SetOrientation(2);
  ui.ExpectMessage(kSummaryWarningText, 1, kMessageBoxTitle, MsgAnswer::kOk);
  scripted.Expect(2, "Select", "1p52|Select(A,B)").Expect(3, "", "True");
  f.Click("PrintColumns", 9);
  EXPECT_TRUE(f.Printing().PrintFlaggedOnly);
  EXPECT_EQ(Printer().PaperSize(), 1);
  EXPECT_EQ(Printer().Orientation(), 1);
  // Each flagged student gets one page, in book order with row 1 before row 3, so both names print
  // at the same spot on their own page.
  EXPECT_EQ(Printed("Last"), (std::vector<std::string>{"1080,1194 Last3,  300000003",
                                                       "1080,1194 Last2,  200000002"}));
  // Only row 3 has a note, so the note prints once.
  EXPECT_EQ(Printed("Asked"), (std::vector<std::string>{"1080,3383 Asked for an extension."}));
  EXPECT_EQ(Printer().Log().back(), "enddoc 2 pages");
  EXPECT_FALSE(Printer().Font().italic);
}

TEST_F(Form1PrintColumnsTest, SummaryPagesWithoutAFlaggedStudentSaySoAndPrintNothing) {
  Form1& f = StartPrinting();
  ui.ExpectMessage(kSummaryWarningText, 1, kMessageBoxTitle, MsgAnswer::kOk);
  scripted.Expect(2, "Select", "1p52|Select(A)").Expect(3, "", "True");
  // With no student flagged, this message comes after the column choice and the printer dialog,
  // and no document is started.
  ui.ExpectMessage(kNoFlaggedStudentsText, 0, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("PrintColumns", 9);
  EXPECT_EQ(Printer().DocumentsPrinted(), 0);
}

TEST_F(Form1PrintColumnsTest, CancellingTheSummaryPagesAnywherePrintsNothing) {
  Form1& f = StartPrinting();
  f.book.StudentInfo[1][Slot::Section] = "*01";
  // Three exits are tried in turn: Cancel on the warning, CANCEL at the column choice, and False
  // from the printer dialog.
  ui.ExpectMessage(kSummaryWarningText, 1, kMessageBoxTitle, MsgAnswer::kCancel);
  f.Click("PrintColumns", 9);
  ui.ExpectMessage(kSummaryWarningText, 1, kMessageBoxTitle, MsgAnswer::kOk);
  scripted.Expect(2, "Select", "CANCEL");
  f.Click("PrintColumns", 9);
  ui.ExpectMessage(kSummaryWarningText, 1, kMessageBoxTitle, MsgAnswer::kOk);
  scripted.Expect(2, "Select", "1p52|Select(A)").Expect(3, "", "False");
  f.Click("PrintColumns", 9);
  EXPECT_TRUE(Printer().Log().empty());
}

TEST_F(Form1PrintColumnsTest, APrinterWithoutCourierStopsTheSummaryWithTheStopIcon) {
  Form1& f = StartPrinting();
  f.book.StudentInfo[1][Slot::Section] = "*01";
  // The printer offers only Arial, and the refusal comes after the printer dialog but before any
  // output.
  Printer().SetFonts({"Arial"});
  ui.ExpectMessage(kSummaryWarningText, 1, kMessageBoxTitle, MsgAnswer::kOk);
  scripted.Expect(2, "Select", "1p52|Select(A)").Expect(3, "", "True");
  ui.ExpectMessage(kNoCourierText, 16, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("PrintColumns", 9);
  EXPECT_TRUE(Printer().Log().empty());
}

}  // namespace
}  // namespace velmar
