#pragma once

// The marks of a Calculate, read once. Nearly every cell the formulas read is a plain mark
// (digits with perhaps a point), and the same typed columns are read by one formula after
// another: the cache holds each column's plain marks as numbers, NaN where a cell is anything
// else, so that a formula reads a number instead of the text, its codes and Val again.
//
// Only a Calculate has one. The column being calculated is never held (its formula writes it,
// and no other step writes cells while a Calculate runs), and re-sorting the class moves the
// held numbers with the rows.

#include <array>
#include <cstddef>
#include <vector>

#include "velmar/model/gradebook.h"

namespace velmar {

class MarkCache {
 public:
  explicit MarkCache(const Gradebook& book);

  // The marks of `column` by row (1..NumStudents), read now if they are not held: the number
  // Val gives where the cell is a plain mark, NaN where it is not. Nothing (nullptr) for the
  // column being calculated.
  const double* Marks(std::size_t column);
  // The column whose formula runs now: what was held of it goes.
  void Calculating(std::size_t column);
  // Position i receives what position from[i] held, as the rows did.
  void Reorder(const std::vector<std::size_t>& from, std::size_t n);

  const Gradebook& Book() const { return book_; }

 private:
  struct Column {
    bool held = false;
    std::vector<double> marks;
  };
  const Gradebook& book_;
  std::array<Column, kNumColumns + 1> columns_{};
  std::size_t calculating_ = 0;
  std::vector<double> spare_;
};

// The cache of the Calculate running on `book`, or nullptr.
MarkCache* ActiveMarks(const Gradebook& book);
// The marks of `column` held by that cache (MarkCache::Marks), or nullptr when none runs.
const double* HeldMarks(const Gradebook& book, std::size_t column);

// Makes `cache` the active one while it lives.
class ActiveMarksScope {
 public:
  explicit ActiveMarksScope(MarkCache& cache);
  ~ActiveMarksScope();
  ActiveMarksScope(const ActiveMarksScope&) = delete;
  ActiveMarksScope& operator=(const ActiveMarksScope&) = delete;

 private:
  MarkCache* previous_;
};

// The plain mark held for a cell: true with it, or false where the cell must be read as text.
inline bool HeldMark(const double* marks, std::size_t row, double& value) {
  if (marks == nullptr) {
    return false;
  }
  value = marks[row];
  return value == value;  // NaN: not a plain mark
}

}  // namespace velmar
