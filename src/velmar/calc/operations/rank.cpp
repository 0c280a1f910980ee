/*
 * Ranks a column's students from the highest mark down into another column. RankInto first sorts
 * the class ascending by that column, which moves the rows. Leading rows holding non-grades get
 * their code result, and the remaining rows are ranked walking up from the last one. Rank discards
 * the ranks, while Percentile reuses them.
 */
#include "velmar/calc/operations/class_rank.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "common/conversions.h"
#include "platform/ui.h"
#include "velmar/calc/marks/mark_cache.h"
#include "velmar/calc/marks/row_prefetch.h"
#include "velmar/calc/operations/code_result.h"
#include "velmar/calc/operations/rank_walk.h"
#include "velmar/calc/sorting/student_sorts.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/vertical_scroll_bar.h"

namespace velmar {

void WriteWholeNumber(std::string& cell, int value) {
  cell.clear();
  AppendWholeNumber(cell, value);
}

int RankInto(Gradebook& book, const RankSort& sort, int usecol, int putcol,
             std::vector<int>& ranks) {
  if (usecol < 1 || usecol > kNumColumns || putcol < 1 || putcol > kNumColumns) {
    throw std::out_of_range("Rank: column");
  }
  const auto in = static_cast<std::size_t>(usecol);
  const auto out = static_cast<std::size_t>(putcol);
  // A column marked empty is not sorted, and its rows are ranked in their present order.
  if (book.ColInUse[in] != kColumnEmpty) {
    BusyCursor busy(sort.ui);
    sort.ui.ProcessPendingEvents();
    sort.sorts.ColumnNumericSort(usecol, "ascending");
    book.Modified = true;
    sort.bar.SetVScrollValue(1);
  }

  const int n = book.NumStudents;
  ranks.assign(static_cast<std::size_t>(n) + 1, 0);
  int first = 1;
  // Leading rows that hold a non-grade get its code result and keep rank 0. The walk below stops
  // at the first other row.
  while (first <= n && NGRboolean(book.Grades[static_cast<std::size_t>(first)][in])) {
    auto& row = book.Grades[static_cast<std::size_t>(first)];
    row[out] = CodeResult(row[in]);
    ++first;
  }
  if (first > n) {
    return first;
  }
  // From the highest mark down; equal sort keys share the rank of the first of them.
  // In a Calculate the key of a plain mark is the number held for it, as in the sort.
  const double* marks = HeldMarks(book, in);
  ColumnSpan span;
  span.Add(in);
  span.Add(out);
  double previousKey = 0;
  int rank = 0;
  int visited = 0;
  for (int s = n; s >= first; --s) {
    auto& row = book.Grades[static_cast<std::size_t>(s)];
    // The walk goes upward, so prefetching runs kRowsAhead rows below the current index.
    PrefetchCells(book, s - kRowsAhead, span);
    const double key = ColumnSortKey(marks, static_cast<std::size_t>(s), row[in]);
    ++visited;
    // Example, with keys read from the bottom row up as 90, 85, 85, 70: the ranks are 1, 2, 2 and
    // 4, because a tie keeps the rank of its first row and the count goes on.
    if (visited == 1 || key != previousKey) {
      rank = visited;
    }
    previousKey = key;
    ranks[static_cast<std::size_t>(s)] = rank;
    WriteWholeNumber(row[out], rank);
  }
  // This is set even when the column was not sorted.
  book.Modified = true;
  return first;
}

void Rank(Gradebook& book, const RankSort& sort, int usecol, int putcol) {
  std::vector<int> ranks;
  RankInto(book, sort, usecol, putcol, ranks);
}

}  // namespace velmar
