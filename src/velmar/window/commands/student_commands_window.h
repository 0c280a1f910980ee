#pragma once

#include <string>

#include "velmar/model/editors_window.h"
#include "velmar/model/vertical_scroll_bar.h"

namespace velmar {

// What the sort, search, flag and column-clearing commands need of the main window beyond
// GradebookWindow (repaints, hourglass): the student pane, its editor and the photo folder.
// Form1 implements it; tests use a recording double.
class StudentCommandsWindow : public virtual VerticalScrollBar, public virtual EditorsWindow {
 public:
  // A student is selected when the in-cell editor Text1 is open in the student pane
  // (EditPane 0 and Text1 visible).
  virtual bool StudentSelected() const = 0;
  // The current student: PaneRow(0) + PaneTopRow(0) - 1.
  virtual int CurrentStudent() const = 0;
  // PaneRowHeight(0), twips.
  virtual float StudentRowHeight() const = 0;
  // A plain click in the student pane at x, y (twips inside the pane): MouseUpX, MouseUpY
  // and MouseUpShift 0 stored, then Picture1_Click(0), which opens the editor there.
  virtual void ClickStudentPane(float x, float y) = 0;
  // PhotoFolder, the chosen photo folder ("" for the default one).
  virtual std::string ChosenPhotoFolder() const = 0;
};

}  // namespace velmar
