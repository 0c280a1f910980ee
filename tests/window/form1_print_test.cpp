// File > Print on the main window: the recalculation check and a posting list through the
// column choice, the posting question and the printer dialog.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/fake/fake_printers.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/model/message_box.h"
#include "velmar/reports/print_frame.h"
#include "velmar/window/form1/main_commands.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

// Unlike the column fixture, StartPrinting here leaves the book as the window created it, and each
// test fills only what it needs.
class Form1PrintTest : public Form1Test {
 protected:
  Form1& StartPrinting() {
    StartWith(Services(scripted, &printers));
    return *form_;
  }

  ScriptedDialogRunner scripted;
  FakePrinters printers;
};

TEST_F(Form1PrintTest, ThePrintMenuOffersThePostingListsAndTheSummaryPages) {
  Form1& f = StartPrinting();
  EXPECT_EQ(f.Menu("PrintColumns", 0).caption, "Post-it Single Column Compressed (masked ids)");
  EXPECT_EQ(f.Menu("PrintColumns", 1).caption, "Post-it Multiple Columns (masked ids)");
  EXPECT_EQ(f.Menu("PrintColumns", 2).caption, "Single Column Compressed");
  EXPECT_EQ(f.Menu("PrintColumns", 9).caption,
            "Grade Summary and Comments Flagged Students Only...");
}

TEST_F(Form1PrintTest, EveryEntryRefusesWhileCalculateIsRecommended) {
  Form1& f = StartPrinting();
  f.book.Settings.CalculateRecommended = true;
  // Each of these entries refuses with the calculation warning while CalculateRecommended is set,
  // before any dialog opens.
  for (int entry : {0, 2, 5, 6, 9}) {
    ui.ExpectMessage(kCalcWarningText, MsgStyle::kInformation, kMessageBoxTitle, MsgAnswer::kOk);
    f.Commands().PrintColumns_Click(entry);
  }
  EXPECT_TRUE(scripted.ShownForms().empty());
}

TEST_F(Form1PrintTest, TheStatisticsEntriesPassAfterAFlaggedOrFortyPercentRun) {
  Form1& f = StartPrinting();
  f.book.Settings.CalculateRecommended = true;
  // Either a flagged-only run or a forty-percent statistics run lets entries 5 and 6 reach the
  // column choice, which is answered CANCEL. Entry 0 still refuses. Both flag combinations are
  // tried.
  for (bool flagged : {true, false}) {
    f.book.FlaggedOnlyStatsDone = flagged;
    f.book.Substitute40StatsDone = !flagged;
    scripted.Expect(2, "Select", "CANCEL").Expect(2, "Select", "CANCEL");
    f.Commands().PrintColumns_Click(5);
    f.Commands().PrintColumns_Click(6);
    ui.ExpectMessage(kCalcWarningText, MsgStyle::kInformation, kMessageBoxTitle, MsgAnswer::kOk);
    f.Commands().PrintColumns_Click(0);
    ui.VerifyAndClear();
  }
}

TEST_F(Form1PrintTest, TheMaskedListPrintsEqualMaskedIdsSideBySide) {
  Form1& f = StartPrinting();
  f.book.NumStudents = 3;
  // Rows 1 and 3 share the masked id ****56789. Row 2 has the lowest number and prints first,
  // followed by the two equal ids.
  const char* numbers[] = {"", "111156789", "100000001", "222256789"};
  const char* grades[] = {"", "30", "45", "10"};
  for (int i = 1; i <= 3; ++i) {
    f.book.StudentInfo[i][Slot::StudentNumber] = numbers[i];
    f.book.Grades[i][2] = grades[i];
  }
  f.book.ColInUse[2] = kColumnInUse;
  // Entry 0 opens its column choice as SSelect rather than Select, and the posting question is
  // answered Yes here.
  scripted.Expect(2, "SSelect", "2p52|Select(B)").Expect(3, "", "True");
  ui.ExpectMessage(kPostingQuestionText, 36, "Posting Option", MsgAnswer::kYes);
  f.Click("PrintColumns", 0);

  // After the Yes answer, SubstituteF is 6. Each entry prints at x 960, 240 twips below the one
  // before.
  EXPECT_EQ(f.Printing().SubstituteF, 6);
  std::vector<std::string> entries;
  for (const RecordingSurface::TextRecord& t : printers.Recorder("Recorder").Texts()) {
    if (t.text.rfind("****", 0) == 0) {
      entries.push_back(std::to_string(static_cast<int>(t.x)) + "," +
                        std::to_string(static_cast<int>(t.top)) + " " + t.text);
    }
  }
  EXPECT_EQ(entries, (std::vector<std::string>{"960,1408 ****00001  F", "960,1648 ****56789  F",
                                               "960,1888 ****56789  F"}));
  EXPECT_EQ(printers.Recorder("Recorder").Log().back(), "enddoc 1 pages");
  // The book is left sorted by student number after printing.
  EXPECT_EQ(f.book.StudentInfo[1][Slot::StudentNumber], "100000001");
}

TEST_F(Form1PrintTest, TheStatisticsOnlyReportAsksNoPostingQuestion) {
  Form1& f = StartPrinting();
  EXPECT_EQ(f.Menu("PrintColumns", 5).caption, "Column Statistics Only...");
  f.book.ColHeaders[HeaderRow::Title][3] = "Exam";
  scripted.Expect(2, "Select", "1p52|Select(A,C)").Expect(3, "", "True");
  f.Click("PrintColumns", 5);  // the scripted Ui fails on any prompt

  RecordingSurface& printer = printers.Recorder("Recorder");
  std::vector<std::string> titles;
  for (const RecordingSurface::TextRecord& t : printer.Texts()) {
    if (t.text.rfind("Title:", 0) == 0) {
      titles.push_back(std::to_string(static_cast<int>(t.x)) + " " + t.text);
    }
  }
  // Column A keeps its default title, TitleA. Column C, set to Exam, prints further right at x
  // 6180.
  EXPECT_EQ(titles, (std::vector<std::string>{"960 Title:    TitleA", "6180 Title:    Exam"}));
  EXPECT_EQ(printer.Log().back(), "enddoc 1 pages");
  // This layout differs from the {95, 25, 50, 65, 6} that the multi-column list leaves behind.
  EXPECT_EQ(f.Printing().Layout, (PrintLayout{95, 8, 50, 65, 2}));
  EXPECT_FALSE(f.Printing().PrintStatsOnly);
  EXPECT_FALSE(f.Printing().GraphOnPrinter);
  EXPECT_EQ(f.Printing().SubstituteF, 0);
}

TEST_F(Form1PrintTest, TheStatisticsFileEntryWritesTheChosenFile) {
  Form1& f = StartPrinting();
  EXPECT_EQ(f.Menu("PrintColumns", 6).caption, "Column Statistics Only into HTML file...");
  const std::string path = ::testing::TempDir() + "Form1 Stats.html";
  // Removing the file first keeps a leftover from an earlier run from satisfying the check below.
  std::remove(path.c_str());
  scripted.Expect(2, "Select", "2p52|Select(B)");
  // The save dialog returns the temporary path, and the confirmation message must name that same
  // path.
  ui.ExpectSaveFile("", path).ExpectMessage(
      "Requested Column Statistics written in table format as HTML\r\n\r\n" + path, 64, "velmar",
      MsgAnswer::kOk);
  f.Click("PrintColumns", 6);
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("<tr><td align=center><b>TitleB</b></tr>\r\n"), std::string::npos);
  EXPECT_EQ(f.Printing().OmitStats, 7);
  std::remove(path.c_str());
}

// Entry 2 also uses SSelect. Both the CANCEL exit and the False exit must leave the recorder
// empty.
TEST_F(Form1PrintTest, CancellingTheColumnChoiceOrThePrinterDialogPrintsNothing) {
  Form1& f = StartPrinting();
  scripted.Expect(2, "SSelect", "CANCEL");
  f.Commands().PrintColumns_Click(2);
  scripted.Expect(2, "SSelect", "1p52|Select(A)").Expect(3, "", "False");
  ui.ExpectMessage(kPostingQuestionText, 36, "Posting Option", MsgAnswer::kNo);
  f.Commands().PrintColumns_Click(2);
  EXPECT_TRUE(printers.Recorder("Recorder").Log().empty());
}

}  // namespace
}  // namespace velmar
