// The frequency chart: one line per raw mark 0 to 100 that someone has, over an axis ticked
// every 5 marks, and a dotted line at the mean.

#include <algorithm>

#include "common/conversions.h"
#include "common/text.h"
#include "velmar/calc/statistics/chart_drawing.h"
#include "velmar/model/gradebook.h"

namespace velmar {

namespace {

constexpr int kMarks = 101;

// Where the mean line stands: the rounded mean, or mark 0 when the mean lies outside 0..100
// (or cannot be read).
int MeanPosition(const std::string& meanText) {
  double m = 0;
  try {
    m = Val(meanText);
  } catch (const ConversionError&) {
    return 0;
  }
  return m >= 0 && m <= 100 ? CInt(m) : 0;
}

}  // namespace

void GraphFreq(const ChartTarget& t, const Gradebook& book, int column) {
  if (column < 1 || column > kNumColumns) {
    return;
  }
  Surface& s = t.surface;
  const bool paper = t.GraphOnPrinter;
  if (paper) {
    DrawPaperFrame(t);
  } else {
    EraseScreenCell(t);
  }

  const int base = t.bottom - 400;
  const double gstep = Int((t.bottom - t.top - 400) / 5.0);
  auto y = [&](int o) { return base - o * gstep; };
  for (int o = 0; o <= 4; ++o) {
    const Color color = paper || o == 0 ? kBlack : kLightGrey;
    s.Line(t.left, y(o), t.right, y(o), color);
  }
  if (!paper) {
    s.ForeColor = kBlack;
  }

  const double xorig = t.left + 200;
  const double xscale = (t.right - t.left - 400) / 100.0;
  for (int w = 0; w <= 100; w += 5) {
    const int x = CLng(w * xscale + xorig);
    if (w % 25 != 0) {
      s.Line(x, base, x, base + 75);
      continue;
    }
    s.Line(x, base, x, base + 125);
    const std::string label = Trim(Str(w));
    const double width = 70.0 * static_cast<double>(label.size());
    if (paper) {
      PrintAt(s, x + 10 - width, base + 150, label);
    } else {
      PrintAt(s, x + 70 - width, base + 200, label);
    }
  }

  const std::vector<int> counts = ReadCounts(book.FreqData[column], kMarks);
  const int maxc = *std::max_element(counts.begin(), counts.end());
  const int mpos = MeanPosition(book.ColStats[1][column]);
  if (maxc == 0) {
    return;
  }

  // A few counts stand one grid step each; more reach the fifth line at the largest.
  const double unit = maxc < 4 ? (base - y(maxc)) / maxc : (base - y(4)) / maxc;
  if (!paper) {
    s.DrawWidth = 1;
    s.ForeColor = kBlue;
  }
  const Color barColor = paper ? kBlack : kBlue;
  for (int v = 0; v < kMarks; ++v) {
    if (counts[v] > 0) {
      const int x = CLng(xorig + v * xscale);
      s.Line(x, base, x, base - counts[v] * unit, barColor);
    }
  }

  const int xm = CLng(mpos * xscale + xorig);
  if (!paper) {
    s.ForeColor = kRed;
  }
  s.DrawStyle = 2;
  s.Line(xm, base + 125, xm, t.top, paper ? kBlack : kRed);
  s.DrawStyle = 0;
}

}  // namespace velmar
