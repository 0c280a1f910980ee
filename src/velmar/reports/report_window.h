#pragma once

namespace velmar {

// What the printed reports ask of the main window. Form1 implements it.
class ReportWindow {
 public:
  virtual ~ReportWindow() = default;
  // The column choice for one column through the formula builder; 0 when cancelled.
  virtual int RequestOneColumn() = 0;
};

}  // namespace velmar
