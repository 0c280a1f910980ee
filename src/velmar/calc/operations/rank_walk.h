#pragma once

// Shared by Rank and Percentile.

#include <string>
#include <vector>

namespace velmar {

struct Gradebook;
struct RankSort;

// Rank (usecol, putcol), leaving each student's rank in ranks[row] (0 for a non-grade);
// returns the first ranked row (NumStudents + 1 when none).
int RankInto(Gradebook& book, const RankSort& sort, int usecol, int putcol,
             std::vector<int>& ranks);

// A rank or a percentile into its cell: the digits of a whole number from 0, the text Format
// gives with "####" for one from 1 (a rank) and with "##0" (a percentile), made directly.
void WriteWholeNumber(std::string& cell, int value);

}  // namespace velmar
