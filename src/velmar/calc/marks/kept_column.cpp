/*
 * Snapshots one grade column of a gradebook and can write all of it back. Construction takes the
 * copy and makes the object the thread's active kept column; destruction restores the previous
 * one, so instances nest and must end in reverse order of creation. Cells are copied only on
 * request. Reorder follows a re-sort of the rows, so that Restore writes each cell back to the row
 * it moved with.
 */
#include "velmar/calc/marks/kept_column.h"

#include <stdexcept>

#include "velmar/calc/marks/row_prefetch.h"

namespace velmar {
namespace {

// One per thread; earlier ones are chained through previous_.
thread_local KeptColumn* active = nullptr;

}  // namespace

// The cells go into the object's own vector.
KeptColumn::KeptColumn(Gradebook& book, int column, bool cells)
    : KeptColumn(book, column, cells, ownCells_) {}

KeptColumn::KeptColumn(Gradebook& book, int column, bool cells, std::vector<std::string>& room)
    : book_(book),
      column_(static_cast<std::size_t>(column)),
      cells_(room),
      cellsKept_(cells),
      previous_(active) {
  // The throw comes before active is set, so a failed construction leaves the active kept column
  // as it was.
  if (column < 1 || column > kNumColumns) {
    throw std::out_of_range("KeptColumn: column");
  }
  if (cellsKept_) {
    // A negative NumStudents counts as no students; index 0 of the cells stays unused.
    const auto n = static_cast<std::size_t>(book.NumStudents < 0 ? 0 : book.NumStudents);
    cells_.resize(n + 1);
    ColumnSpan span;
    span.Add(column_);
    for (std::size_t row = 1; row <= n; ++row) {
      PrefetchCells(book, static_cast<int>(row) + kRowsAhead, span);
      cells_[row] = book.Grades[row][column_];
    }
  }
  inUse_ = book.ColInUse[column_];
  for (std::size_t k = 1; k <= kNumHeaderRows; ++k) {
    headers_[k] = book.ColHeaders[k][column_];
  }
  for (std::size_t k = 1; k <= kNumColStats; ++k) {
    stats_[k] = book.ColStats[k][column_];
  }
  barPie_ = book.BarPieData[column_];
  freq_ = book.FreqData[column_];
  active = this;
}

KeptColumn::~KeptColumn() {
  active = previous_;
}

void KeptColumn::Restore() {
  // Only rows that were kept are written back, and none at all once cellsKept_ is false.
  for (std::size_t row = 1; cellsKept_ && row < cells_.size(); ++row) {
    book_.Grades[row][column_] = cells_[row];
  }
  book_.ColInUse[column_] = inUse_;
  for (std::size_t k = 1; k <= kNumHeaderRows; ++k) {
    book_.ColHeaders[k][column_] = headers_[k];
  }
  for (std::size_t k = 1; k <= kNumColStats; ++k) {
    book_.ColStats[k][column_] = stats_[k];
  }
  book_.BarPieData[column_] = barPie_;
  book_.FreqData[column_] = freq_;
}

void KeptColumn::Reorder(const std::vector<std::size_t>& from, std::size_t n) {
  if (!cellsKept_) {
    return;
  }
  // From here on Restore leaves the cells alone and puts back only the rest.
  if (n >= cells_.size()) {
    cellsKept_ = false;  // the class grew: the kept cells no longer match the rows
    return;
  }
  // The copy lets every position read its old value even after earlier positions have been
  // overwritten: with n = 3 and from = {_, 2, 3, 1}, cells 1..3 take the old cells 2, 3 and 1.
  spare_.assign(cells_.begin(), cells_.end());
  for (std::size_t i = 1; i <= n; ++i) {
    cells_[i] = std::move(spare_[from[i]]);
  }
}

// A kept column belonging to a different book counts as none.
KeptColumn* ActiveKeptColumn(const Gradebook& book) {
  return active != nullptr && &active->Book() == &book ? active : nullptr;
}

}  // namespace velmar
