#pragma once

// Best Sum and Best Average: for each student only the n best of several
// components count. Best(3,A,B,C,D) adds the 3 highest marks; BestAve(3,A,B,C,D)
// averages the 3 highest fractions of their columns' perfects and scales the
// result to the output column's perfect.

#include <string>
#include <vector>

namespace velmar {

struct Gradebook;
class Ui;

// After BestSumParse: [1] = n, [2..m+1] = the m component columns, [m+2] = -1
// (index 0 unused). The execute procedures move the columns down to [1..m]
// and end them with -1 at [m+1].
using BestList = std::vector<int>;

// Reads arg into list. A refused text (a name that is no column A..AZ, fewer
// columns than the count, a count of 0 or less, and for Best Sum unequal
// perfects) is reported, pcolumn's formula becomes "formula" and arg is
// emptied.
void BestSumParse(Gradebook& book, Ui& ui, std::string& arg, BestList& list, int pcolumn);

// An empty equation empties the column.
void BestSumExecute(Gradebook& book, const std::string& equation, int column, BestList& list);
// Also empties the column, after a message, when its Perfect is not set.
void BestAverageExecute(Gradebook& book, Ui& ui, const std::string& equation, int column,
                        BestList& list);

std::string BestSyntaxText(int column, const std::string& formula);
std::string BestPerfectsText(int column, const std::string& formula);
std::string BestAveragePerfectText(int column);

}  // namespace velmar
