/*
 * Runs the summary print command: a warning box, the column choice and printer preparation come
 * first. The pages are then drawn inside PrintFrame::Run, with a fixed font and a layout stored
 * into the shared PrintState.
 */
#include "velmar/reports/summary_command.h"

#include <string>
#include <vector>

#include "platform/surface.h"
#include "velmar/calc/formula_request/column_choice.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"
#include "velmar/model/my_date.h"
#include "velmar/reports/print_frame.h"
#include "velmar/reports/print_state.h"
#include "velmar/reports/summary_pages.h"

namespace velmar {

SummaryCommand::SummaryCommand(Gradebook& book, ColumnChoice& columnChoice, PrintFrame& frame,
                               PrintState& state, Ui& ui, Clock& clock)
    : book_(book),
      columnChoice_(columnChoice),
      frame_(frame),
      state_(state),
      ui_(ui),
      clock_(clock) {}

void SummaryCommand::PrintSummary() {
  if (MessageBox(ui_, kSummaryWarningText, MsgStyle::kOkCancel) == MsgAnswer::kCancel) {
    return;
  }
  const std::vector<int> columns = columnChoice_.RequestSeveralColumns();
  if (columns.empty()) {
    return;
  }
  PageSurface* printer = frame_.PreparePrinter(MsgStyle::kCritical);
  if (!printer) {
    return;
  }
  int printed = 0;
  bool drawn = false;  // a failure has its own message
  // The callback sets `drawn` only after DrawSummaryPages returns, so a failure inside it never
  // leads to the no-students box.
  frame_.Run(
      *printer,
      [&](PageSurface& page) {
        page.SetPaperSize(1);
        page.SetOrientation(1);
        page.SetFontSize(10);
        page.SetFontBold(false);
        // The layout is written into the shared state, so it stays set after this command ends.
        PrintLayout& layout = state_.Layout;
        layout.LineWidth = 95;
        layout.LeftMargin = 8;
        layout.CentreCol = 50;
        printed = DrawSummaryPages(page, book_, columns, layout, MyDate(clock_));
        drawn = true;
      },
      MsgStyle::kCritical);
  try {
    // DrawSummaryPages leaves italic on after a student's note, so it is switched off once drawing
    // ends.
    printer->SetFontItalic(false);
  } catch (...) {
    // The printer is gone; nothing more to undo.
  }
  if (drawn && printed == 0) {
    MessageBox(ui_, kNoFlaggedStudentsText, MsgStyle::kOk);
  }
}

}  // namespace velmar
