// The masked posting list of a full class (2500 students) on the "PDF File" printer, written to
// a temporary file. The target is a second; the time is also given as a ratio to the floor, a
// one-page document with a single line timed in the same run.

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "qt/page_surface.h"
#include "velmar/model/gradebook.h"
#include "velmar/reports/posting_lists.h"
#include "velmar/reports/printer_font_check.h"

namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  QApplication app(argc, argv);
  using namespace velmar;
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/list.pdf").toStdString();
  auto book = std::make_unique<Gradebook>();
  book->NumStudents = kMaxStudents;
  for (int i = 1; i <= kMaxStudents; ++i) {
    book->StudentInfo[i][Slot::StudentNumber] = std::to_string(300000000 + i * 7);
    book->Grades[i][1] = std::to_string(i % 101);
  }
  QtPageSurface printer(kPdfPrinterName, [&] { return path; });
  const std::string font = PrinterFontCheck(printer);
  printer.SetFontName(font);
  printer.SetFontSize(10);

  auto start = std::chrono::steady_clock::now();
  printer.Print({"floor"});
  printer.EndDoc();
  const double floor = Milliseconds(std::chrono::steady_clock::now() - start);

  start = std::chrono::steady_clock::now();
  PrintLayout layout;
  DrawPostingList(printer, *book, PostingListRequest{1, true, 7, "2026/12/16"}, layout);
  printer.EndDoc();
  const double list = Milliseconds(std::chrono::steady_clock::now() - start);

  std::cout << "posting list of " << kMaxStudents << " students to PDF: " << list << " ms ("
            << list / floor << " x a one-line page of " << floor << " ms); target 1000 ms\n";
  return list <= 1000 ? 0 : 1;
}
