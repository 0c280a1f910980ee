#include "common/decimal_form.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "common/conversion_error.h"

namespace velmar {
namespace {

template <typename T>
Decimal GeneralOf(T value, int significant) {
  if (!std::isfinite(value)) {
    throw ConversionError("Overflow");
  }
  if (significant < 1 || significant > Decimal::kMaxDigits) {
    throw std::invalid_argument("significant digits out of range");
  }
  Decimal d;
  d.negative = std::signbit(value);
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                 std::chars_format::scientific, significant - 1);
  if (ec != std::errc()) {
    throw ConversionError("Overflow");
  }
  // "d.ddddde+XX" or "de+XX"
  const char* p = buf;
  for (; p < end && *p != 'e'; ++p) {
    if (*p != '.') {
      d.digits[d.len++] = *p;
    }
  }
  const bool below = p + 1 < end && p[1] == '-';
  int exponent = 0;
  for (const char* q = p + 2; q < end; ++q) {
    exponent = exponent * 10 + (*q - '0');
  }
  d.point = (below ? -exponent : exponent) + 1;
  while (d.len > 0 && d.digits[d.len - 1] == '0') {
    --d.len;
  }
  if (d.len == 0) {
    d.point = 0;
  }
  return d;
}

// Powers of ten that a double holds exactly.
constexpr double kExactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The digits of `magnitude`, the point `shift` places after the last; trailing zeros dropped.
void SetDigits(std::uint64_t magnitude, int shift, Decimal& d) {
  if (magnitude == 0) {
    d.len = 0;
    d.point = 0;
    return;
  }
  int zeros = 0;
  while (magnitude % 100'000'000 == 0) {
    magnitude /= 100'000'000;
    zeros += 8;
  }
  for (const auto& [ten, count] : {std::pair<std::uint64_t, int>{10'000, 4}, {100, 2}}) {
    if (magnitude % ten == 0) {
      magnitude /= ten;
      zeros += count;
    }
  }
  if (magnitude % 10 == 0) {
    magnitude /= 10;
    ++zeros;
  }
  const auto [end, ec] = std::to_chars(d.digits, d.digits + Decimal::kMaxDigits, magnitude);
  d.len = static_cast<int>(end - d.digits);
  d.point = d.len + zeros + shift;
}

}  // namespace

Decimal GeneralDecimal(double value, int significant) {
  return GeneralOf(value, significant);
}

Decimal GeneralDecimal(float value, int significant) {
  return GeneralOf(value, significant);
}

// Results of a Calculate are written once per cell, and the general conversion costs most of
// that. Scaled by an exact power of ten into [10^(n-1), 10^n], the value's n-digit rounding is
// the nearest whole number to the exact product. The rounded product decides it, unless it is
// right on a half; there its rounding error, found exactly by a fused multiply-add, decides,
// and an exact half is left to the general conversion, as is every magnitude that no exact
// power of ten brings there.
bool QuickDecimal(double value, int significant, Decimal& d) {
  if ((significant != 7 && significant != 15) || !std::isfinite(value)) {
    return false;
  }
  const double magnitude = std::fabs(value);
  // Below 2^-60 or from 10^17 no power of ten here scales the value into the digits.
  if (!(magnitude >= 0x1p-60 && magnitude < 1e17)) {
    return false;
  }
  Decimal q;
  q.negative = std::signbit(value);
  // A whole number below 10^15 has at most fifteen digits: they are its fifteen-digit form
  // (ranks, counts, rounded marks).
  const auto truncated = static_cast<std::uint64_t>(magnitude);
  if (significant == 15 && magnitude < 1e15 && static_cast<double>(truncated) == magnitude) {
    SetDigits(truncated, 0, q);
    d = q;
    return true;
  }
  const std::uint64_t least = significant == 15 ? 100'000'000'000'000ULL : 1'000'000ULL;
  const std::uint64_t most = least * 10;
  // 2^k <= magnitude < 2^(k+1) (a normal number), so the decimal exponent is floor(k log10 2)
  // or one more; 78913 / 2^18 is log10 2 closely enough for every k here.
  const int k = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
  int exponent = (k * 78913) >> 18;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int scale = significant - 1 - exponent;
    if (scale < 0 || scale > 22) {
      return false;
    }
    const double ten = kExactTens[scale];
    const double product = magnitude * ten;  // below 10^16: its whole part fits
    const auto whole = static_cast<std::uint64_t>(product);
    // Exact, and a whole number of the product's last places, while the product is off the
    // exact one by half a last place at most: only a product right on a half leaves the side
    // to that error.
    const double beyondHalf = (product - static_cast<double>(whole)) - 0.5;
    bool up = beyondHalf > 0;
    if (beyondHalf == 0) {
      const double error = std::fma(magnitude, ten, -product);  // exact: product + error
      if (error == 0) {
        return false;  // an exact half: the general conversion's tie rule
      }
      up = error > 0;
    }
    const std::uint64_t rounded = whole + (up ? 1 : 0);
    if (rounded > most) {
      ++exponent;
      continue;
    }
    if (rounded < least) {
      return false;
    }
    SetDigits(rounded, exponent + 1 - significant, q);
    d = q;
    return true;
  }
  return false;
}

Decimal ToDecimal(double value, int significant) {
  Decimal d;
  if (QuickDecimal(value, significant, d)) {
    return d;
  }
  return GeneralDecimal(value, significant);
}

Decimal ToDecimal(float value, int significant) {
  // A float is exactly a double: its rounding is the same.
  Decimal d;
  if (QuickDecimal(static_cast<double>(value), significant, d)) {
    return d;
  }
  return GeneralDecimal(value, significant);
}

}  // namespace velmar
