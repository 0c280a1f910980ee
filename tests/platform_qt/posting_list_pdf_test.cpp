// A masked posting list of 271 students on the "PDF File" printer, read back with pdfinfo and
// pdftotext: block 2's heading at (3048, 1194), page 2's only entry at (960, 1408), in twips
// from the printable corner (a 0.2-inch margin, 14.4 points).

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "platform/dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "platform/no_printers.h"

#include "platform_qt/pdf_words.h"
#include "qt/page_surface.h"
#include "qt_test_app.h"
#include "velmar/reports/posting_lists.h"
#include "velmar/reports/print_frame.h"
#include "velmar/reports/printer_font_check.h"

namespace velmar {
namespace {

TEST(PostingListPdfTest, TwoHundredSeventyOneStudentsMakeTwoLetterPages) {
  TestApp();
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/list.pdf").toStdString();
  QtPageSurface printer(kPdfPrinterName, [&] { return path; });
  ASSERT_NO_FATAL_FAILURE(PrepareCourier(printer));
  Gradebook book = PrintBook(271);
  PrintLayout layout;
  DrawPostingList(printer, book, PostingListRequest{1, true, 7, "2026/12/16"}, layout);
  printer.EndDoc();

  const std::string info = RunPdfTool("pdfinfo", {QString::fromStdString(path)});
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;

  const std::vector<PdfWord> page1 = PdfWords(path, 1);
  const std::vector<PdfWord> headings = WordsNamed(page1, "Student");
  ASSERT_EQ(headings.size(), 5u);
  EXPECT_NEAR(Twips(headings[1].xMin), 3048, 20);
  EXPECT_NEAR(Twips(headings[1].yMin), 1194, 20);
  ExpectOneWordAt(page1, "****00001", 960, 1408);

  const std::vector<PdfWord> page2 = PdfWords(path, 2);
  int entries = 0;
  for (const PdfWord& w : page2) {
    entries += w.text.rfind("****", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(entries, 1);
  ExpectOneWordAt(page2, "****00271", 960, 1408);
}

}  // namespace
}  // namespace velmar

namespace velmar {
namespace {

class NoDialogRunner : public DialogRunner {
 public:
  void ShowForm(int, std::string& tag) override { tag = "CANCEL"; }
};

// A folder nobody may write in, root included.
TEST(PostingListPdfTest, APdfThatCannotBeWrittenIsReportedAndLeavesNoFile) {
  TestApp();
  const std::string path = "/proc/velmar-list.pdf";
  ScriptedUi ui;
  NoDialogRunner dialogs;
  NoPrinters printers;
  PrintState state;
  PrintFrame frame(ui, dialogs, printers, state);
  QtPageSurface printer(kPdfPrinterName, [&] { return path; });
  ui.ExpectMessage(kUnexpectedPrintErrorText, 48, "Velmar System", MsgAnswer::kOk);
  frame.Run(printer, [](PageSurface& page) { page.Print({"one line"}); });
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(ui.Busy());
}

}  // namespace
}  // namespace velmar
