/*
 * Moves one student field, one grade column or the column headers between the gradebook and the
 * clipboard as CRLF-separated text, one line per student row from row 1. It also handles the
 * matched copy and paste of student-number/grade pairs. Copy builds the text from the book and
 * replaces the clipboard contents. Paste reads the clipboard, drops trailing empty lines, and
 * PasteLines writes line n into row n, growing the class when there are more lines than students.
 * Grade-column and pair commands ask the calculator for a column first and stop when it declines.
 */
#include "velmar/window/commands/clipboard_commands.h"

#include <exception>

#include "common/conversions.h"
#include "platform/private_temp.h"
#include "velmar/exchange/pairs/dpc_load.h"
#include "velmar/exchange/pairs/pair_file.h"
#include "velmar/model/headers_clipboard.h"
#include "velmar/model/message_box.h"
#include "velmar/model/student_rows.h"

namespace velmar {

namespace {

constexpr const char* kCrLf = "\r\n";

int FieldSlot(int Index) {
  // Index 1 and 2 give the name slots, and any other Index gives the student number slot.
  return Index == 1 ? Slot::LastName : Index == 2 ? Slot::GivenName : Slot::StudentNumber;
}

// Editors and spreadsheets often end a copied column with a blank line: empty lines after the
// last value are no values, while an empty line between values keeps its row.
std::string WithoutTrailingEmptyLines(std::string text) {
  // Each pass removes one CRLF, so "a\r\n\r\n\r\n" becomes "a\r\n". A text of only empty lines
  // shrinks to one CRLF, which is cleared below.
  while (text.ends_with("\r\n\r\n")) {
    text.resize(text.size() - 2);
  }
  if (text == kCrLf) {
    text.clear();
  }
  return text;
}

}  // namespace

ClipboardCommands::ClipboardCommands(Gradebook& book, Calculator& calc, GradebookWindow& window,
                                     Ui& ui, Clipboard& clipboard, const std::string& clipTempFile,
                                     PairFileLoader& pairs)
    : book_(book),
      calc_(calc),
      window_(window),
      ui_(ui),
      clipboard_(clipboard),
      clipTempFile_(clipTempFile),
      pairs_(pairs) {}

void ClipboardCommands::CopyClipBoard_Click(int Index) {
  std::string text;
  if (Index >= 1 && Index <= 3) {
    const int slot = FieldSlot(Index);
    // Rows are 1-based and every value ends with CRLF, so the copied text ends with one too.
    for (int r = 1; r <= book_.NumStudents; ++r) {
      text += book_.StudentInfo[r][slot] + kCrLf;
    }
  } else if (Index == 4) {
    // RequestColumns puts the chosen column in UseCol; a false return leaves the clipboard
    // untouched.
    if (!calc_.RequestColumns(false)) {
      return;
    }
    for (int r = 1; r <= book_.NumStudents; ++r) {
      text += book_.Grades[r][calc_.UseCol] + kCrLf;
    }
  } else if (Index == 5) {
    text = ColumnHeadersClipboardText(book_);
  } else {
    return;
  }
  clipboard_.Clear();
  clipboard_.SetText(text);
}

int ClipboardCommands::PasteLines(std::string text, int Index, int column) {
  // A last line without CRLF gets one so the loop sees it; a one-character text gets none and so
  // pastes nothing.
  if (text.size() > 1 && !text.ends_with(kCrLf)) {
    text += kCrLf;
  }
  int n = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(kCrLf, start);
    if (end == std::string::npos) {
      break;
    }
    // The limit is checked before the increment, so at most kMaxStudents rows are filled; later
    // lines are dropped after the message.
    if (n == kMaxStudents) {
      MessageBox(ui_, "Error..VLM student limit exceeded", MsgStyle::kExclamation);
      break;
    }
    ++n;
    // Rows past the class are added one at a time, each with a new count caption. For example, 30
    // students and 32 lines extend the class to 31, then to 32.
    if (n > book_.NumStudents) {
      ExtendClass(book_, n);  // with only the pasted value set
      window_.SetLabelCaption(3, StudentCountCaption(n));
    }
    std::string line = text.substr(start, end - start);
    if (Index == 4) {
      book_.Grades[n][column] = std::move(line);
    } else {
      book_.StudentInfo[n][FieldSlot(Index)] = std::move(line);
    }
    // Steps over the two CRLF characters to the start of the next line.
    start = end + 2;
  }
  return n;
}

void ClipboardCommands::PasteClipBoard_Click(int Index) {
  static const char* const kWhat[] = {
      "", "Last Names", "Given Names", "Student Numbers", "", "Column Headers and Formulae"};
  if (Index < 1 || Index > 5) {
    return;
  }
  // Only Index 4 skips this question, since ColumnWarning asks instead. Any answer but Yes ends
  // the command.
  if (Index != 4 && MessageBox(ui_, std::string("Overwrite ") + kWhat[Index],
                               MsgStyle::kYesNoCancel + MsgStyle::kQuestion) != MsgAnswer::kYes) {
    return;
  }
  int count = 0;
  if (Index == 5) {
    const auto headers = ReadColumnHeadersClipboard(clipboard_.GetText());
    if (!headers) {
      MessageBox(ui_, kBadClipboardContents, MsgStyle::kExclamation);
      return;
    }
    for (int k = 1; k <= kNumColumns; ++k) {
      for (int row = HeaderRow::Title; row <= HeaderRow::Formula; ++row) {
        // Every header row from title to formula is replaced in every column, so the reported
        // count is kNumColumns.
        book_.ColHeaders[row][k] = (*headers)[row][k];
      }
    }
    HeadersInUse(book_);
    count = kNumColumns;
  } else if (Index == 4) {
    if (!calc_.RequestColumns(false)) {
      return;
    }
    const int column = calc_.UseCol;
    if (calc_.ColumnWarning(column) != MsgAnswer::kYes) {
      return;
    }
    // The clipboard is read before the column is emptied: a clipboard without a line
    // changes nothing.
    const std::string text = WithoutTrailingEmptyLines(clipboard_.GetText());
    // Text of at most one character left after trimming counts as empty: the column stays as it
    // was and zero is reported.
    if (text.size() <= 1) {
      MessageBox(ui_, "Clipboard Items Loaded:" + Str(0), MsgStyle::kInformation);
      return;
    }
    EraseColumn(book_, window_, column);
    book_.ColInUse[column] = kColumnInUse;
    count = PasteLines(text, Index, column);
  } else {
    // Name and number pastes go straight to PasteLines, which ignores the column for them. An
    // empty clipboard reports zero items but still sets the flags and refreshes.
    count = PasteLines(WithoutTrailingEmptyLines(clipboard_.GetText()), Index, 0);
  }
  window_.SetVscrollMax();
  SetModifyCalcFlags(book_, 1, 1);
  window_.GridRefresh(3);
  MessageBox(ui_, "Clipboard Items Loaded:" + Str(count), MsgStyle::kInformation);
}

void ClipboardCommands::CopyPastePairs_Click(int Index) {
  if (Index == 1) {
    if (!calc_.RequestColumns(false)) {
      return;
    }
    std::string text;
    for (int r = 1; r <= book_.NumStudents; ++r) {
      text +=
          book_.StudentInfo[r][Slot::StudentNumber] + "\t" + book_.Grades[r][calc_.UseCol] + kCrLf;
    }
    clipboard_.Clear();
    clipboard_.SetText(text);
    return;
  }
  if (Index != 2) {
    return;
  }
  try {
    PrivateTempFolder();
    // A file of this paste alone, which goes however the load ends: the pairs hold ids and
    // marks, and another window may paste while this one asks its questions.
    const PairFile pairs(clipTempFile_);
    // The appended CRLF makes the last pair end in a line break even when the clipboard text did
    // not.
    pairs.Write(clipboard_.GetText() + kCrLf);
    pairs_.LoadPairFile(kIdStudentNumber, pairs.Path());
  } catch (const std::exception&) {
    ui_.SetBusy(false);
    MessageBox(ui_, "Matched Paste Fatal Error..aborted", MsgStyle::kOk);
  }
}

}  // namespace velmar
