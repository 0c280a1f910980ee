#pragma once

// The geometry of the multi-column table: the chosen grade columns in blocks side by side right
// of a student part `LeftMargin` characters wide, a header zone whose depth follows the longest
// Formula, and ruled rows of one student each.

#include <optional>
#include <vector>

#include "velmar/reports/print_layout.h"

namespace velmar {

struct Gradebook;

inline constexpr const char* kFormulaHeadersTooLongText =
    "Fatal Print Error\r\nFormula headers too long for one page";

struct MultiColumnGeometry {
  int leftMargin = 0;    // width of the student part in characters
  int blocksAcross = 0;  // column blocks a page
  int lineWidth = 0;     // the right rule is at lineWidth x PrintCharWidth
  float d = 0;           // block width in characters
  int e = 0;             // cell width in characters: longer headers are cut, formulas wrap
  int g = 0;             // row pitch (298)
  int o = 0;             // formula lines the longest Formula needs
  int t = 0;             // the first row rule
  int v = 0;             // student rows a page; 0 or less: the headers leave no room
  int Y = 0;             // the bottom rule

  // The left rule of block j (1..blocksAcross).
  int BlockLeft(int j) const;
  // Where the headers and the grade cells of block position p (0, 1, ...) start.
  int HeaderX(int p) const;
  int CellX(int p) const;
};

// The geometry for `layout` (LeftMargin and BlocksAcross as the report set them) and the Len of
// the longest chosen Formula. Resets layout.LineWidth to the width the blocks fill.
MultiColumnGeometry MultiColumnTableGeometry(PrintLayout& layout, int longestFormula);

// The largest Len of the Formula row among `columns` (0 for none).
int LongestFormula(const Gradebook& book, const std::vector<int>& columns);

// Column groups of at most `blocksAcross` columns each for `n` columns.
int ColumnGroups(int n, int blocksAcross);

}  // namespace velmar
