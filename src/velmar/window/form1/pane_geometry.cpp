/*
 * Gives the pane layout the window starts with and the vertical scroll range for a class.
 */
#include "velmar/window/form1/pane_geometry.h"

namespace velmar {

PaneGeometry PaneGeometry::AtLoad() {
  PaneGeometry g;
  g.PaneRow.fill(1);
  g.PaneCol.fill(1);
  g.PaneTopRow.fill(1);
  g.PaneLeftCol.fill(1);
  g.PaneVisRows = {1, 1, 5, 9, 1, 9, 1, 3};
  g.PaneVisCols = {6, 1, 1, 1, 1, 1, 6, 1};
  g.PaneDataCols = {6, 52, 52, 52, 52, 1, 6, 1};
  g.PaneColWidth = {0, 1000, 1000, 1800, 1800, 1600, 0, 1600};  // 0 and 6 use InfoCol*
  g.PaneRowHeight = {300, 300, 300, 300, 1500, 300, 300, 500};
  g.InfoColLeft = {0, 400, 2400, 4000, 5000, 6350, 6700};
  g.InfoColRight = {0, 2400, 4000, 5000, 6350, 6700, 7400};
  return g;
}

int VscrollMax(int numStudents, int visRows) {
  // With 30 students and 9 shown rows the bar reaches 22, and the top row of 22 shows students 22
  // to 30. Fewer students than rows give 1.
  return numStudents >= visRows ? numStudents - visRows + 1 : 1;
}

}  // namespace velmar
