#pragma once

// Rank and percentile rank of a column. Both re-sort the whole class by the column, as
// Tools > Sort > "by a Grade Column Numeric" ascending does, and leave it so.

namespace velmar {

struct Gradebook;
class StudentSorts;
class Ui;
class VerticalScrollBar;

// What the numeric column sort of the Tools menu does around StudentSorts: the hourglass,
// pending events once, the bar back to the top and the book modified.
struct RankSort {
  StudentSorts& sorts;
  Ui& ui;
  VerticalScrollBar& bar;
};

// Sorts the class ascending by `usecol` (only when it is in use), then writes "EXCU" or "NGR"
// for the students whose cell is a non-grade (they sort first) and ranks the rest from the
// highest mark: 1, 2, 2, 4. Marks that the sort cannot tell apart ("80" and "80.0", "0" and
// "NGZ") share a rank.
void Rank(Gradebook& book, const RankSort& sort, int usecol, int putcol);

// Rank, then each ranked student's percentile: the share of ranked students below plus half
// the share with the same rank, rounded down, 0 to 99.
void Percentile(Gradebook& book, const RankSort& sort, int usecol, int putcol);

}  // namespace velmar
