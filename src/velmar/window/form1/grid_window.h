#pragma once

#include "velmar/model/editors_window.h"

namespace velmar {

// What the grid asks of the main window besides its controls: the view, the editors it closes
// before scrolling, and the notes, photo and chart panes it refreshes. Form1 implements it.
class GridWindow : public virtual EditorsWindow {
 public:
  // The checked entry of the View menu (View::GridOnly ...).
  virtual int CurrentView() const = 0;
  // The current student's summary and notes into the notes view.
  virtual void LoadNotes() = 0;
  // The single photo (view 2) or the class photo sheet (view 3) of the view.
  virtual void LoadPhoto() = 0;
  // Draws the chart of data column `column` in shown column `pcolumn` of pane 4, erasing
  // that cell first.
  virtual void GraphControl(int pcolumn, int column) = 0;
};

}  // namespace velmar
