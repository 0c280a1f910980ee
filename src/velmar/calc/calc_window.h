#pragma once

#include "velmar/model/gradebook_window.h"
#include "velmar/model/vertical_scroll_bar.h"

namespace velmar {

// What Calculate and the formula commands need of the main window, beyond
// what the model already asks of it. Form1 implements it; tests use a
// recording double. The scroll bar is the one that rank and percentile formulas move back to
// the top after re-sorting the class.
class CalcWindow : public GradebookWindow, public VerticalScrollBar {
 public:
  // Stores what was typed in an open in-cell or caption editor and closes it;
  // also sets PresetPutCol to 0.
  virtual void TurnOffText1and4() = 0;
  // The grade column whose formula cell the editor was open on when the
  // Formula menu opened, 0 or less for none.
  virtual int PresetPutCol() const = 0;
  // Command1, the Calculate button.
  virtual void SetCalculateEnabled(bool enabled) = 0;
  virtual void FocusCalculate() = 0;
};

}  // namespace velmar
