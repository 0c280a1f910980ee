#pragma once

// The multi-column table: the chosen grade columns in groups of `BlocksAcross` blocks, each
// group on pages of its own, with the column headers (long ones cut, formulas wrapped), the
// rules, and one row a student. The part left of the blocks is the caller's.
//
// How a report uses it:
//
//   std::optional<MultiColumnGeometry> geo =
//       PlanMultiColumnTable(printer, state.Layout, book, columns, narrow, ui);
//   if (!geo) return;                                       // told the user; no document
//   MultiColumnStudentPart part = ...;                      // see below
//   DrawMultiColumnTable(printer, book, {columns, substituteF, MyDate(clock)}, part, *geo,
//                        state.Layout);
//
// The student part is a MultiColumnStudentPart: the x of its vertical rules (drawn from y 1990
// to the bottom rule; the rule at 1990 runs from 720 to the first block), its heads at y 2090
// (bold), any further bold heads of the page (`pageHeads`), the footer, which students get a row
// (`includes`, every student when empty), whether a WDF or WDN status replaces the grades, and
// `row`, which prints the student's own cells at the row's text height. MaskedStudentPart (the
// posting list's section, status and masked id) is the example.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "velmar/reports/multi_column_geometry.h"
#include "velmar/reports/print_layout.h"

namespace velmar {

struct Gradebook;
class PageSurface;
class Ui;

struct MultiColumnStudentPart {
  std::vector<int> rules;                                  // x, from 1990 to the bottom rule
  std::vector<std::pair<int, std::string>> heads;          // x and text, at y 2090
  std::function<void(PageSurface&)> pageHeads;             // more bold heads; may be empty
  std::string footer;                                      // at (720, Y + g)
  std::function<bool(int k)> includes;                     // empty: every student gets a row
  bool statusInCells = false;                              // WDF or WDN shows in every grade cell
  std::function<void(PageSurface&, int k, double y)> row;  // the student's own cells
};

struct MultiColumnRequest {
  std::vector<int> columns;  // in list order
  int substituteF = 0;       // 6: numeric grades below 50% print as "F"
  std::string date;          // MyDate, in the page head
};

// Plans the table before the document starts: layout becomes the "regular" page of printer,
// with a student part of 25 characters and three blocks more when `narrowStudentPart`, and the
// geometry follows the longest chosen Formula. Tells the user and answers nothing when the page
// cannot be planned or the headers leave no room for a row.
std::optional<MultiColumnGeometry> PlanMultiColumnTable(PageSurface& printer, PrintLayout& layout,
                                                        const Gradebook& book,
                                                        const std::vector<int>& columns,
                                                        bool narrowStudentPart, Ui& ui);

// The pages of every column group, in the class's current order; not the end of the document.
// A student that `includes` refuses uses no row, and a page is only begun for a student who
// will print on it. Throws std::invalid_argument, before drawing, when geo.v <= 0.
void DrawMultiColumnTable(PageSurface& printer, const Gradebook& book,
                          const MultiColumnRequest& request, const MultiColumnStudentPart& part,
                          const MultiColumnGeometry& geo, const PrintLayout& layout);

// Prints `text` with its top-left at (x, y).
void PrintTextAt(PageSurface& printer, double x, double y, const std::string& text);

// A header cell: trimmed; longer than `e` characters, its first e - 2 characters and ".".
std::string CutHeader(const std::string& header, int e);
// The section as printed: without the flag "*", trimmed.
std::string SectionWithoutFlag(const std::string& section);
// "****" and the last five characters of the trimmed student number.
std::string MaskedId(const std::string& studentNumber);

// Section, status and masked id (rules at 720, 1200, 1800), the masked-id footer, every
// student, withdrawn students' status in the grade cells.
MultiColumnStudentPart MaskedStudentPart(const Gradebook& book);

}  // namespace velmar
