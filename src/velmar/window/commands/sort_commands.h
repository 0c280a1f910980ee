#pragma once

// Tools > Sort: by last name, student number, masked student number, career code,
// flag/section, a grade column alphabetically, and a grade column numerically.

#include "velmar/calc/sorting/student_sorts.h"

namespace velmar {

struct Gradebook;
class ColumnChoice;
class GradebookWindow;
class StudentCommandsWindow;
class Ui;

class SortCommands {
 public:
  // All references must outlive the object. The grade column sorts ask `columns` (the
  // Calculator) for their column; SortValues is the formula commands' shared work array.
  SortCommands(Gradebook& book, GradebookWindow& grid, StudentCommandsWindow& window,
               ColumnChoice& columns, Ui& ui, SortValuesArray& SortValues);

  // Index 1 "by Last Name", 2 "by Student Number", 3 "by Masked Student Number",
  // 4 "by Career Code", 5 "by Flag/Section", 6 "by a Grade Column Alphabetic...".
  void SortNameNumberSection_Click(int Index);
  // "by a Grade Column Numeric": 0 "ascending...", 1 "descending...".
  void ColSort_Click(int Index);

  // Set by Rank: the numeric column sort then takes UseCol without asking.
  bool RankSortActive = false;

  StudentSorts& Sorts() { return sorts_; }

 private:
  bool ColumnInUse(int column) const;
  void MarkModifiedAndScrollToTop();

  Gradebook& book_;
  StudentCommandsWindow& window_;
  ColumnChoice& columns_;
  Ui& ui_;
  StudentSorts sorts_;
};

}  // namespace velmar
