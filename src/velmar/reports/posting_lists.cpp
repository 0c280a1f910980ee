/*
 * Draws a single-column posting list: each student's id and grade for one column, in BlocksAcross
 * blocks of LinesPerPage rows. Blocks are filled top to bottom, then left to right, then page
 * after page. Students are taken in the book's current order, 1 to NumStudents, and PostingEntry
 * gives each row's text.
 */
#include "velmar/reports/posting_lists.h"

#include <stdexcept>

#include "common/conversions.h"
#include "common/text.h"
#include "platform/surface.h"
#include "velmar/model/gradebook.h"
#include "velmar/reports/page_head.h"
#include "velmar/reports/report_text.h"

namespace velmar {

namespace {

using namespace PrintMetrics;

// Rows, rules and the footer all step by this 240-twip pitch.
constexpr int kRowPitch = PrintLineHeight + 41;  // 240
constexpr int kTableTop = 1403;
constexpr int kHeadingTop = 6 * PrintLineHeight;  // 1194
constexpr int kEntryDrop = 5;                     // an entry sits below its rule

// The posting rows a page for the rows of the report kind.
int PostingRows(int linesPerPage) {
  // Each line count PrinterPaperCheck can set maps to its posting-row count; for example, 65 on
  // letter portrait gives 54. Any other count is used unchanged.
  switch (linesPerPage) {
    case 65:
      return 54;
    case 49:
      return 39;
    case 87:
      return 71;
    default:
      return linesPerPage;
  }
}

void PrintAt(PageSurface& printer, double x, double y, const std::string& text) {
  printer.CurrentX = x;
  printer.CurrentY = y;
  printer.Print({text});
}

}  // namespace

std::string PostingEntry(const Gradebook& book, int row, const PostingListRequest& request) {
  const auto& info = book.StudentInfo[row];
  const std::string& number = info[Slot::StudentNumber];
  std::string grade = book.Grades[row][request.useCol];
  if (request.substituteF == 6) {
    Fsubstitute(grade, ReportPerfect(book.ColHeaders[HeaderRow::Perfect][request.useCol]));
  }
  const std::string& status = info[Slot::Status];
  // The withdrawal status replaces the grade, including an "F" substituted just above.
  if (status == "WDF" || status == "WDN") {
    grade = status;
  }
  // For example, number 20231234567 masked gives "****34567", two blanks, then the grade.
  return (request.masked ? "****" + Right(number, 5) : number) + "  " + grade;
}

void DrawPostingList(PageSurface& printer, const Gradebook& book, const PostingListRequest& request,
                     PrintLayout& layout) {
  layout = PrinterPaperCheck("postit", printer.PaperSize(), printer.Orientation());
  layout.LinesPerPage = PostingRows(layout.LinesPerPage);
  // Block width is in columns; letter-portrait "postit" gives (95 - 8) / 5 = 17.4, just above the
  // 17-column minimum.
  const float width =
      static_cast<float>(layout.LineWidth - layout.LeftMargin) / layout.BlocksAcross;
  if (width < 17) {
    throw std::runtime_error("posting blocks too narrow");
  }
  // Block 1 starts at LeftMargin columns (960 twips for margin 8), and each later block starts
  // width columns further right.
  auto blockLeft = [&](int b) {
    return CInt(static_cast<float>(b - 1) * width * PrintCharWidth +
                static_cast<float>(PrintCharWidth * layout.LeftMargin));
  };
  const int col = request.useCol;
  const std::string heading = "Title: " + book.ColHeaders[HeaderRow::Title][col] + "  " +
                              "Perfect: " + book.ColHeaders[HeaderRow::Perfect][col] + "  " +
                              "Weight: " + book.ColHeaders[HeaderRow::Weight][col] + "  ";
  // The bottom rule on letter portrait is at 1403 + 54 x 240 = 14363 twips.
  const int bottom = kTableTop + layout.LinesPerPage * kRowPitch;
  const int tableLeft = PrintCharWidth * (layout.LeftMargin - 1);
  const int tableRight = PrintCharWidth * layout.LineWidth;
  // k is the next student; it carries across pages so each page continues where the last one
  // stopped.
  int k = 1;
  while (true) {
    printer.SetFontBold(true);
    PrintPageHead(printer, layout, layout.LeftMargin, request.date, book.Settings.CourseName);
    printer.Print({Tab{CentredColumn(layout.CentreCol, heading)}, heading, "\r\n"});
    for (int b = 1; b <= layout.BlocksAcross; ++b) {
      PrintAt(printer, blockLeft(b), kHeadingTop, "Student    Mark");
      printer.Line(blockLeft(b) - PrintCharWidth, kHeadingTop, blockLeft(b) - PrintCharWidth,
                   bottom);
    }
    printer.Line(tableRight, kHeadingTop, tableRight, bottom);
    printer.SetFontBold(false);
    // LinesPerPage + 1 rules bound LinesPerPage rows, and the last rule lies on bottom.
    for (int i = 1; i <= layout.LinesPerPage + 1; ++i) {
      const int y = kTableTop + (i - 1) * kRowPitch;
      printer.Line(tableLeft, y, tableRight, y);
    }
    PrintAt(printer, tableLeft, bottom + kRowPitch, request.masked ? kMaskedFooter : kFullIdFooter);
    for (int b = 1; b <= layout.BlocksAcross; ++b) {
      for (int r = 1; r <= layout.LinesPerPage; ++r) {
        // Returning here leaves the current page as the last one, without NewPage or EndDoc.
        if (k > book.NumStudents) {
          return;
        }
        PrintAt(printer, blockLeft(b), kTableTop + (r - 1) * kRowPitch + kEntryDrop,
                PostingEntry(book, k, request));
        ++k;
      }
    }
    // This check stops a page that ends exactly on the last student from starting an empty page.
    if (k > book.NumStudents) {
      return;
    }
    printer.NewPage();
  }
}

}  // namespace velmar
