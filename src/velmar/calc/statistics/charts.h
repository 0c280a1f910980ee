#pragma once

// The three small charts of a column's statistics: letter-grade bars, a letter-grade pie and
// the frequency of the raw marks 0 to 100 with the mean marked. They read only what
// Statistics stored (BarPieData, FreqData and the mean) and draw only through a Surface, in
// the chart pane's cell on screen or in a 3500 x 2000 twip box on a printer page:
//
//   GraphControl(GraphView, ScreenChart(pane, 2, colWidth, rowHeight), book, 7);
//   GraphPie(PaperChart(page, GraphLeft, GraphTop), book, 7);

#include <string_view>
#include <vector>

namespace velmar {

struct Gradebook;
class Surface;

// Where one chart goes. Screen and paper differ in sizes, frame and colours; which one it is
// is said here, never read from the kind of surface.
struct ChartTarget {
  Surface& surface;
  bool GraphOnPrinter = false;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The cell of shown column `pcolumn` (from 1) of the chart pane, whose cells are
// `paneColWidth` x `paneRowHeight` twips.
ChartTarget ScreenChart(Surface& pane, int pcolumn, float paneColWidth, float paneRowHeight);
// The box whose top-left corner is (GraphLeft, GraphTop) on a printer page.
ChartTarget PaperChart(Surface& page, int GraphLeft, int GraphTop);

// GraphView 1 bar, 2 pie, 3 frequency; any other view, or a column outside 1..52, draws
// nothing.
void GraphControl(int GraphView, const ChartTarget& target, const Gradebook& book, int column);
void GraphBar(const ChartTarget& target, const Gradebook& book, int column);
void GraphPie(const ChartTarget& target, const Gradebook& book, int column);
void GraphFreq(const ChartTarget& target, const Gradebook& book, int column);

// The first `count` counts of a stored "n,n,...," text. The texts come from the gradebook
// file, so a count past the end of a short text reads 0 and every count is held to 0..32767.
std::vector<int> ReadCounts(std::string_view text, int count);

}  // namespace velmar
