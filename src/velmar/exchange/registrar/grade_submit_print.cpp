// "print form": the grade submission or revision on the printer chosen in Form3.

#include "common/clock.h"
#include "platform/surface.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/exchange/registrar/grade_submit_commands.h"
#include "velmar/exchange/registrar/grade_submit_page.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"
#include "velmar/model/my_date.h"
#include "velmar/reports/print_frame.h"

namespace velmar {

// Runs the checks and prompts, takes one timestamp, gets a printer and sorts the book into report
// order, then draws inside the frame's print run. The summary appears only when the run reports
// printing and no stop message was set.
void GradeSubmitCommands::PrintGradeSubmitPage(int submitrevision) {
  if (s_.calc.CalcWarning() || !GradeSubmitPrompts(submitrevision)) {
    return;
  }
  // Date and time are taken once: every page shows the same moment.
  const ClockReading now = s_.clock.Now();
  const std::string dateTime =
      FormatDateTime(now, "yyyy/mm/dd") + " " + FormatDateTime(now, "hh:nn:ss");
  PageSurface* printer = s_.frame.PreparePrinter(MsgStyle::kCritical);
  if (!printer) {
    return;
  }
  // This reorders the book itself, even if the revision check below then finds nothing to print.
  // That check relies on this order to look for a flagged student in row 1.
  ReportOrder(submitrevision);
  const Gradebook& book = s_.book;
  // rfind('*', 0) tests for a '*' prefix; a revision with no students, or whose first sorted row
  // is unflagged, has nothing to print.
  if (submitrevision == kRevision &&
      (book.NumStudents < 1 || book.StudentInfo[1][Slot::Section].rfind('*', 0) != 0)) {
    MessageBox(s_.ui, kNoFlaggedText, MsgStyle::kOk + MsgStyle::kInformation);
    return;
  }
  GradeReport report;
  const bool printed = s_.frame.Run(
      *printer,
      [&](PageSurface& page) {
        page.SetPaperSize(1);
        page.SetOrientation(1);
        report = DrawGradeSubmitPages(page, book, {submitrevision, Original, Revised, dateTime});
        if (!report.stop.empty()) {
          MessageBox(s_.ui, report.stop, MsgStyle::kOk + MsgStyle::kCritical);
        }
      },
      MsgStyle::kCritical);
  // A stop message was already shown inside the run, so no summary follows it.
  if (printed && report.stop.empty()) {
    MessageBox(s_.ui, GradeReportSummary(submitrevision, Original, Revised, report.counts),
               MsgStyle::kOk + MsgStyle::kInformation);
  }
}

}  // namespace velmar
