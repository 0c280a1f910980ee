/*
 * Runs the two single-column posting list commands. One column is chosen, the F-substitution
 * question is asked, and a Courier printer is prepared. Then, inside the print frame, the class is
 * sorted by masked or full number and the list is drawn.
 */
#include "velmar/reports/posting_list_commands.h"

#include "platform/surface.h"
#include "velmar/calc/formula_request/column_choice.h"
#include "velmar/calc/sorting/student_sorts.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/my_date.h"
#include "velmar/reports/print_frame.h"
#include "velmar/reports/print_state.h"

namespace velmar {

PostingListCommands::PostingListCommands(Gradebook& book, ColumnChoice& columnChoice,
                                         PrintFrame& frame, PrintState& state, StudentSorts& sorts,
                                         Clock& clock)
    : book_(book),
      columnChoice_(columnChoice),
      frame_(frame),
      state_(state),
      sorts_(sorts),
      clock_(clock) {}

void PostingListCommands::PrintPostItFIPA() {
  PrintPostingList(true);
}

void PostingListCommands::PrintPostIt() {
  PrintPostingList(false);
}

void PostingListCommands::PrintPostingList(bool masked) {
  const int column = columnChoice_.RequestOneColumn();
  // Any column outside 1..kNumColumns ends the command before the posting question is asked.
  if (column < 1 || column > kNumColumns) {
    return;
  }
  frame_.AskPosting();
  PageSurface* printer = frame_.PreparePrinter();
  if (!printer) {
    return;
  }
  frame_.Run(*printer, [&](PageSurface& page) {
    if (masked) {
      sorts_.StudentNumberSortFIPA();
    } else {
      sorts_.StudentNumberSort();
    }
    // SubstituteF is read here, after AskPosting has set it, so the answer just given applies.
    PostingListRequest request{column, masked, state_.SubstituteF, MyDate(clock_)};
    DrawPostingList(page, book_, request, state_.Layout);
  });
}

}  // namespace velmar
