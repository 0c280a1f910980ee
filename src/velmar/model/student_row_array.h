#pragma once

// One entry per student row, rows 0..Rows-1, as an array of that size reads and writes.
// Room is taken a block of rows at a time when a row is first written, so an empty book or a
// small class holds little memory while every row up to the limit stays addressable. A block
// never moves once made: a reference to a row stays good while other rows are written. A row
// never written reads as empty.

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace velmar {

template <typename Row, std::size_t Rows>
class StudentRowArray {
 public:
  static constexpr std::size_t kBlockRows = 64;

  StudentRowArray() = default;
  StudentRowArray(StudentRowArray&&) noexcept = default;
  StudentRowArray& operator=(StudentRowArray&&) noexcept = default;
  StudentRowArray(const StudentRowArray& other) { CopyFrom(other); }
  StudentRowArray& operator=(const StudentRowArray& other) {
    if (this != &other) {
      StudentRowArray copy(other);
      *this = std::move(copy);
    }
    return *this;
  }

  // Row by row, a row without room being empty.
  friend bool operator==(const StudentRowArray& a, const StudentRowArray& b) {
    for (std::size_t row = 0; row < Rows; ++row) {
      if (!(a[row] == b[row])) {
        return false;
      }
    }
    return true;
  }

  // Every row, like the array it stands for.
  static constexpr std::size_t size() { return Rows; }

  Row& operator[](std::size_t row) {
    std::unique_ptr<Block>& block = blocks_[BlockOf(row)];
    if (!block) {
      block = std::make_unique<Block>();
    }
    return (*block)[row % kBlockRows];
  }

  const Row& operator[](std::size_t row) const {
    const std::unique_ptr<Block>& block = blocks_[BlockOf(row)];
    return block ? (*block)[row % kBlockRows] : kEmptyRow;
  }

  // The same as [] (which checks too), for callers written against a vector.
  Row& at(std::size_t row) { return (*this)[row]; }
  const Row& at(std::size_t row) const { return (*this)[row]; }

  // Calls f(index, row) for every row that has room, in row order; rows without room are
  // empty anyway.
  template <typename F>
  void ForEachHeld(F f) {
    for (std::size_t b = 0; b < kBlocks; ++b) {
      if (blocks_[b]) {
        for (std::size_t i = 0; i < kBlockRows && b * kBlockRows + i < Rows; ++i) {
          f(b * kBlockRows + i, (*blocks_[b])[i]);
        }
      }
    }
  }

  // How many rows have room (a multiple of kBlockRows).
  std::size_t RowsHeld() const {
    std::size_t held = 0;
    for (const auto& block : blocks_) {
      held += block ? kBlockRows : 0;
    }
    return held;
  }

 private:
  static constexpr std::size_t kBlocks = (Rows + kBlockRows - 1) / kBlockRows;
  using Block = std::array<Row, kBlockRows>;

  static std::size_t BlockOf(std::size_t row) {
    if (row >= Rows) {
      throw std::out_of_range("student row out of range");
    }
    return row / kBlockRows;
  }

  void CopyFrom(const StudentRowArray& other) {
    for (std::size_t b = 0; b < kBlocks; ++b) {
      if (other.blocks_[b]) {
        blocks_[b] = std::make_unique<Block>(*other.blocks_[b]);
      }
    }
  }

  static inline const Row kEmptyRow{};
  std::array<std::unique_ptr<Block>, kBlocks> blocks_;
};

}  // namespace velmar
