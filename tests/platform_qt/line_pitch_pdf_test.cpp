// Printed lines on real PDF pages are 199 twips apart in Courier 10, as the reports lay them
// out: the page heads and the summary text stand where the layouts place them, and a third
// formula line of a column report stays above the table's first row rule.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform_qt/pdf_words.h"
#include "qt/page_surface.h"
#include "qt_test_app.h"
#include "velmar/reports/multi_column_table.h"
#include "velmar/reports/posting_lists.h"
#include "velmar/reports/summary_pages.h"

namespace velmar {
namespace {

TEST(LinePitchPdfTest, APostingListsHeadTakesSixLinesOf199Twips) {
  TestApp();
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/list.pdf").toStdString();
  QtPageSurface printer(kPdfPrinterName, [&] { return path; });
  ASSERT_NO_FATAL_FAILURE(PrepareCourier(printer));
  Gradebook book = PrintBook(3);
  book.Settings.CourseName = "Pitch";
  PrintLayout layout;
  DrawPostingList(printer, book, PostingListRequest{1, true, 7, "2026/12/16"}, layout);
  printer.EndDoc();

  const std::vector<PdfWord> words = PdfWords(path, 1);
  // An empty line, the date line, the course title, an empty line, the column's line.
  ExpectOneWordAt(words, "2026/12/16", 840, 199);
  ExpectOneWordAt(words, "Pitch", 5640, 398);
  const std::vector<PdfWord> title = WordsNamed(words, "Midterm");
  ASSERT_EQ(title.size(), 1u);
  EXPECT_NEAR(Twips(title[0].yMin), 796, 20);
  ExpectOneWordAt(words, "****00001", 960, 1408);
}

TEST(LinePitchPdfTest, TheSummaryLinesFollowTheHeadAt199TwipsALine) {
  TestApp();
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/summary.pdf").toStdString();
  QtPageSurface printer(kPdfPrinterName, [&] { return path; });
  ASSERT_NO_FATAL_FAILURE(PrepareCourier(printer));
  Gradebook book = PrintBook(1);
  book.Settings.CourseName = "Pitch";
  book.StudentInfo[1][Slot::Section] = "*01";
  book.StudentInfo[1][Slot::LastName] = "Quill";
  ASSERT_EQ(DrawSummaryPages(printer, book, {1}, PrintLayout{95, 8, 50, 65, 3}, "2026/12/16"), 1);
  printer.EndDoc();

  const std::vector<PdfWord> words = PdfWords(path, 1);
  ExpectOneWordAt(words, "2026/12/16", 840, 199);
  ExpectOneWordAt(words, "Pitch", 5640, 398);
  // The summary, at column 10 after the head's empty line, begins with an empty line of its
  // own, and each of its lines is followed by an empty one.
  ExpectOneWordAt(words, "Quill,", 1080, 1194);
  const std::vector<PdfWord> comments = WordsNamed(words, "Comments:");
  ASSERT_EQ(comments.size(), 1u);
  // Line 6 the name, two empty lines of the summary's head (8, 10), line 12 the marks, then
  // an empty line and on line 15 the label.
  ExpectOneWordAt(words, "Midterm:1", 1080, 12 * 199);
  EXPECT_NEAR(Twips(comments[0].yMin), 15 * 199, 20);
}

// The darkest pixel of the rows [fromTwips, toTwips) and columns [leftTwips, rightTwips) of a
// page rendered at 720 dpi (two twips a pixel), 0 black to 255 white.
int DarkestIn(const std::string& pdf, const QString& png, int leftTwips, int rightTwips,
              int fromTwips, int toTwips) {
  const int margin = 288;  // 0.2 inch in twips
  const int x = (leftTwips + margin) / 2;
  const int y = (fromTwips + margin) / 2;
  const int w = (rightTwips - leftTwips) / 2;
  const int h = (toTwips - fromTwips) / 2;
  RunPdfTool("pdftoppm", {"-r", "720", "-gray", "-png", "-singlefile", "-f", "1", "-l", "1", "-x",
                          QString::number(x), "-y", QString::number(y), "-W", QString::number(w),
                          "-H", QString::number(h), QString::fromStdString(pdf), png});
  QImage image(png + ".png");
  EXPECT_FALSE(image.isNull()) << "pdftoppm wrote no picture";
  int darkest = 255;
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      darkest = std::min(darkest, qGray(image.pixel(column, row)));
    }
  }
  return darkest;
}

TEST(LinePitchPdfTest, AThirdFormulaLineStaysAboveTheFirstRowRule) {
  TestApp();
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/columns.pdf").toStdString();
  QtPageSurface printer(kPdfPrinterName, [&] { return path; });
  ASSERT_NO_FATAL_FAILURE(PrepareCourier(printer));
  Gradebook book = PrintBook(2);
  PrintLayout layout = PrinterPaperCheck("regular", printer.PaperSize(), printer.Orientation());
  layout.LeftMargin = 25;
  layout.BlocksAcross += 3;
  const MultiColumnGeometry geo = MultiColumnTableGeometry(layout, 7);
  ASSERT_EQ(geo.t, 2388);
  // Pieces of e characters; the third is all brackets and descenders.
  const std::string third(static_cast<std::size_t>(geo.e), 'p');
  book.ColHeaders[HeaderRow::Formula][1] = std::string(static_cast<std::size_t>(geo.e), 'A') +
                                           std::string(static_cast<std::size_t>(geo.e), 'B') + "(" +
                                           third.substr(1);
  DrawMultiColumnTable(printer, book, {{1}, 7, "2026/12/16"}, MaskedStudentPart(book), geo, layout);
  printer.EndDoc();

  const std::vector<PdfWord> words = PdfWords(path, 1);
  const std::vector<PdfWord> pieces = WordsNamed(words, "(" + third.substr(1));
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_NEAR(Twips(pieces[0].yMin), 1791 + 2 * 199, 20);
  // Just above the rule (2388, one 600-dpi dot) the brackets and descenders have ended.
  const int left = geo.HeaderX(0);
  const int right = left + geo.e * 120;
  EXPECT_GT(DarkestIn(path, dir.path() + "/above", left, right, 2382, 2388), 200)
      << "the third formula line runs into the first row rule";
  // The rows of the formula piece itself are inked: the picture is of the right place.
  EXPECT_LT(DarkestIn(path, dir.path() + "/piece", left, right, 2200, 2380), 100);
}

}  // namespace
}  // namespace velmar
