#include "velmar/calc/mark_sort.h"

#include <array>
#include <cstdint>
#include <cstring>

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

}  // namespace

void SortByBits(std::vector<double>& values, std::size_t first, std::size_t count) {
  if (count < 2) {
    return;
  }
  std::vector<std::uint64_t> keys(count);
  std::vector<std::uint64_t> spare(count);
  std::array<std::array<std::size_t, 256>, 8> counts{};
  for (std::size_t i = 0; i < count; ++i) {
    keys[i] = OrderedBits(values[first + i]);
    for (int b = 0; b < 8; ++b) {
      ++counts[static_cast<std::size_t>(b)][(keys[i] >> (8 * b)) & 0xFF];
    }
  }
  for (int b = 0; b < 8; ++b) {
    auto& bucket = counts[static_cast<std::size_t>(b)];
    const std::uint64_t digit = (keys[0] >> (8 * b)) & 0xFF;
    if (bucket[digit] == count) {
      continue;  // every key has this byte: the pass would change nothing
    }
    std::size_t at = 0;
    for (std::size_t& n : bucket) {
      const std::size_t here = n;
      n = at;
      at += here;
    }
    for (std::size_t i = 0; i < count; ++i) {
      spare[bucket[(keys[i] >> (8 * b)) & 0xFF]++] = keys[i];
    }
    keys.swap(spare);
  }
  for (std::size_t i = 0; i < count; ++i) {
    values[first + i] = FromOrderedBits(keys[i]);
  }
}

}  // namespace velmar
