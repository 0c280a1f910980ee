// The letter-grade pie chart: A+ first, counter-clockwise from 3 o'clock, each slice labelled
// with its letter and share.

#include <array>
#include <cmath>
#include <numeric>

#include "common/conversions.h"
#include "velmar/calc/statistics/chart_drawing.h"
#include "velmar/model/gradebook.h"

namespace velmar {

namespace {

constexpr int kBands = 6;
const std::array<std::string, kBands> kPieLetters = {"A+", "A", "B", "C", "D", "F"};
// The shades are not a gradient.
constexpr std::array<Color, kBands> kPieShades = {kBlack,     kGrey,        kDarkGrey,
                                                  kLightGrey, kLighterGrey, kWhite};
// The chart's full turn is this single-precision constant, a little short of 2 pi.
constexpr float kFullTurn = 6.283032f;
// Bands below half a percent are left out (a double: 1 of 200 is exactly 0.005 and drawn).
constexpr double kSmallestBand = 0.005;

}  // namespace

void GraphPie(const ChartTarget& t, const Gradebook& book, int column) {
  if (column < 1 || column > kNumColumns) {
    return;
  }
  Surface& s = t.surface;
  if (!t.GraphOnPrinter) {
    EraseScreenCell(t);
  }
  const double turn = kFullTurn;
  const double r = t.GraphOnPrinter ? 900 : 500;
  const double cx = (t.left + t.right) / 2.0;
  const double cy = (t.top + t.bottom) / 2.0 + (t.GraphOnPrinter ? 125 : 75);

  const std::vector<int> counts = ReadCounts(book.BarPieData[column], kBands);
  const int total = std::accumulate(counts.begin(), counts.end(), 0);
  if (total == 0) {
    s.FillStyle = 1;
    s.Circle(cx, cy, r, kBlack);
    return;
  }

  s.FillStyle = 0;
  // Not 0: the start angle is passed negated, and only a negative angle draws its radius.
  double prev = 0.0001;
  double sum = 0;
  for (int k = 0; k < kBands; ++k) {
    const double frac = static_cast<double>(counts[k]) / total;
    s.FillColor = kPieShades[k];
    sum += turn * frac;
    if (frac < kSmallestBand) {
      // The next drawn slice covers this band's angle too.
      continue;
    }
    if (frac < 1) {
      s.Circle(cx, cy, r, kBlack, -prev, -sum);
    } else {
      s.Circle(cx, cy, r, kBlack);
    }
    const std::string label =
        kPieLetters[k] + Format(Int((frac + kSmallestBand) * 100), "###") + "%";
    const double mid = prev + (sum - prev) / 2;
    const double lx = (r + 25) * std::cos(turn - mid) + cx;
    const double ly = (r + 25) * std::sin(turn - mid) + cy;
    double x = 0;
    if (lx < cx) {
      x = t.GraphOnPrinter ? lx - 550 : lx - 350;
    } else {
      x = t.GraphOnPrinter ? lx + 50 : lx;
    }
    PrintAt(s, x, ly > cy ? ly - 75 : ly - 120, label);
    prev = sum;
  }
  s.FillStyle = 1;
}

}  // namespace velmar
