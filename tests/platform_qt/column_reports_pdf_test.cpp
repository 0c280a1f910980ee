// The multi-column posting list and the summary pages on the "PDF File" printer, read back with
// pdfinfo, pdffonts and pdftotext, in twips from the printable corner (a 0.2-inch margin).

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform_qt/pdf_words.h"
#include "qt/page_surface.h"
#include "qt_test_app.h"
#include "velmar/reports/multi_column_table.h"
#include "velmar/reports/printer_font_check.h"
#include "velmar/reports/summary_pages.h"

namespace velmar {
namespace {

// Prints a three-column posting list and reads the PDF back, checking the page count, paper size,
// where chosen words land and how many grades reach the second page.
TEST(ColumnReportsPdfTest, ThreeColumnsOfFortyFiveStudentsOnLetterPortrait) {
  TestApp();
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/columns.pdf").toStdString();
  // The PDF printer writes to the file the callback names.
  QtPageSurface printer(kPdfPrinterName, [&] { return path; });
  PrepareCourier(printer);
  Gradebook book = PrintBook(45);
  for (int i = 1; i <= 45; ++i) {
    // Columns 2 and 3 get the same grade for every student, so its count on a page tells how many
    // students that page shows in both columns.
    book.Grades[i][2] = book.Grades[i][3] = "77";
  }
  PrintLayout layout = PrinterPaperCheck("regular", printer.PaperSize(), printer.Orientation());
  // A smaller left margin and three more blocks across than the paper check gives make room for
  // the extra columns.
  layout.LeftMargin = 25;
  layout.BlocksAcross += 3;
  const MultiColumnGeometry geo = MultiColumnTableGeometry(layout, 7);
  DrawMultiColumnTable(printer, book, {{1, 2, 3}, 7, "2026/12/16"}, MaskedStudentPart(book), geo,
                       layout);
  printer.EndDoc();

  const std::string info = RunPdfTool("pdfinfo", {QString::fromStdString(path)});
  // pdfinfo pads its fields, so the whole padded line is searched for.
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
  const std::vector<PdfWord> page1 = PdfWords(path, 1);
  // Positions are given in twips from the printable corner.
  ExpectOneWordAt(page1, "Sec", 780, 2090);
  ExpectOneWordAt(page1, "****00001", 1860, 2438);
  ExpectOneWordAt(page1, "....if", 720, 14606);
  const std::vector<PdfWord> page2 = PdfWords(path, 2);
  // 45 students with 40 on the first page leave 5 students on the second, each with a grade in two
  // columns: 10 words.
  EXPECT_EQ(WordsNamed(page2, "77").size(), 10u) << "students 41 to 45 in columns B and C";
}

TEST(ColumnReportsPdfTest, TheSummaryPagesOfTwoFlaggedStudentsWithANoteInItalics) {
  TestApp();
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/summary.pdf").toStdString();
  QtPageSurface printer(kPdfPrinterName, [&] { return path; });
  PrepareCourier(printer);
  Gradebook book = PrintBook(6);
  // A section starting with "*" marks these two students.
  book.StudentInfo[2][Slot::Section] = "*01";
  book.StudentInfo[5][Slot::Section] = "*02";
  book.StudentNotes[5] = "Missed the midterm with a note from the clinic.";
  // Two pages are expected, one for each marked student.
  EXPECT_EQ(DrawSummaryPages(printer, book, {1}, PrintLayout{95, 8, 50, 65, 3}, "2026/12/16"), 2);
  printer.EndDoc();

  const std::string info = RunPdfTool("pdfinfo", {QString::fromStdString(path)});
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  const std::string fonts = RunPdfTool("pdffonts", {QString::fromStdString(path)});
  // The note is printed in an italic font, which pdffonts reports.
  EXPECT_NE(fonts.find("Italic"), std::string::npos) << fonts;
  for (int page = 1; page <= 2; ++page) {
    const std::vector<PdfWord> words = PdfWords(path, page);
    // "Instructor Comments:", then the footer's "for Instructor Use Only".
    const std::vector<PdfWord> label = WordsNamed(words, "Instructor");
    ASSERT_EQ(label.size(), 2u);
    // The first "Instructor" on each page starts near 1080 twips, within 20.
    EXPECT_NEAR(Twips(label[0].xMin), 1080, 20);
  }
  // Only the second page, for student 5, carries the note.
  EXPECT_EQ(WordsNamed(PdfWords(path, 2), "clinic.").size(), 1u);
  // The first page shows the student number expected for student 2.
  EXPECT_EQ(WordsNamed(PdfWords(path, 1), "200000002").size(), 1u);
}

}  // namespace
}  // namespace velmar
