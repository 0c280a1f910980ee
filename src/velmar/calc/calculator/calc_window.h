#pragma once

#include "velmar/model/editors_window.h"
#include "velmar/model/gradebook_window.h"
#include "velmar/model/vertical_scroll_bar.h"

namespace velmar {

// What Calculate and the formula commands need of the main window, beyond
// what the model already asks of it: the editors, which every formula command commits first,
// and the Calculate button. Form1 implements it; tests use a recording double. The scroll bar is
// the one that rank and percentile formulas move back to the top after re-sorting the class.
class CalcWindow : public virtual GradebookWindow,
                   public virtual VerticalScrollBar,
                   public virtual EditorsWindow {
 public:
  // The grade column whose formula cell the editor was open on when the
  // Formula menu opened, 0 or less for none.
  virtual int PresetPutCol() const = 0;
  // Command1, the Calculate button.
  virtual void SetCalculateEnabled(bool enabled) = 0;
  virtual void FocusCalculate() = 0;
};

}  // namespace velmar
