#pragma once

// The words of a PDF page as pdftotext -bbox places them, and a book of n students for the
// printed lists.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qt/page_surface.h"
#include "velmar/model/gradebook.h"
#include "velmar/reports/printer_font_check.h"

namespace velmar {

struct PdfWord {
  std::string text;
  double xMin = 0;  // points from the page's left edge
  double yMin = 0;  // points from the page's top edge
};

inline std::string RunPdfTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(-1);
  return p.readAllStandardOutput().toStdString();
}

inline std::vector<PdfWord> PdfWords(const std::string& path, int page) {
  const std::string boxes =
      RunPdfTool("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page),
                               QString::fromStdString(path), "-"});
  std::vector<PdfWord> words;
  size_t at = 0;
  while ((at = boxes.find("<word ", at)) != std::string::npos) {
    const size_t end = boxes.find("</word>", at);
    const std::string tag = boxes.substr(at, end - at);
    auto attribute = [&](const char* name) {
      const size_t a = tag.find(std::string(name) + "=\"");
      return std::stod(tag.substr(a + std::string(name).size() + 2));
    };
    PdfWord word;
    word.text = tag.substr(tag.find('>') + 1);
    word.xMin = attribute("xMin");
    word.yMin = attribute("yMin");
    words.push_back(word);
    at = end;
  }
  return words;
}

// The words equal to `text`, in reading order.
inline std::vector<PdfWord> WordsNamed(const std::vector<PdfWord>& words, const std::string& text) {
  std::vector<PdfWord> found;
  for (const PdfWord& w : words) {
    if (w.text == text) {
      found.push_back(w);
    }
  }
  return found;
}

// The PDF printer keeps a margin of 0.2 in (14.4 points); the surface's twips start inside it.
constexpr double kMarginPoints = 14.4;

inline double Twips(double points) {
  return (points - kMarginPoints) * 20;
}

// Checks that `words` hold `text` once, its top left corner within 20 twips of x, y.
inline void ExpectOneWordAt(const std::vector<PdfWord>& words, const std::string& text, double x,
                            double y) {
  const std::vector<PdfWord> found = WordsNamed(words, text);
  ASSERT_EQ(found.size(), 1u) << text;
  EXPECT_NEAR(Twips(found[0].xMin), x, 20) << text;
  EXPECT_NEAR(Twips(found[0].yMin), y, 20) << text;
}

// Courier 10, as the printed reports check for before they start.
inline void PrepareCourier(PageSurface& printer) {
  const std::string font = PrinterFontCheck(printer);
  ASSERT_FALSE(font.empty());
  printer.SetFontName(font);
  printer.SetFontSize(10);
}

// n students numbered 200000001 upwards, column A the row number modulo 100.
inline Gradebook PrintBook(int n) {
  Gradebook book;
  book.NumStudents = n;
  for (int i = 1; i <= n; ++i) {
    book.StudentInfo[i][Slot::StudentNumber] = std::to_string(200000000 + i);
    book.Grades[i][1] = std::to_string(i % 100);
  }
  book.ColHeaders[HeaderRow::Title][1] = "Midterm";
  return book;
}

}  // namespace velmar
