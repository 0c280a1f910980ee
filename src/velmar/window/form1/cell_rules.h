#pragma once

// What each cell of the student, grade and header panes accepts while typing, and what a
// commit stores.

#include <string>

namespace velmar {

enum class CellKind {
  Name,           // pane 0: last and given name
  StudentNumber,  // pane 0: nine digits
  Grade,          // pane 1
  Title,          // pane 2 row 1
  Perfect,        // pane 2 row 2
  Weight,         // pane 2 row 3
  ReadOnly,       // career codes, section, status, formula, column name
};

// The kind of the cell at data row `row`, data column `column` of pane `pane` (0 to 2; any
// other pane gives ReadOnly).
CellKind CellKindOf(int pane, int row, int column);

// Whether the key filter lets a typed character through: Backspace always, Enter and Tab
// never; other control codes (Ctrl+C, Ctrl+V, ...) are left to the text box.
bool AcceptsKey(CellKind kind, int keyAscii);

// The characters of `text` that the cell accepts (for pasted or dropped text); control
// characters never get in.
std::string FilterCellText(CellKind kind, const std::string& text);

// The text a commit stores for the typed text. `letters` names the column (Title rule).
std::string CommittedCellText(CellKind kind, const std::string& typed, const std::string& letters);

// Why a commit may not store the typed text in a cell of this kind, or nullptr when it may.
// The refused text stays in the editor for the user to correct; the cell keeps what it holds.
const char* CellRefusal(CellKind kind, const std::string& typed);

// A column title that would end the headers block of the file.
inline constexpr const char* kReservedTitle = "end colheaders";
inline constexpr const char* kReservedTitleMessage =
    "\"end colheaders\" cannot be used as a column title";
// Student numbers have nine digits; a longer one is a typing slip, never cut or emptied.
inline constexpr int kStudentNumberDigits = 9;
inline constexpr const char* kLongStudentNumberMessage =
    "Student Number must be at most 9 digits, Please Correct";

}  // namespace velmar
