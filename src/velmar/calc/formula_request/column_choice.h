#pragma once

#include <vector>

namespace velmar {

// The column choice through the formula builder, as the commands that work on chosen columns
// ask for it. Calculator implements it; tests use a recording double.
class ColumnChoice {
 public:
  virtual ~ColumnChoice() = default;

  // One column: the chosen column, or 0 when the user cancelled.
  virtual int RequestOneColumn() = 0;
  // Several columns: the chosen columns in list order, none when the user cancelled.
  virtual std::vector<int> RequestSeveralColumns() = 0;
  // UseCol, the column of the last choice (set by Rank before a rank sort).
  virtual int LastChosenColumn() const = 0;
};

}  // namespace velmar
