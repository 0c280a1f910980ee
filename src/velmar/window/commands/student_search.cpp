/*
 * Finds a student by the start of the last name, the start of the student number, or text anywhere
 * in the notes, and selects the row found. Search_Click remembers the kind, the text and the row
 * after the hit, so that Search Next carries on from there.
 */
#include "velmar/window/commands/student_search.h"

#include "common/conversions.h"
#include "common/text.h"
#include "platform/ui.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"
#include "velmar/window/commands/student_commands_window.h"

namespace velmar {

std::string SearchPrompt(int kind) {
  const char* what = kind == 1 ? "Last Name" : kind == 2 ? "Student Number" : "Instructor Notes";
  return std::string(what) + " Search (truncation permitted)\r\n(use F3 for Search Next)";
}

StudentSearch::StudentSearch(const Gradebook& book, StudentCommandsWindow& window, Ui& ui)
    : book_(book), window_(window), ui_(ui) {}

void StudentSearch::Search_Click(int Index) {
  if (Index < 1 || Index > 4) {
    return;
  }
  // Search Next with no kind or no next row stored becomes a new last-name search.
  if (Index == 4 && (LastSearchKind == 0 || SearchNextRow.empty())) {
    Index = 1;
  }

  int kind = 0;
  std::string text;
  int start = 1;
  if (Index == 4) {
    kind = LastSearchKind;
    text = LastSearchText;
    const double next = Val(SearchNextRow);
    // A next row past the last student restarts the search at row 1. For example, after a hit in
    // row 30 of 30, SearchNextRow is "31", so the search wraps.
    if (next >= 1 && next <= book_.NumStudents) {
      start = static_cast<int>(next);
    }
  } else {
    kind = Index;
    text = UCase(ui_.InputBox(SearchPrompt(kind), kApplicationTitle, ""));
    if (text.empty()) {
      return;
    }
  }

  // The kind and text are stored before the scan, so Search Next can repeat even a search that
  // found nothing.
  LastSearchKind = kind;
  LastSearchText = text;
  BusyCursor busy(ui_);
  ui_.ProcessPendingEvents();
  for (int row = start; row <= book_.NumStudents; ++row) {
    if (Matches(kind, text, row)) {
      SearchNextRow = Format(row + 1, "0");
      ShowRow(row);
      return;
    }
  }
  MessageBox(ui_, text + " ..Not Found", MsgStyle::kInformation);
}

bool StudentSearch::Matches(int kind, const std::string& text, int row) const {
  const auto r = static_cast<std::size_t>(row);
  const long length = static_cast<long>(text.size());
  switch (kind) {
    case 1:
      // Last names and student numbers match when the text is a prefix of the field; notes match
      // when the text appears anywhere in them.
      return UCase(Left(book_.StudentInfo[r][Slot::LastName], length)) == text;
    case 2:
      return Left(book_.StudentInfo[r][Slot::StudentNumber], length) == text;
    default:
      return InStr(UCase(book_.StudentNotes[r]), text) > 0;
  }
}

void StudentSearch::ShowRow(int row) {
  const int max = window_.VScrollMax();
  float y = 0;
  // A row beyond the scroll range is reached by scrolling to the end and clicking lower down. With
  // a maximum of 40, row 43 lies three row heights below the top.
  if (row > max) {
    window_.SetVScrollValue(max);
    y = static_cast<float>(row - max) * window_.StudentRowHeight();
  } else {
    window_.SetVScrollValue(row);
  }
  window_.ClickStudentPane(0, y);
}

}  // namespace velmar
