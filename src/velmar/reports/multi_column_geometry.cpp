/*
 * Works out the page geometry of the multi-column table from a PrintLayout and the length of the
 * longest chosen Formula. It gives block width, cell width, formula lines, the first row rule,
 * rows per page and the bottom rule. The geometry's methods then derive block, header and cell
 * positions from these fields, using single precision for the block offsets.
 * MultiColumnTableGeometry also rewrites layout.LineWidth, so the same layout should be used for
 * drawing.
 */
#include "velmar/reports/multi_column_geometry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/conversions.h"
#include "velmar/model/gradebook.h"

namespace velmar {

namespace {

using namespace PrintMetrics;

constexpr int kHeaderTop = 995;
constexpr int kShortFormulaRowRule = 2388;  // room for three formula lines
// Beyond this many formula lines no row fits on any paper; a longer formula (a damaged file)
// must not overflow the positions.
constexpr int kMostFormulaLines = 1000;

// CInt without its range: halves to even.
long long RoundHalfEven(double value) {
  // nearbyint follows the current rounding mode, which by default rounds halves to even: 2.5 gives
  // 2 and 3.5 gives 4.
  return static_cast<long long>(std::nearbyint(value));
}

}  // namespace

// The positions are worked out in single precision, as the block width is one.
int MultiColumnGeometry::BlockLeft(int j) const {
  // The student part's width plus j-1 block widths. For example, leftMargin 25, d 10.5 and j 3
  // give 46 character widths.
  return CInt(static_cast<float>(PrintCharWidth * leftMargin) +
              static_cast<float>(PrintCharWidth) * (static_cast<float>(j - 1) * d));
}

// Half a character in from block p's left edge.
int MultiColumnGeometry::HeaderX(int p) const {
  return CInt(static_cast<float>(PrintCharWidth * leftMargin + PrintHalfChar) +
              static_cast<float>(PrintCharWidth) * (static_cast<float>(p) * d));
}

int MultiColumnGeometry::CellX(int p) const {
  const float blocks = static_cast<float>(PrintCharWidth) * (static_cast<float>(p) * d);
  // The same place as HeaderX, but the margin part is summed in double after the float block
  // offset.
  return CInt(PrintCharWidth * 0.5 + PrintCharWidth * leftMargin + static_cast<double>(blocks));
}

MultiColumnGeometry MultiColumnTableGeometry(PrintLayout& layout, int longestFormula) {
  // Zero blocks would divide by zero in the block width below.
  if (layout.BlocksAcross < 1) {
    throw std::invalid_argument("no column blocks");
  }
  MultiColumnGeometry geo;
  geo.leftMargin = layout.LeftMargin;
  geo.blocksAcross = layout.BlocksAcross;
  // The blocks fill the line to the right of the student part. For example, LineWidth 130,
  // LeftMargin 25 and 6 blocks give d = 17.5.
  geo.d = static_cast<float>(layout.LineWidth - layout.LeftMargin) /
          static_cast<float>(layout.BlocksAcross);
  // One less than the whole characters of a block: d 17.5 gives e 16.
  geo.e = CInt(Int(geo.d) - 1);
  if (geo.e < 1) {
    throw std::invalid_argument("column blocks too narrow");
  }
  // Rebuilt from the float block width. For example, 17.5 x 6 + 25 gives 130 again.
  layout.LineWidth =
      CInt(geo.d * static_cast<float>(layout.BlocksAcross) + static_cast<float>(layout.LeftMargin));
  geo.lineWidth = layout.LineWidth;
  geo.g = CInt(PrintLineHeight * 1.5);
  const long long f = longestFormula;
  // A ceiling of f / e: round first, then add one if the lines still fall short. For example, f 40
  // and e 16 give h = 2 (2.5 rounds to even), and since 32 < 40, o = 3. An f of 0 gives 0.
  const long long h = RoundHalfEven(static_cast<double>(f) / geo.e);
  geo.o = static_cast<int>(std::min<long long>(h * geo.e < f ? h + 1 : h, kMostFormulaLines));
  // Three formula lines fit above the standard first rule, and each further line moves the rule
  // down one pitch g.
  geo.t = geo.o <= 3 ? kShortFormulaRowRule : kShortFormulaRowRule + geo.g * (geo.o - 3);
  // Rows that fit below the first rule, rounded half to even. Zero or less means the headers leave
  // no room.
  geo.v = static_cast<int>(
      RoundHalfEven(static_cast<double>(layout.LinesPerPage * PrintLineHeight - geo.t +
                                        (kHeaderTop + 2 * PrintLineHeight)) /
                    geo.g));
  geo.Y = geo.t + geo.g * geo.v;
  return geo;
}

int LongestFormula(const Gradebook& book, const std::vector<int>& columns) {
  size_t longest = 0;
  for (int c : columns) {
    // Column numbers outside 1..kNumColumns are ignored.
    if (c >= 1 && c <= kNumColumns) {
      longest = std::max(longest, book.ColHeaders[HeaderRow::Formula][c].size());
    }
  }
  return static_cast<int>(longest);
}

int ColumnGroups(int n, int blocksAcross) {
  // A ceiling of n / blocksAcross: 7 columns in 3 blocks give 3 groups, and 0 columns give 0.
  const int groups = n / blocksAcross;
  return blocksAcross * groups < n ? groups + 1 : groups;
}

}  // namespace velmar
