#include "velmar/calc/statistics/mark_sort.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "velmar/calc/sorting/radix_sort.h"

namespace velmar {
namespace {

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
    RadixSortBy(keys, spare, count, [](std::uint64_t k) { return k; });
    for (std::size_t i = 0; i < count; ++i) {
      marks[i] = static_cast<double>(keys[i]) / kThousand;
    }
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    keys[i] = OrderedBits(marks[i]);
  }
  RadixSortBy(keys, spare, count, [](std::uint64_t k) { return k; });
  for (std::size_t i = 0; i < count; ++i) {
    marks[i] = FromOrderedBits(keys[i]);
  }
}

}  // namespace velmar
