#pragma once

#include "velmar/model/gradebook_window.h"
#include "velmar/window/form1/grid_window.h"

namespace velmar {

// What the in-cell editor needs of the main window besides its controls and the grid's
// refreshes: repainting one pane, the flag gestures of a modified click, and the chart choice.
// Form1 implements it.
class CellEditorWindow : public virtual GridWindow, public virtual GradebookWindow {
 public:
  // Repaints pane 0, 1 or 2 from its table (GridFill).
  virtual void RepaintPane(int Index) = 0;
  // The flag commands of a modified click: Alt flags or unflags, Ctrl begins and Shift ends a
  // flag block (FlagUnflag_Click, BlockFromTo_Click).
  virtual void GridFlagUnflag() = 0;
  virtual void GridBlockFromTo(int Index) = 0;
  // A click on a chart name: GraphView = 1 bar, 2 pie, 3 frequency, then GridRefresh(1).
  virtual void ChooseChart(int graphView) = 0;
};

}  // namespace velmar
