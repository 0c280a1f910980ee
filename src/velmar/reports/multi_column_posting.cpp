/*
 * Prints the chosen columns for the whole class as the multi-column table, with the masked student
 * part. The steps run in a fixed order: columns, posting options, printer, sort, plan, then the
 * drawing run. A cancel or failure at any early step ends the command before printing starts.
 */
#include "velmar/reports/multi_column_posting.h"

#include <optional>
#include <vector>

#include "platform/surface.h"
#include "velmar/calc/formula_request/column_choice.h"
#include "velmar/calc/sorting/student_sorts.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"
#include "velmar/model/my_date.h"
#include "velmar/reports/multi_column_table.h"
#include "velmar/reports/print_frame.h"
#include "velmar/reports/print_state.h"
#include "velmar/reports/printer_font_check.h"

namespace velmar {

MultiColumnPosting::MultiColumnPosting(Gradebook& book, ColumnChoice& columnChoice,
                                       PrintFrame& frame, PrintState& state, StudentSorts& sorts,
                                       Ui& ui, Clock& clock)
    : book_(book),
      columnChoice_(columnChoice),
      frame_(frame),
      state_(state),
      sorts_(sorts),
      ui_(ui),
      clock_(clock) {}

void MultiColumnPosting::PrintColsPostIt() {
  const std::vector<int> columns = columnChoice_.RequestSeveralColumns();
  // With no columns chosen, the command ends before anything else is asked.
  if (columns.empty()) {
    return;
  }
  frame_.AskPosting();
  PageSurface* printer = frame_.PreparePrinter();
  // Without a printer the command ends, with the columns already chosen.
  if (!printer) {
    return;
  }
  // The sort belongs to the font step: its failure says the printer lacks the font.
  try {
    sorts_.StudentNumberSortFIPA();
  } catch (...) {
    // Only the sort's failure is reported with the missing-font message.
    MessageBox(ui_, kNoCourierText, MsgStyle::kOk + MsgStyle::kExclamation);
    return;
  }
  // Planned before the document starts, so headers without room for a row print nothing.
  const std::optional<MultiColumnGeometry> geo =
      PlanMultiColumnTable(*printer, state_.Layout, book_, columns, true, ui_);
  if (!geo) {
    return;
  }
  // Each page uses the masked student part, today's date and the substitution choice from the
  // print state.
  frame_.Run(*printer, [&](PageSurface& page) {
    DrawMultiColumnTable(page, book_, {columns, state_.SubstituteF, MyDate(clock_)},
                         MaskedStudentPart(book_), *geo, state_.Layout);
  });
}

}  // namespace velmar
