#pragma once

namespace velmar {

struct Gradebook;

// The two statistics modes of one Calculate run (both off otherwise).
struct StatisticsSwitches {
  bool FlaggedOnlyStats = false;   // only students whose section begins with "*"
  bool Substitute40Stats = false;  // values below 40% of Perfect count as 40%
};

// Recomputes ColStats(1..9, column), BarPieData(column) and FreqData(column)
// from the column's cells. These texts are stored in the gradebook file as
// they are. Asks nothing, shows nothing, does not repaint. Like every sort it
// clears a pending flag block when it has values to sort. A column outside
// 1..52 is left alone.
void Statistics(Gradebook& book, int column, StatisticsSwitches switches = {});

}  // namespace velmar
