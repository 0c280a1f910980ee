/*
 * Holds one Calculate's plain marks per column as doubles, read from the book on first request,
 * with NaN where a cell is no plain mark. ActiveMarksScope points a thread-local pointer at the
 * cache and restores the previous one, and HeldMarks answers only for the book that cache was
 * built on. Calculating drops the column being written, and Reorder moves held numbers after a
 * re-sort.
 */
#include "velmar/calc/marks/mark_cache.h"

#include <limits>
#include <string_view>

#include "common/conversions.h"
#include "velmar/calc/marks/row_prefetch.h"

namespace velmar {
namespace {

// One per thread; null while no scope is open.
thread_local MarkCache* active = nullptr;

}  // namespace

MarkCache::MarkCache(const Gradebook& book) : book_(book) {}

const double* MarkCache::Marks(std::size_t column) {
  if (column < 1 || column > kNumColumns || column == calculating_) {
    return nullptr;
  }
  Column& held = columns_[column];
  if (!held.held) {
    // Entry 0 stays unused so that rows index directly, and a negative count reads as an empty
    // class.
    const auto n = static_cast<std::size_t>(book_.NumStudents < 0 ? 0 : book_.NumStudents);
    held.marks.assign(n + 1, std::numeric_limits<double>::quiet_NaN());
    ColumnSpan span;
    span.Add(column);
    for (std::size_t row = 1; row <= n; ++row) {
      PrefetchCells(book_, static_cast<int>(row) + kRowsAhead, span);
      double value = 0;
      if (ReadPlainMark(book_.Grades[row][column], value)) {
        held.marks[row] = value;
      }
    }
    held.held = true;
  }
  return held.marks.data();
}

void MarkCache::Calculating(std::size_t column) {
  calculating_ = column;
  if (column >= 1 && column <= kNumColumns) {
    // Dropping the held numbers means that once another column is calculating, a request reads
    // what this column's formula wrote.
    columns_[column].held = false;
  }
}

void MarkCache::Reorder(const std::vector<std::size_t>& from, std::size_t n) {
  for (Column& column : columns_) {
    if (!column.held) {
      continue;
    }
    if (column.marks.size() <= n) {
      column.held = false;  // the class grew: read it again
      continue;
    }
    // The copy lets every from[i] still read the order before the sort while the column is
    // overwritten.
    spare_.assign(column.marks.begin(), column.marks.end());
    for (std::size_t i = 1; i <= n; ++i) {
      column.marks[i] = spare_[from[i]];
    }
  }
}

MarkCache* ActiveMarks(const Gradebook& book) {
  return active != nullptr && &active->Book() == &book ? active : nullptr;
}

const double* HeldMarks(const Gradebook& book, std::size_t column) {
  MarkCache* const cache = ActiveMarks(book);
  return cache != nullptr ? cache->Marks(column) : nullptr;
}

ActiveMarksScope::ActiveMarksScope(MarkCache& cache) : previous_(active) {
  active = &cache;
}

ActiveMarksScope::~ActiveMarksScope() {
  active = previous_;
}

}  // namespace velmar
