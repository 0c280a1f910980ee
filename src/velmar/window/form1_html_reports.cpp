// The HTML grade reports and the mail files of the main window.

#include "velmar/window/form1.h"

namespace velmar {

ReportRunOutcome Form1::HTMLpostit_Click(int Index) {
  const ReportRunOutcome outcome = htmlReports_.HTMLpostit_Click(Index);
  // Indexes 1 and 2 sort the class; 3 and 4 unflag students. The Send E-Mail command repaints
  // after its mail files itself.
  if (Index == 1 || Index == 2) {
    GridRefresh(1);
  }
  return outcome;
}

}  // namespace velmar
