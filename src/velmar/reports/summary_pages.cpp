/*
 * Prints per-student summary pages. DrawSummaryPages prints each flagged student's summary line by
 * line, then the note, which GetChunk cuts into lines of at most kNoteLineLength characters. The
 * counter g tracks lines on the current page; within one student, only the note loop breaks pages.
 */
#include "velmar/reports/summary_pages.h"

#include <algorithm>

#include "common/text.h"
#include "platform/surface.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/student_flags.h"
#include "velmar/model/student_summary.h"
#include "velmar/reports/page_head.h"
#include "velmar/reports/posting_lists.h"

namespace velmar {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kTextColumn = 10;
constexpr int kFooterColumn = 8;
constexpr int kDateColumn = 8;
// Lines counted on a page before the note goes on to the next one.
constexpr int kLinesBeforeBreak = 43;

}  // namespace

std::string GetChunk(std::string& arg, int maxlength) {
  maxlength = std::max(maxlength, 1);  // every call takes at least one character
  // InStr gives a 1-based position and 0 when the text is absent. With "abc\r\ndef", p is 4, so
  // "abc\r\n" is returned and "def" remains.
  const long p = InStr(arg, kCrLf);
  if (p > 0 && p <= maxlength) {
    std::string line = Left(arg, p + 1);
    arg = Mid(arg, p + 2);
    return line;
  }
  if (maxlength >= static_cast<long>(arg.size())) {
    std::string line = arg + kCrLf;
    arg.clear();
    return line;
  }
  const std::string head = Left(arg, maxlength);
  const long b = InStrRev(head, " ");
  // Example: maxlength 10 on "hello world again" finds the last blank of "hello worl" at 6, so
  // "hello \r\n" is returned and "world again" remains.
  if (b > 0) {
    arg = Mid(arg, b + 1);
    return Left(head, b) + kCrLf;
  }
  arg = Mid(arg, maxlength + 1);
  return head + kCrLf;
}

int DrawSummaryPages(PageSurface& printer, const Gradebook& book, const std::vector<int>& columns,
                     const PrintLayout& layout, const std::string& date) {
  int printed = 0;
  int g = 3;
  for (int k = 1; k <= book.NumStudents; ++k) {
    if (!IsFlagged(book, k)) {
      continue;
    }
    // Each student after the first starts a new page, where the counter restarts at 2 rather than
    // 3.
    if (printed > 0) {
      printer.NewPage();
      g = 2;
    }
    printer.SetFontItalic(false);
    PrintPageHead(printer, layout, kDateColumn, date, book.Settings.CourseName);
    std::string summary;
    FormatSummary(summary, book, k, false, columns);
    // Each line of the summary, with its CR LF, is one print list: an empty line follows it.
    for (long end = InStr(summary, kCrLf); end > 0; end = InStr(summary, kCrLf)) {
      printer.Print({Tab{kTextColumn}, Left(summary, end + 1)});
      summary = Mid(summary, end + 2);
      ++g;
    }
    printer.Print({kCrLf, Tab{kTextColumn}, kInstructorCommentsLabel, kCrLf});
    printer.SetFontItalic(true);
    std::string note = book.StudentNotes[k];
    while (!note.empty()) {
      printer.Print({Tab{kTextColumn}, GetChunk(note, kNoteLineLength)}, PrintEnd::Keep);
      // Summary lines count toward the limit too, so a long summary leaves fewer note lines on the
      // student's first page.
      if (++g > kLinesBeforeBreak) {
        printer.NewPage();
        printer.SetFontItalic(false);
        printer.Print({kCrLf, Tab{kDateColumn}, date, Tab{layout.LineWidth - 2}, printer.Page()});
        printer.Print({kCrLf});
        printer.SetFontItalic(true);
        g = 2;
      }
    }
    printer.Print({Tab{kFooterColumn}, kFullIdFooter});
    ++printed;
  }
  return printed;
}

}  // namespace velmar
