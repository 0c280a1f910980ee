// The column report with names and the statistics pages on the "PDF File" printer, read back
// with pdfinfo, pdftotext and pdftoppm, in twips from the printable corner (a 0.2-inch margin,
// 14.4 points). Letter landscape with names: 29 rows, the bottom rule at 2388 + 29 x 298 = 11030
// and the footer one row below it, at 11328.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "platform_qt/pdf_words.h"
#include "qt/page_surface.h"
#include "qt_test_app.h"
#include "velmar/calc/formula_request/column_list.h"
#include "velmar/reports/column_reports.h"
#include "velmar/reports/multi_column_geometry.h"
#include "velmar/reports/print_state.h"
#include "velmar/reports/printer_font_check.h"
#include "velmar/reports/statistics_pages.h"

namespace velmar {
namespace {

TEST(InstructorReportsPdfTest, AColumnReportWithNamesOnLetterLandscape) {
  TestApp();
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/report.pdf").toStdString();
  QtPageSurface printer(kPdfPrinterName, [&] { return path; });
  // Orientation 2 is landscape; pdfinfo must report 792 x 612.
  printer.SetOrientation(2);
  PrepareCourier(printer);
  Gradebook book = PrintBook(30);
  for (int i = 1; i <= 30; ++i) {
    book.StudentInfo[i][Slot::LastName] = "Student";
    book.StudentInfo[i][Slot::GivenName] = "Number" + std::to_string(i);
  }
  // The layout uses paper 1 and orientation 2, the same values the printer was given.
  PrintLayout layout = PrinterPaperCheck("regular", 1, 2);
  const MultiColumnGeometry geo = MultiColumnTableGeometry(layout, 7);
  // With 29 rows a page, 30 students run onto a second page, so the test expects 2 pages.
  ASSERT_EQ(geo.v, 29);
  const MultiColumnStudentPart part = InstructorStudentPart(
      book, true, false, [](int index) { return index == 2 ? "Registrar Code: X" : "Class"; });
  DrawMultiColumnTable(printer, book, {{1}, 7, "2026/12/16"}, part, geo, layout);
  printer.EndDoc();

  const std::string info = RunPdfTool("pdfinfo", {QString::fromStdString(path)});
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("792 x 612 pts (letter)"), std::string::npos) << info;
  const std::vector<PdfWord> words = PdfWords(path, 1);
  ExpectOneWordAt(words, "....Do", 720, 11328);
  ExpectOneWordAt(words, "Enrl", 5100, 1194);
}

// Ten students and columns 1 and 2 on portrait letter give one statistics block per column, side
// by side.
TEST(InstructorReportsPdfTest, StatisticsPagesOfTwoColumnsWithTheirChartFrames) {
  TestApp();
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/stats.pdf").toStdString();
  QtPageSurface printer(kPdfPrinterName, [&] { return path; });
  PrepareCourier(printer);
  Gradebook book = PrintBook(10);
  PrintState state;
  state.Layout = PrinterPaperCheck("stats", 1, 1);
  PrintStatistics(printer, book, *ColumnList::Of({1, 2}), state, "2026/12/16");
  printer.EndDoc();

  const std::vector<PdfWord> means = WordsNamed(PdfWords(path, 1), "Mean:");
  ASSERT_EQ(means.size(), 2u);
  // The tolerance of 20 twips is one point.
  EXPECT_NEAR(Twips(means[0].xMin), 960, 20);
  EXPECT_NEAR(Twips(means[0].yMin), 2091, 20);
  EXPECT_NEAR(Twips(means[1].xMin), 6180, 20);

  // Page 1 at 150 dpi: every point of the bar and frequency frames has a dark pixel beside it.
  RunPdfTool("pdftoppm", {"-r", "150", "-png", "-f", "1", "-l", "1", "-singlefile",
                          QString::fromStdString(path), dir.path() + "/page"});
  const QImage page(dir.path() + "/page.png");
  ASSERT_FALSE(page.isNull());
  // Converts twips from the printable corner to pixels at 150 dpi. With the 14.4-point margin, 960
  // twips is 48 + 14.4 = 62.4 points, which is 130 pixels.
  auto pixel = [](double twips) {
    return static_cast<int>(std::lround((kMarginPoints + twips / 20) * 150 / 72));
  };
  // Looks at a 3 x 3 block around the point, so a rule that rounds one pixel off still counts as
  // present.
  auto darkNear = [&](int x, int y) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (qGray(page.pixel(x + dx, y + dy)) < 128) {
          return true;
        }
      }
    }
    return false;
  };
  // Samples every 50 twips along a 3500 by 2000 twip rectangle: first the top and bottom edges,
  // then the left and right.
  auto framed = [&](int left, int top) {
    for (int t = 0; t <= 3500; t += 50) {
      if (!darkNear(pixel(left + t), pixel(top)) || !darkNear(pixel(left + t), pixel(top + 2000))) {
        return false;
      }
    }
    for (int t = 0; t <= 2000; t += 50) {
      if (!darkNear(pixel(left), pixel(top + t)) || !darkNear(pixel(left + 3500), pixel(top + t))) {
        return false;
      }
    }
    return true;
  };
  // Each column has a bar chart frame at 4577 and a frequency frame at 9353. The unframed pie
  // between them, at 6965, shows that framed does not pass on any spot.
  for (int left : {960, 6180}) {
    EXPECT_TRUE(framed(left, 4577)) << left;
    EXPECT_TRUE(framed(left, 9353)) << left;
    EXPECT_FALSE(framed(left, 6965)) << left;  // the pie has no frame
  }
}

}  // namespace
}  // namespace velmar
