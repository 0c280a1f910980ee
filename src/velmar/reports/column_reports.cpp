#include "velmar/reports/column_reports.h"

#include <optional>

#include "platform/surface.h"
#include "velmar/calc/column_list.h"
#include "velmar/model/my_date.h"
#include "velmar/reports/print_frame.h"
#include "velmar/reports/print_layout.h"
#include "velmar/reports/print_state.h"
#include "velmar/reports/report_window.h"
#include "velmar/reports/statistics_pages.h"

namespace velmar {

ColumnReports::ColumnReports(const Gradebook& book, ReportWindow& window, PrintFrame& frame,
                             PrintState& state, Clock& clock)
    : book_(book), window_(window), frame_(frame), state_(state), clock_(clock) {}

void ColumnReports::PrintCols(bool pnames) {
  const std::optional<ColumnList> columns = ColumnList::Of(window_.RequestSeveralColumns());
  if (!columns || columns->Count() < 1) {
    return;
  }
  const bool statsOnly = state_.PrintStatsOnly;
  if (!statsOnly) {
    frame_.AskPosting();
  }
  PageSurface* printer = frame_.PreparePrinter();
  if (!printer) {
    return;
  }
  if (statsOnly) {
    frame_.Run(*printer, [&](PageSurface& page) {
      state_.Layout = PrinterPaperCheck("stats", page.PaperSize(), page.Orientation());
      PrintStatistics(page, book_, *columns, state_, MyDate(clock_));
    });
    return;
  }
  static_cast<void>(pnames);
}

}  // namespace velmar
