/*
 * Picks the chart for a view number and passes target, book and column on; the column check here
 * repeats the one each chart makes.
 */
#include "velmar/calc/statistics/charts.h"
#include "velmar/model/gradebook.h"

namespace velmar {

void GraphControl(int GraphView, const ChartTarget& target, const Gradebook& book, int column) {
  if (column < 1 || column > kNumColumns) {
    return;
  }
  switch (GraphView) {
    case 1:
      GraphBar(target, book, column);
      break;
    case 2:
      GraphPie(target, book, column);
      break;
    case 3:
      GraphFreq(target, book, column);
      break;
    default:
      break;
  }
}

}  // namespace velmar
