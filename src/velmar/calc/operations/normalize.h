#pragma once

// A normalised score: each student's percentile mapped through the ZTable to a chosen mean and
// standard deviation.

namespace velmar {

struct Gradebook;
struct RankSort;

// Percentile (column, newcolumn), which re-sorts the class, then each percentile p replaced by
// mean + z * sd in single precision, z = -ZTable(p) for p up to 49, else +ZTable(100 - p).
// Non-grades stay as Percentile wrote them.
void Normalize(Gradebook& book, const RankSort& sort, float mean, float sd, int column,
               int newcolumn);

}  // namespace velmar
