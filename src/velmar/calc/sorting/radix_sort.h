#pragma once

// The stable radix sort by 64-bit keys that the class sorts and the statistics share, and the
// key of a double that orders as the double does.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace velmar {

// The bits of a double as an unsigned number that orders as the double does: negative values
// have every bit turned over, others only the sign bit. Two keys have the same bits exactly
// when they are equal, unless one is -0 and the other 0, or one is not a number.
inline std::uint64_t OrderedBits(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

inline double FromOrderedBits(std::uint64_t bits) {
  return std::bit_cast<double>((bits >> 63) != 0 ? bits & ~(std::uint64_t{1} << 63) : ~bits);
}

// Sorts items[0 .. count) ascending by key(item), keeping the order of equal keys, one pass for
// each byte in which some keys differ; spare holds count items too. The two pointers are
// swapped at each pass: items points at the sorted ones afterwards.
template <typename T, typename Key>
void RadixSortBy(T*& items, T*& spare, std::size_t count, Key key) {
  if (count == 0) {
    return;
  }
  std::uint64_t differ = 0;
  for (std::size_t i = 1; i < count; ++i) {
    differ |= key(items[i]) ^ key(items[0]);
  }
  std::array<int, 8> shifts{};
  std::size_t passes = 0;
  for (int b = 0; b < 8; ++b) {
    if (((differ >> (8 * b)) & 0xFF) != 0) {
      shifts[passes++] = 8 * b;
    }
  }
  std::array<std::array<std::size_t, 256>, 8> counts{};
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t p = 0; p < passes; ++p) {
      ++counts[p][(key(items[i]) >> shifts[p]) & 0xFF];
    }
  }
  for (std::size_t p = 0; p < passes; ++p) {
    auto& bucket = counts[p];
    std::size_t at = 0;
    for (std::size_t& n : bucket) {
      const std::size_t here = n;
      n = at;
      at += here;
    }
    const int shift = shifts[p];
    for (std::size_t i = 0; i < count; ++i) {
      spare[bucket[(key(items[i]) >> shift) & 0xFF]++] = items[i];
    }
    std::swap(items, spare);
  }
}

}  // namespace velmar
