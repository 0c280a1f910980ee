#include "velmar/calc/statistics/mark_sort.h"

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
  // Columns of marks of at most three decimals, sorted as whole thousandths, with one mark
  // that is not such a number (a third, 0.0005, 1e12, -0) sending a column the general way.
  const std::vector<std::vector<double>> decimals = {
      {41.24, 41.24, 0, 100, 99.99, 0.001, 0.5, 12.345, 7},
      {999999999999.999, 0.001, 123456789.125, 1e11 + 0.5, 3},
      {41.24, 1.0 / 3, 0.002},
      {41.24, 0.0005, 0.002},
      {41.24, 1e12, 0.002},
      {41.24, -0.0, 0.002, 0},
  };
  cases.insert(cases.end(), decimals.begin(), decimals.end());
  for (int k = 0; k < 20; ++k) {
    std::vector<double> v(2 + next(2600));
    const unsigned scale = k % 2 == 0 ? 100 : 1000;
    for (double& x : v) {
      x = next(k < 10 ? 10001 : 100000000) / static_cast<double>(scale);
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
    // Every mark comes back as the very number it was: -0 stays -0.
    ASSERT_EQ(std::count_if(got.begin(), got.end(), [](double x) { return std::signbit(x); }),
              std::count_if(c.begin(), c.end(), [](double x) { return std::signbit(x); }) + 2);
  }
}

}  // namespace
}  // namespace velmar
