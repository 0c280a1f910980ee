/*
 * Carries out the Edit menu's clear and convert commands on one grade column that the user
 * chooses. ClearColumn_Click picks the column and then takes one of three paths. It erases the
 * column after a forward-reference check, or replaces its formula header with the plain marker.
 * For columns that already hold that marker, it rewrites cell codes through ConvertedCode. Each
 * path sets the modify flags.
 */
#include "velmar/window/commands/column_clearing.h"

#include <utility>

#include "common/conversions.h"
#include "common/text.h"
#include "platform/ui.h"
#include "velmar/calc/formula_request/column_choice.h"
#include "velmar/calc/operations/forward_references.h"
#include "velmar/model/column_letters.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_window.h"
#include "velmar/model/labels.h"
#include "velmar/model/message_box.h"
#include "velmar/window/commands/student_commands_window.h"

namespace velmar {

std::string ConvertedCode(int Index, const std::string& cell) {
  // Tests use the trimmed text, but a cell that stays is returned with its spaces, so ConvertCodes
  // sees no change. For example, Index 4 turns " 0 " into NGZ and leaves "0.5" alone.
  const std::string t = Trim(cell);
  switch (Index) {
    case 2:
      return t.empty() || t == CodeNGR ? CodeNGZ : cell;
    case 3:
      return t.empty() || t == CodeNGR ? CodeEXCU : cell;
    case 4:
      return IsNumeric(t) && Val(t) == 0 ? CodeNGZ : cell;
    default:
      return cell;
  }
}

ColumnClearing::ColumnClearing(Gradebook& book, GradebookWindow& grid,
                               StudentCommandsWindow& window, ColumnChoice& columns, Ui& ui)
    : book_(book), grid_(grid), window_(window), columns_(columns), ui_(ui) {}

void ColumnClearing::ClearColumn_Click(int Index) {
  if (Index < 0 || Index > 4) {
    return;
  }
  window_.TurnOffText1and4();
  const int column = columns_.RequestOneColumn();
  // Any column outside 1 to kNumColumns ends the command with nothing changed.
  if (column < 1 || column > kNumColumns) {
    return;
  }
  const auto c = static_cast<std::size_t>(column);

  if (Index == 0) {
    const std::string letters = NumberToLetter(column);
    // The check is given the next column and the letters. Only a found reference followed by an
    // answer other than Yes stops the erase.
    if (CheckForwardReferences(book_, column + 1, letters) &&
        MessageBox(ui_, letters + " is referenced elsewhere in formula\r\nContinue with Erase?",
                   MsgStyle::kYesNo + MsgStyle::kQuestion) != MsgAnswer::kYes) {
      return;
    }
    EraseColumn(book_, grid_, column);
    SetModifyCalcFlags(book_, 1, 1);
    return;
  }

  if (Index == 1) {
    // The cells keep their values; they are simply no longer recomputed.
    book_.ColHeaders[HeaderRow::Formula][c] = "formula";
    SetModifyCalcFlags(book_, 1, 1);
    grid_.GridRefresh(1);
    return;
  }

  // Codes are converted only where the formula header is the plain "formula" marker, the same
  // value that Index 1 writes.
  if (book_.ColHeaders[HeaderRow::Formula][c] != "formula") {
    MessageBox(ui_, FormulaColumnWarning, MsgStyle::kOk);
    return;
  }
  ConvertCodes(Index, column);
}

void ColumnClearing::ConvertCodes(int Index, int column) {
  const auto c = static_cast<std::size_t>(column);
  bool changed = false;
  for (int row = 1; row <= book_.NumStudents; ++row) {
    std::string& cell = book_.Grades[static_cast<std::size_t>(row)][c];
    std::string converted = ConvertedCode(Index, cell);
    // Only cells whose text differs are rewritten, so a column that already holds the codes leaves
    // changed false and ColInUse as it was.
    if (converted != cell) {
      cell = std::move(converted);
      changed = true;
    }
  }
  // Codes written into an empty column make it a column with data, as typing them would.
  if (changed) {
    book_.ColInUse[c] = kColumnInUse;
  }
  SetModifyCalcFlags(book_, 1, 1);
  grid_.GridRefresh(2);
}

}  // namespace velmar
