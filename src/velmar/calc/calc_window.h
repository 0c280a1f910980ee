#pragma once

#include "velmar/model/gradebook_window.h"

namespace velmar {

// What Calculate and the formula commands need of the main window, beyond
// what the model already asks of it. Form1 implements it; tests use a
// recording double.
class CalcWindow : public GradebookWindow {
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
