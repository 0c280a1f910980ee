#pragma once

#include <vector>

namespace velmar {

// What the printed reports ask of the main window. Form1 implements it.
class ReportWindow {
 public:
  virtual ~ReportWindow() = default;
  // The column choice for one column through the formula builder; 0 when cancelled.
  virtual int RequestOneColumn() = 0;
  // The column choice for several columns: the chosen columns in list order, none when
  // cancelled.
  virtual std::vector<int> RequestSeveralColumns() = 0;
};

}  // namespace velmar
