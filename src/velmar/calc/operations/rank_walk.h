#pragma once

// Shared by Rank and Percentile.

#include <vector>

namespace velmar {

struct Gradebook;
struct RankSort;

// Rank (usecol, putcol), leaving each student's rank in ranks[row] (0 for a non-grade);
// returns the first ranked row (NumStudents + 1 when none).
int RankInto(Gradebook& book, const RankSort& sort, int usecol, int putcol,
             std::vector<int>& ranks);

}  // namespace velmar
