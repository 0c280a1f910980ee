// The letter-grade bar chart: F, D, C, B, A, A+ from left to right, each with its count.

#include <algorithm>
#include <array>

#include "common/conversions.h"
#include "common/text.h"
#include "velmar/calc/statistics/chart_drawing.h"
#include "velmar/model/gradebook.h"

namespace velmar {

namespace {

constexpr int kBands = 6;
// Left to right; the stored counts run the other way (A+ first).
const std::array<std::string, kBands + 1> kBarLetters = {"", "F", "D", "C", "B", "A", "A+"};

}  // namespace

void GraphBar(const ChartTarget& t, const Gradebook& book, int column) {
  if (column < 1 || column > kNumColumns) {
    return;
  }
  Surface& s = t.surface;
  if (t.GraphOnPrinter) {
    s.ForeColor = kBlack;
    DrawPaperFrame(t);
  } else {
    EraseScreenCell(t);
  }

  // The stored counts run A+ first, so they are reversed: the sixth stored count, F, lands in
  // counts[1], and entry 0 stays unused.
  const std::vector<int> stored = ReadCounts(book.BarPieData[column], kBands);
  std::array<int, kBands + 1> counts{};
  for (int l = 1; l <= kBands; ++l) {
    counts[l] = stored[kBands - l];
  }
  const int max = *std::max_element(counts.begin() + 1, counts.end());

  // Seven column steps across, with bars at steps 1 to 6; nine row steps up, with letters two
  // steps above the bottom and counts one step above it.
  const double xstep = (t.right - t.left) / 7.0;
  const double ystep = (t.bottom - t.top) / 9.0;
  std::array<int, kBands + 1> x{};
  for (int l = 1; l <= kBands; ++l) {
    x[l] = CLng(l * xstep + t.left);
    PrintAt(s, x[l], t.bottom - 2 * ystep, kBarLetters[l]);
    const std::string count = Trim(Str(counts[l]));
    // Each digit past the first moves the count 50 twips left.
    PrintAt(s, x[l] - 50.0 * static_cast<double>(count.size()) + 50, t.bottom - ystep, count);
  }

  const int floor = CLng(t.bottom - 2 * ystep - 50);
  if (!t.GraphOnPrinter) {
    s.ForeColor = kLightGrey;
  }
  // Five grid lines from the floor up, the highest at four fifths of the height.
  for (int u = 0; u <= 4; ++u) {
    const int y = CLng(floor - u * (floor - t.top) / 5.0);
    s.Line(t.left, y, t.right, y);
  }
  if (max == 0) {
    return;
  }

  // Scaled so the largest count reaches the box top: 1000 twips of height over a largest count of
  // 4 gives 250 twips per student.
  const double unit = static_cast<double>(floor - t.top) / max;
  for (int l = 1; l <= kBands; ++l) {
    if (counts[l] <= 0) {
      continue;
    }
    const int barTop = CLng(floor - counts[l] * unit);
    if (t.GraphOnPrinter) {
      s.Line(x[l], barTop, x[l] + 200, floor, kGrey, LineBox::Filled);
    } else {
      // On screen a grey strip over a wider black one leaves a black edge.
      s.Line(x[l], barTop, x[l] + 70, floor, kBlack, LineBox::Filled);
      s.Line(x[l], barTop, x[l] + 40, floor, kGrey, LineBox::Filled);
    }
  }
}

}  // namespace velmar
