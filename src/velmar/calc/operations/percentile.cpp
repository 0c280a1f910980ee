/*
 * Turns ranks into percentiles. RankInto sorts and ranks the column, and each ranked student then
 * gets the percent of ranked students below them plus half of those tied with them.
 */
#include "velmar/calc/operations/class_rank.h"

#include <string>
#include <vector>

#include "velmar/calc/marks/row_prefetch.h"
#include "velmar/calc/operations/rank_walk.h"
#include "velmar/model/gradebook.h"

namespace velmar {

void Percentile(Gradebook& book, const RankSort& sort, int usecol, int putcol) {
  std::vector<int> ranks;
  const int first = RankInto(book, sort, usecol, putcol, ranks);
  const int n = book.NumStudents;
  if (first > n) {
    return;
  }
  const int N = n - first + 1;
  // d[r] counts the students holding rank r. Tied students share one rank, so d[r] is the size of
  // their tie group.
  std::vector<int> d(static_cast<std::size_t>(N) + 1, 0);
  for (int s = first; s <= n; ++s) {
    ++d[static_cast<std::size_t>(ranks[static_cast<std::size_t>(s)])];
  }
  const auto out = static_cast<std::size_t>(putcol);
  ColumnSpan span;
  span.Add(out);
  for (int s = first; s <= n; ++s) {
    // Prefetching runs ahead in the direction of the walk.
    PrefetchCells(book, s + kRowsAhead, span);
    const int r = ranks[static_cast<std::size_t>(s)];
    const int equal = d[static_cast<std::size_t>(r)];
    // Ranks count from the top, so "below" means the students ranked after the tie group. Example:
    // N = 10 with rank 3 held by 2 students gives below = 6 and a percentile of (100 + 600) / 10 =
    // 70.
    const int below = N - r - equal + 1;
    // Whole numbers: in single precision an exact 53 can come out as 52.999996 and be cut
    // to 52.
    const int percentile = (50 * equal + 100 * below) / N;
    WriteWholeNumber(book.Grades[static_cast<std::size_t>(s)][out], percentile);
  }
}

}  // namespace velmar
