// A posting list printed through a real CUPS queue: the printer dialog lists the queue before
// "PDF File", and the job's PDF holds the text where the recording surface puts it, offset by
// the page's margin. Qt lays the page out with the surface's own 0.2-inch margin even where the
// queue's imageable area is wider (18 points here).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/clock.h"
#include "cups/test_cups_server.h"
#include "platform/fake/scripted_ui.h"
#include "platform_qt/pdf_words.h"
#include "platform_qt/qt_test_app.h"
#include "qt/page_surface.h"
#include "velmar/reports/posting_lists.h"
#include "velmar/reports/printer_font_check.h"
#include "velmar/window/printer/form3.h"

namespace velmar {
namespace {

constexpr double kMarginPoints = 14.4;

double Twips(double points) {
  return (points - kMarginPoints) * 20;
}

TEST(CupsPrintTest, APostingListArrivesThroughTheQueue) {
  TestCupsServer server;
  if (!server.Problem().empty()) {
    GTEST_SKIP() << server.Problem();
  }
  ASSERT_TRUE(server.AddQueue("VelmarQueue"));
  // Before the first printing call of the process, which reads it once.
  ::setenv("CUPS_SERVER", server.Address().c_str(), 1);
  TestApp();

  std::string pdfFile;
  QtPrinters printers([&pdfFile] { return pdfFile; });
  ScriptedUi ui;
  FixedClock clock{2026, 12, 16, 14, 0, 0};
  Form3 dialog(Form3Services{ui, printers, clock, pdfFile});
  dialog.Form_Load();
  dialog.Form_Activate();
  const std::vector<std::string> listed = dialog.Ctl("Combo1").list;
  EXPECT_EQ(listed, (std::vector<std::string>{"VelmarQueue", "PDF File"}));
  dialog.SetListIndex(dialog.Ctl("Combo1"), 0);
  dialog.Command1_Click(0);
  ASSERT_EQ(dialog.tag, "True");

  PageSurface& printer = printers.Current();
  EXPECT_EQ(printer.DeviceName(), "VelmarQueue");
  ASSERT_NO_FATAL_FAILURE(PrepareCourier(printer));
  Gradebook book = PrintBook(271);
  PrintLayout layout;
  DrawPostingList(printer, book, PostingListRequest{1, true, 7, "2026/12/16"}, layout);
  printer.EndDoc();

  ASSERT_TRUE(server.WaitForJob());
  const std::string info = RunPdfTool("pdfinfo", {QString::fromStdString(server.OutputFile())});
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  const std::vector<PdfWord> page1 = PdfWords(server.OutputFile(), 1);
  const std::vector<PdfWord> headings = WordsNamed(page1, "Student");
  ASSERT_EQ(headings.size(), 5u);
  EXPECT_NEAR(Twips(headings[1].xMin), 3048, 20);
  EXPECT_NEAR(Twips(headings[1].yMin), 1194, 20);
  ExpectOneWordAt(PdfWords(server.OutputFile(), 2), "****00271", 960, 1408);
}

}  // namespace
}  // namespace velmar
