#include "velmar/calc/mark_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace velmar {
namespace {

// The order is the standard library's, for every kind of double but NaN, and nothing outside
// the sorted range moves.
TEST(SortByBits, SortsAsTheStandardLibrarySorts) {
  const double kMax = std::numeric_limits<double>::max();
  const double kTiny = std::numeric_limits<double>::denorm_min();
  const double kInf = std::numeric_limits<double>::infinity();
  const std::vector<std::vector<double>> fixed = {
      {},
      {5},
      {2, 1},
      {3, 3, 3, 3},
      {-1, 1, -2, 2, 0, -0.5, 0.5},
      {kMax, -kMax, kTiny, -kTiny, kInf, -kInf, 0, 1e-300, -1e-300, 1e300, -1e300},
      {100, 99.99, 100.01, 0.01, 0, 50, 50, 49.999, 1e20, 12345678.9},
  };
  std::vector<std::vector<double>> cases = fixed;
  unsigned seed = 7;
  auto next = [&seed](unsigned below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % below;
  };
  for (int k = 0; k < 50; ++k) {
    std::vector<double> v(1 + next(2600));
    for (double& x : v) {
      const unsigned kind = next(10);
      x = kind < 6    ? next(10001) / 100.0
          : kind < 8  ? -static_cast<double>(next(500)) / 7
          : kind == 8 ? std::ldexp(1.0 + next(1000), static_cast<int>(next(2000)) - 1000)
                      : 42;
    }
    cases.push_back(v);
  }
  for (const auto& c : cases) {
    std::vector<double> got = {-99.0};
    got.insert(got.end(), c.begin(), c.end());
    got.push_back(-98.0);
    SortByBits(got, 1, c.size());
    std::vector<double> want = c;
    std::sort(want.begin(), want.end());
    ASSERT_EQ(got.front(), -99.0);
    ASSERT_EQ(got.back(), -98.0);
    ASSERT_EQ(std::vector<double>(got.begin() + 1, got.end() - 1), want) << c.size();
  }
}

}  // namespace
}  // namespace velmar
