#pragma once

// The sorts of the whole class built on TreeSort, and the two student look-ups of the pair
// loads. The commands of the Tools menu (window/commands/sort_commands.h) and the reports and loads
// that need a known order call these.

#include <cstddef>
#include <string>

#include "velmar/calc/sorting/tree_sort.h"

namespace velmar {

struct Gradebook;
class GradebookWindow;
class VerticalScrollBar;

// Val for sort keys and look-ups: a number too large for a double reads as an infinity of its
// sign, so that it sorts after (or before) every other number instead of stopping the sort.
double SortNumber(const std::string& text);

// The key of one cell in the numeric column sort: non-grades first, in the order of
// GradeCodes (-9999.99, -9998.88, ... in single precision; a code with blanks around it is
// placed by its trimmed text), then the letter grades F (-8888.88) to A+ (-8876.44), then
// 0 and words (0), and every other text by its Val.
double ColumnSortKey(const std::string& cell);
// The same for row's cell in a Calculate, whose marks of the column are `held` (HeldMarks, or
// nullptr): a plain mark's key is the number held for it, as Val reads it (no code nor letter).
double ColumnSortKey(const double* held, std::size_t row, const std::string& cell);

class StudentSorts {
 public:
  // All references must outlive the object. SortValues is the window's shared work array.
  StudentSorts(Gradebook& book, GradebookWindow& window, VerticalScrollBar& bar,
               SortValuesArray& SortValues);

  // All students ascending by Val of the student number; the book is modified and the grid
  // scrolls to the top. BinarySearch relies on this order.
  void StudentNumberSort();
  // The same by the masked number: Val of the last five characters of a number longer than
  // four characters.
  void StudentNumberSortFIPA();
  // All students ascending by the text key `column` (SortKey codes, or minus a grade
  // column). Neither marks the book modified nor scrolls: callers do.
  void LastNameSectionAlphaSort(int column);
  // All students by ColumnSortKey of grade column `column`, "ascending" or "descending" (the
  // whole ascending order reversed, ties included). Neither marks the book modified nor
  // scrolls. False, and nothing moves, for a column outside 1..52 or not in use.
  bool ColumnNumericSort(int column, const std::string& direction);

 private:
  // Sorts by the numeric keys in SortValues(1..NumStudents) and moves the rows.
  void SortByValues(const std::string& direction);
  void MarkModifiedAndScrollToTop();

  Gradebook& book_;
  GradebookWindow& window_;
  VerticalScrollBar& bar_;
  SortValuesArray& SortValues_;
};

// The row whose student number has the same Val as `term`, or -1 (also for an empty class).
// The students must be in StudentNumberSort order.
int BinarySearch(const Gradebook& book, const std::string& term);

// The first row whose e-mail address has an "@" after its first character and whose text
// before the first "@" equals `term` exactly (letter case counts), or -1.
int EmailUserIdSearch(const Gradebook& book, const std::string& term);

}  // namespace velmar
