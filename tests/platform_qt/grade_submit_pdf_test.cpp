// A grade submission of 90 students on the "PDF File" printer, read back with pdfinfo and
// pdftotext: "Page 001" at (10380, 299), the first student number at (960, 1637) and the 44th
// at (6240, 1637), in twips from the printable corner (a 0.2-inch margin, 14.4 points).

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "platform_qt/pdf_words.h"
#include "qt/page_surface.h"
#include "qt_test_app.h"
#include "velmar/exchange/registrar/grade_submit_page.h"
#include "velmar/reports/printer_font_check.h"

namespace velmar {
namespace {

TEST(GradeSubmitPdfTest, NinetyStudentsMakeTwoLetterPagesWithTheWordsInPlace) {
  TestApp();
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/submit.pdf").toStdString();
  QtPageSurface printer(kPdfPrinterName, [&] { return path; });
  ASSERT_NO_FATAL_FAILURE(PrepareCourier(printer));
  printer.SetPaperSize(1);
  printer.SetOrientation(1);
  Gradebook book;
  book.NumStudents = 90;
  book.Settings.RegistrarCode = "09 A MATH 1010 001 2026";
  for (int i = 1; i <= 90; ++i) {
    book.StudentInfo[i][Slot::StudentNumber] = std::to_string(300000000 + i);
    book.StudentInfo[i][Slot::LastName] = "Name" + std::to_string(i);
    book.StudentInfo[i][Slot::Section] = "A01";
    book.Grades[i][1] = "75";
  }
  const GradeReport report =
      DrawGradeSubmitPages(printer, book, {kSubmission, 1, 0, "2026/12/16 09:00:00"});
  EXPECT_EQ(report.counts.total, 90);
  printer.EndDoc();

  const std::string info = RunPdfTool("pdfinfo", {QString::fromStdString(path)});
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
  const std::vector<PdfWord> page1 = PdfWords(path, 1);
  ExpectOneWordAt(page1, "Page", 10380, 299);
  ExpectOneWordAt(page1, "300000001", 960, 1637);
  ExpectOneWordAt(page1, "300000044", 6240, 1637);
  const std::vector<PdfWord> page2 = PdfWords(path, 2);
  EXPECT_EQ(WordsNamed(page2, "002").size(), 1u);
  EXPECT_EQ(WordsNamed(page2, "300000090").size(), 1u);
}

}  // namespace
}  // namespace velmar
