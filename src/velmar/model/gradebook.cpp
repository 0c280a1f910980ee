/*
 * Resets and erases the in-memory gradebook's headers, statistics, student rows and window
 * captions, reaching the window only through GradebookWindow. Default header texts mark an unused
 * column: DefaultHeaders writes them, and HeadersInUse compares each column against the same
 * texts. EraseColumn and EmptyData set the empty mark directly. Column and row indexes run from 1,
 * and out-of-range ones throw std::out_of_range.
 */
#include "velmar/model/gradebook.h"

#include <stdexcept>

#include "common/scope_exit.h"
#include "velmar/model/column_letters.h"
#include "velmar/model/gradebook_window.h"

namespace velmar {

namespace {

void CheckColumn(int column) {
  if (column < 1 || column > kNumColumns) {
    throw std::out_of_range("grade column out of range");
  }
}

void DefaultHeaders(Gradebook& book, int column) {
  // Column 27 gets "TitleAA", the same text HeadersInUse tests for.
  book.ColHeaders[HeaderRow::Title][column] = "Title" + NumberToLetter(column);
  book.ColHeaders[HeaderRow::Perfect][column] = "perfect";
  book.ColHeaders[HeaderRow::Weight][column] = "weight";
  book.ColHeaders[HeaderRow::Formula][column] = "formula";
}

void ClearColumnStatistics(Gradebook& book, int column) {
  for (int k = 1; k <= kNumColStats; ++k) {
    book.ColStats[k][column].clear();
  }
  book.BarPieData[column].clear();
  book.FreqData[column].clear();
}

void AllHeadersToDefault(Gradebook& book) {
  for (int c = 1; c <= kNumColumns; ++c) {
    DefaultHeaders(book, c);
    // ColName is written only through this function, never by DefaultHeaders, so EraseColumn
    // leaves it alone.
    book.ColHeaders[HeaderRow::ColName][c] = NumberToLetter(c);
  }
}

// Every column's use mark and statistics, every student row, the statistics runs. Only the rows
// that have room can hold anything; they keep their room for the next class.
void EmptyData(Gradebook& book) {
  for (int c = 1; c <= kNumColumns; ++c) {
    book.ColInUse[c] = kColumnEmpty;
    ClearColumnStatistics(book, c);
  }
  // Row 0 is unused, so both lambdas skip it. One generic lambda serves both the info rows and the
  // grade rows, whose arrays differ in length.
  auto clearSlots = [](std::size_t row, auto& slots) {
    if (row >= 1) {
      for (std::string& text : slots) {
        text.clear();
      }
    }
  };
  auto clearText = [](std::size_t row, std::string& text) {
    if (row >= 1) {
      text.clear();
    }
  };
  // ForEachHeld visits only rows that have storage, so the cost of this follows the size of the
  // past class rather than kMaxStudents.
  book.StudentInfo.ForEachHeld(clearSlots);
  book.Grades.ForEachHeld(clearSlots);
  book.StudentNotes.ForEachHeld(clearText);
  book.StudentRegistrarCode.ForEachHeld(clearText);
  book.FlaggedOnlyStatsDone = false;
  book.Substitute40StatsDone = false;
}

}  // namespace

Gradebook::Gradebook() {
  AllHeadersToDefault(*this);
}

void ClearDataRow(Gradebook& book, int row) {
  if (row < 1 || row > kMaxStudents) {
    throw std::out_of_range("student row out of range");
  }
  for (auto& slot : book.StudentInfo[row]) {
    slot.clear();
  }
  for (auto& cell : book.Grades[row]) {
    cell.clear();
  }
  book.StudentNotes[row].clear();
  book.StudentRegistrarCode[row].clear();
}

void EraseColumn(Gradebook& book, GradebookWindow& window, int column) {
  CheckColumn(column);
  window.SetBusy(true);
  // The busy state is cleared on every exit, including an exception thrown by a window call.
  ScopeExit notBusy([&window] { window.SetBusy(false); });
  window.ProcessPendingEvents();
  DefaultHeaders(book, column);  // ColName stays
  ClearColumnStatistics(book, column);
  // Both bounds are checked, so a NumStudents above the array limit cannot index past it.
  for (int row = 1; row <= book.NumStudents && row <= kMaxStudents; ++row) {
    book.Grades[row][column].clear();
  }
  // Out of use before the repaint, so the student summary it shows drops the column.
  book.ColInUse[column] = kColumnEmpty;
  window.GridRefresh(1);
  book.Modified = true;
}

void HeadersInUse(Gradebook& book) {
  for (int c = 1; c <= kNumColumns; ++c) {
    const auto& h = book.ColHeaders;
    // One differing header is enough. A column whose weight reads "10" is marked in use even
    // though its title is still the default.
    if (h[HeaderRow::Title][c] != "Title" + NumberToLetter(c) ||
        h[HeaderRow::Formula][c] != "formula" || h[HeaderRow::Weight][c] != "weight" ||
        h[HeaderRow::Perfect][c] != "perfect") {
      book.ColInUse[c] = kColumnInUse;
    }
  }
}

void SetModifyCalcFlags(Gradebook& book, int data, int compute) {
  // Any value other than 1 or 2 leaves its flag untouched, so passing 0 for one argument changes
  // only the other.
  if (data == 1) {
    book.Modified = true;
  } else if (data == 2) {
    book.Modified = false;
  }
  if (compute == 1) {
    book.Settings.CalculateRecommended = true;
  } else if (compute == 2) {
    book.Settings.CalculateRecommended = false;
  }
}

std::string MailSendCaption(const GradebookSettings& settings, int index) {
  switch (index) {
    case 4:
      // With MailFormat "HTML", this gives "Format: HTML".
      return "Format: " + settings.MailFormat;
    case 5:
      return "Mail From: " + settings.MailFrom;
    case 6:
      return "SMTP Mail Server: " + settings.SmtpServer;
    case 7:
      return "SMTP Requires Authentication: " + settings.SmtpAuth;
    default:
      return "";
  }
}

void GridReset(Gradebook& book, GradebookWindow& window) {
  book.NumStudents = 0;
  window.SetVscrollMax();
  window.ResetPanes();
  window.ResetScrollBars();
  // Passing 2 and 2 clears both Modified and CalculateRecommended.
  SetModifyCalcFlags(book, 2, 2);
  window.ClearSummaryAndNotes();

  GradebookSettings& s = book.Settings;
  s.CourseName = "Course Name";
  s.InstructorName = "Instructor Name";
  s.RegistrarCode = "";
  window.SetLabelCaption(0, s.CourseName);
  window.SetLabelCaption(1, s.InstructorName);
  // With RegistrarCode just emptied, the caption reads "Registrar Code: ", keeping its trailing
  // blank.
  window.SetLabelCaption(2, "Registrar Code: " + s.RegistrarCode);
  // No blank before the 0 here; after a load the count is Str(n), with its blank.
  window.SetLabelCaption(3, "Number\r\nof\r\nStudents\r\n\r\n0");

  // The mail values return to the installation defaults, and the four MailSend captions are then
  // rebuilt from them.
  s.MailFrom = book.DefaultMailFrom;
  s.SmtpServer = book.DefaultSmtpServer;
  s.SmtpAuth = "No";
  s.MailFormat = "HTML";
  for (int index = 4; index <= 7; ++index) {
    window.SetMailSendCaption(index, MailSendCaption(s, index));
  }

  AllHeadersToDefault(book);

  window.SetFrameCaption("Student Summary");
  book.FlagBlockBegin = 0;
  book.FlagBlockEnd = 0;

  // Column marks are cleared here, not by AllHeadersToDefault, so the reset book has no column in
  // use.
  EmptyData(book);

  window.UncheckRecentFiles();

  book.Pins.InstructorPIN.clear();
  book.Pins.DepartmentPIN.clear();
  book.Pins.InstructorUsername.clear();
  book.Pins.DepartmentUsername.clear();
  // Both password-type menu entries are unchecked to match the PINs just cleared.
  window.SetPasswordTypeChecked(1, false);
  window.SetPasswordTypeChecked(2, false);

  // The resize comes last, once every caption holds its new text.
  window.FormResize();
}

}  // namespace velmar
