/*
 * Runs the Sort menu's commands through StudentSorts. Each sort that runs marks the book modified
 * and scrolls back to the first student.
 */
#include "velmar/window/commands/sort_commands.h"

#include "platform/ui.h"
#include "velmar/calc/formula_request/column_choice.h"
#include "velmar/model/gradebook.h"
#include "velmar/window/commands/student_commands_window.h"

namespace velmar {

SortCommands::SortCommands(Gradebook& book, GradebookWindow& grid, StudentCommandsWindow& window,
                           ColumnChoice& columns, Ui& ui, SortValuesArray& SortValues)
    : book_(book),
      window_(window),
      columns_(columns),
      ui_(ui),
      sorts_(book, grid, window, SortValues) {}

bool SortCommands::ColumnInUse(int column) const {
  // A column counts only when it is inside 1 to kNumColumns and not marked kColumnEmpty, so any
  // other choice ends the command.
  return column >= 1 && column <= kNumColumns &&
         book_.ColInUse[static_cast<std::size_t>(column)] != kColumnEmpty;
}

void SortCommands::MarkModifiedAndScrollToTop() {
  book_.Modified = true;
  window_.SetVScrollValue(1);
}

void SortCommands::SortNameNumberSection_Click(int Index) {
  int column = 0;
  if (Index == 6) {
    // The column is chosen before the hourglass shows.
    column = columns_.RequestOneColumn();
    if (!ColumnInUse(column)) {
      return;
    }
  } else if (Index < 1 || Index > 6) {
    return;
  }

  BusyCursor busy(ui_);
  switch (Index) {
    case 1:
      sorts_.LastNameSectionAlphaSort(SortKey::LastName);
      break;
    case 2:
      sorts_.StudentNumberSort();
      break;
    case 3:
      sorts_.StudentNumberSortFIPA();
      break;
    case 4:
      sorts_.LastNameSectionAlphaSort(SortKey::Career);
      break;
    case 5:
      sorts_.LastNameSectionAlphaSort(SortKey::Section);
      break;
    default:
      // The chosen grade column is passed negated, so column 12 is passed as -12.
      sorts_.LastNameSectionAlphaSort(-column);
      break;
  }
  MarkModifiedAndScrollToTop();
}

void SortCommands::ColSort_Click(int Index) {
  if (Index != 0 && Index != 1) {
    return;
  }
  // After Rank, the column chosen last is reused, so the numeric sort runs without a prompt.
  const int column = RankSortActive ? columns_.LastChosenColumn() : columns_.RequestOneColumn();
  if (!ColumnInUse(column)) {
    return;
  }
  BusyCursor busy(ui_);
  ui_.ProcessPendingEvents();
  // Index 0 sorts ascending and index 1 descending; no other index gets this far.
  sorts_.ColumnNumericSort(column, Index == 0 ? "ascending" : "descending");
  MarkModifiedAndScrollToTop();
}

}  // namespace velmar
