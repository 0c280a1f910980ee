// The main window's print menu. Every report runs in the print frame (PrintFrame); its
// column choice comes from the formula builder.

#include "velmar/window/form1.h"

#include "common/flag_scope.h"

namespace velmar {

void Form1::PrintColumns_Click(int Index) {
  // The statistics entries may follow a flagged-only or 40% statistics run, which leaves
  // "** Calculate Recommended **" shown on purpose.
  const bool statisticsEntry = Index == 5 || Index == 6;
  if (!(statisticsEntry && (book.FlaggedOnlyStatsDone || book.Substitute40StatsDone)) &&
      calc_.CalcWarning()) {
    return;
  }
  switch (Index) {
    case 0:
      postingLists_.PrintPostItFIPA();
      break;
    case 1:
      colsPostIt_.PrintColsPostIt();
      break;
    case 2:
      postingLists_.PrintPostIt();
      break;
    case 3:
    case 4:
      printing_.PrintFlaggedOnly = false;
      columnReports_.PrintCols(Index == 3);
      break;
    case 7:
    case 8:
      printing_.PrintFlaggedOnly = true;
      columnReports_.PrintCols(Index == 7);
      break;
    case 5: {
      printing_.PrintFlaggedOnly = false;
      FlagScope statsOnly(printing_.PrintStatsOnly);
      columnReports_.PrintCols(false);
      break;
    }
    case 6:
      statisticsFile_.Run();
      break;
    case 9:
      printing_.PrintFlaggedOnly = true;
      summary_.PrintSummary();
      break;
    default:
      // Any other index does nothing.
      break;
  }
}

}  // namespace velmar
