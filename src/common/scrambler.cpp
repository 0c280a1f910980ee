#include "common/scrambler.h"

#include <cmath>
#include <cstddef>
#include <exception>
#include <string_view>

#include "common/conversions.h"

namespace velmar {

namespace {

constexpr int kTopFactor = 39;

// Exchanges the two 4-bit halves as c \ 16 + 16 * (c mod 16), with the
// run time's integer division and remainder (both truncate towards zero).
long long SwapHalves(long long c) {
  return c / 16 + 16 * (c % 16);
}

int StartFactor(long long groups) {
  long long f = 40 - groups;
  if (f > kTopFactor || f < 1) {
    f = kTopFactor;
  }
  return static_cast<int>(f);
}

int NextFactor(int f) {
  --f;
  return f == 0 ? kTopFactor : f;
}

// L / 4 rounded to the nearest integer, halves to even.
std::size_t GroupCount(std::size_t length) {
  std::size_t q = length / 4;
  std::size_t r = length % 4;
  if (r == 3 || (r == 2 && q % 2 == 1)) {
    ++q;
  }
  return q;
}

std::string Scramble(const std::string& plain) {
  std::string out;
  out.reserve(plain.size() * 4);
  int f = StartFactor(static_cast<long long>(plain.size()));
  for (std::size_t i = 1; i <= plain.size(); ++i) {
    long long c = static_cast<unsigned char>(plain[i - 1]);
    if (i % 2 == 1) {
      c = SwapHalves(c);
    }
    long long v = c * f;  // at most 255 * 39 = 9945
    char group[4];
    for (int k = 3; k >= 0; --k) {
      group[k] = static_cast<char>('0' + v % 10);
      v /= 10;
    }
    out.append(group, 4);
    f = NextFactor(f);
  }
  return out;
}

std::string Unscramble(const std::string& digits) {
  const std::size_t groups = GroupCount(digits.size());
  std::string out;
  out.reserve(groups);
  int f = StartFactor(static_cast<long long>(groups));
  for (std::size_t i = 1; i <= groups; ++i) {
    std::size_t begin = 4 * i - 4;
    std::size_t end = begin + 4 < digits.size() ? begin + 4 : digits.size();
    // The group's leading number, as the run time reads it.
    double v = Val(std::string_view(digits).substr(begin, end - begin));
    // Halves to even: the default rounding mode of nearbyint.
    double rounded = std::nearbyint(v / f);
    if (!(rounded >= -1e9 && rounded <= 1e9)) {
      return "";  // far outside any code; the original overflowed here
    }
    long long c = static_cast<long long>(rounded);
    if (i % 2 == 1) {
      c = SwapHalves(c);
    }
    if (c < 0 || c > 255) {
      return "";
    }
    out.push_back(static_cast<char>(static_cast<unsigned char>(c)));
    f = NextFactor(f);
  }
  return out;
}

}  // namespace

std::string Encrypt(const std::string& action, const std::string& password) {
  try {
    if (action == "E") {
      return Scramble(password);
    }
    if (action == "D") {
      return Unscramble(password);
    }
  } catch (const std::exception&) {
    // Any failure gives the empty text; callers treat it as no value.
  }
  return "";
}

}  // namespace velmar
