#include "velmar/calc/statistics/mark_sort.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace velmar {
namespace {

// The bits of a double as an unsigned number that orders as the double does: negative values
// have every bit turned over, others only the sign bit.
std::uint64_t OrderedBits(double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

double FromOrderedBits(std::uint64_t bits) {
  bits = (bits >> 63) != 0 ? bits & ~(std::uint64_t{1} << 63) : ~bits;
  double v = 0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// Nearly every mark is a number of at most three decimals from 0 up, read as the double
// nearest to it. As whole thousandths such marks differ in two or three low bytes instead of
// all eight, so the sort needs that many passes. A mark is taken so only when its thousandths,
// divided back, give the very same double: then the thousandths order as the marks do (the
// nearest double never turns two decimals round) and give the marks back bit for bit.
constexpr double kThousand = 1000;
constexpr double kThousandthsBelow = 1e12;  // whole thousandths stay exact doubles

bool ThousandthsKeys(const double* values, std::size_t count, std::uint64_t* keys) {
  for (std::size_t i = 0; i < count; ++i) {
    const double v = values[i];
    if (!(v >= 0 && v < kThousandthsBelow) || std::signbit(v)) {
      return false;  // negative, -0, too large or not a number
    }
    const auto key = static_cast<std::uint64_t>(v * kThousand + 0.5);
    if (static_cast<double>(key) / kThousand != v) {
      return false;
    }
    keys[i] = key;
  }
  return true;
}

// Ascending radix sort of the keys, one pass for each byte in which some keys differ.
void SortKeys(std::uint64_t*& keys, std::uint64_t*& spare, std::size_t count) {
  std::uint64_t differ = 0;
  for (std::size_t i = 1; i < count; ++i) {
    differ |= keys[i] ^ keys[0];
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
      ++counts[p][(keys[i] >> shifts[p]) & 0xFF];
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
      spare[bucket[(keys[i] >> shift) & 0xFF]++] = keys[i];
    }
    std::swap(keys, spare);
  }
}

}  // namespace

void SortByBits(std::vector<double>& values, std::size_t first, std::size_t count) {
  if (count < 2) {
    return;
  }
  // Every slot is written before it is read.
  auto keyStore = std::make_unique_for_overwrite<std::uint64_t[]>(count);
  auto spareStore = std::make_unique_for_overwrite<std::uint64_t[]>(count);
  std::uint64_t* keys = keyStore.get();
  std::uint64_t* spare = spareStore.get();
  double* const marks = values.data() + first;
  if (ThousandthsKeys(marks, count, keys)) {
    SortKeys(keys, spare, count);
    for (std::size_t i = 0; i < count; ++i) {
      marks[i] = static_cast<double>(keys[i]) / kThousand;
    }
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    keys[i] = OrderedBits(marks[i]);
  }
  SortKeys(keys, spare, count);
  for (std::size_t i = 0; i < count; ++i) {
    marks[i] = FromOrderedBits(keys[i]);
  }
}

}  // namespace velmar
