#pragma once

// Edit menu: Clear Grade Column, Clear Formula in Grade Column and Convert Codes in Grade
// Column.

#include <string>

namespace velmar {

struct Gradebook;
class ColumnChoice;
class GradebookWindow;
class StudentCommandsWindow;
class Ui;

class ColumnClearing {
 public:
  // All references must outlive the object.
  ColumnClearing(Gradebook& book, GradebookWindow& grid, StudentCommandsWindow& window,
                 ColumnChoice& columns, Ui& ui);

  // 0 clear the grade column, 1 clear its formula, 2 to 4 convert codes (as ConvertCodes).
  void ClearColumn_Click(int Index);
  // 2 NGR and empty cells to NGZ, 3 NGR and empty cells to EXCU, 4 numeric 0 to NGZ.
  void ConvertCodes_Click(int Index) { ClearColumn_Click(Index); }

 private:
  void ConvertCodes(int Index, int column);

  Gradebook& book_;
  GradebookWindow& grid_;
  StudentCommandsWindow& window_;
  ColumnChoice& columns_;
  Ui& ui_;
};

// The new text of a cell under Convert Codes `Index` (2 to 4), or the cell unchanged.
std::string ConvertedCode(int Index, const std::string& cell);

}  // namespace velmar
