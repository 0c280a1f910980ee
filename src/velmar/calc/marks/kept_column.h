#pragma once

// What one grade column held before its formula ran in a Calculate: its cells, in-use mark,
// headers and statistics, put back whole when a failure stops the formula half way, so that a
// column is either recomputed for every student or left as it was. A re-sort of the class
// while the formula runs (rank, percentile, normalise) moves the kept cells with the rows.

#include <cstddef>
#include <string>
#include <vector>

#include "velmar/model/gradebook.h"

namespace velmar {

class KeptColumn {
 public:
  // Keeps `column` of `book` (its cells only when `cells`: a column without a formula has
  // only its statistics rewritten) and is the book's kept column while it lives.
  KeptColumn(Gradebook& book, int column, bool cells);
  // The same, keeping the cells in `room`: a Calculate keeps one column after another in the
  // same strings instead of making and freeing 2,500 of them for each.
  KeptColumn(Gradebook& book, int column, bool cells, std::vector<std::string>& room);
  ~KeptColumn();
  KeptColumn(const KeptColumn&) = delete;
  KeptColumn& operator=(const KeptColumn&) = delete;

  // Puts everything kept back.
  void Restore();
  // Position i receives what position from[i] held, as the rows did.
  void Reorder(const std::vector<std::size_t>& from, std::size_t n);

  const Gradebook& Book() const { return book_; }

 private:
  Gradebook& book_;
  std::size_t column_;
  std::vector<std::string> ownCells_;
  std::vector<std::string>& cells_;  // [row 1..NumStudents]
  std::vector<std::string> spare_;
  bool cellsKept_;
  int inUse_;
  std::array<std::string, kNumHeaderRows + 1> headers_;
  std::array<std::string, kNumColStats + 1> stats_;
  std::string barPie_;
  std::string freq_;
  KeptColumn* previous_;
};

// The kept column of a formula running on `book`, or nullptr.
KeptColumn* ActiveKeptColumn(const Gradebook& book);

}  // namespace velmar
