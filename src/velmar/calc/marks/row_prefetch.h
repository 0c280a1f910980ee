#pragma once

// The rows of the book lie about 1.7 KB apart, too far for the processor to guess the next: a
// walk down the class asks for the cells it will read a few rows ahead. A hint only: nothing
// is read or written that the walk would not read or write itself.

#include <algorithm>
#include <cstddef>

#include "velmar/model/gradebook.h"

namespace velmar {

inline constexpr int kRowsAhead = 8;

// The columns a walk reads and writes.
struct ColumnSpan {
  std::size_t first = kNumColumns + 1;
  std::size_t last = 0;
  void Add(std::size_t column) {
    if (column >= 1 && column <= kNumColumns) {
      first = std::min(first, column);
      last = std::max(last, column);
    }
  }
};

// The cache lines of `size` bytes from `from` on.
inline void PrefetchBytes(const void* from, std::size_t size) {
  const auto* bytes = static_cast<const char*>(from);
  for (std::size_t at = 0; at < size; at += 64) {
    __builtin_prefetch(bytes + at);
  }
}

// The cells of `span` in row `row`, when the row is in the class.
inline void PrefetchCells(const Gradebook& book, int row, const ColumnSpan& span) {
  if (row < 1 || row > book.NumStudents || span.first > span.last) {
    return;
  }
  const auto& cells = book.Grades[static_cast<std::size_t>(row)];
  const auto* from = reinterpret_cast<const char*>(&cells[span.first]);
  const auto* to = reinterpret_cast<const char*>(&cells[span.last]);
  PrefetchBytes(from, static_cast<std::size_t>(to - from) + 1);
}

}  // namespace velmar
