#pragma once

// A calculating window that shows nothing, for a book built in memory only: the demo
// generator, the benchmark and the fuzz targets that Calculate without a screen.

#include "velmar/calc/calculator/calc_window.h"
#include "velmar/model/silent_window.h"

namespace velmar {

class SilentCalcWindow : public SilentWindow<CalcWindow> {
 public:
  void TurnOffText1and4() override {}
  int PresetPutCol() const override { return 0; }
  void SetCalculateEnabled(bool) override {}
  void FocusCalculate() override {}
  int VScrollMax() const override { return 1; }
  void SetVScrollValue(int) override {}
};

}  // namespace velmar
