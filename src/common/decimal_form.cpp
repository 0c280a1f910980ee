#include "common/decimal_form.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>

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

// `magnitude` digits with the point after `point` digits; trailing zeros dropped.
void SetDigits(std::uint64_t magnitude, int shift, Decimal& d) {
  const auto [end, ec] = std::to_chars(d.digits, d.digits + Decimal::kMaxDigits, magnitude);
  d.len = static_cast<int>(end - d.digits);
  d.point = d.len + shift;
  while (d.len > 0 && d.digits[d.len - 1] == '0') {
    --d.len;
  }
  if (d.len == 0) {
    d.point = 0;
  }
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
// the nearest whole number to the exact product. The product p and its rounding error (found
// exactly by a fused multiply-add) decide that nearest whole number exactly; an exact half is
// left to the general conversion, as is every magnitude that no exact power of ten brings there.
bool QuickDecimal(double value, int significant, Decimal& d) {
  if ((significant != 7 && significant != 15) || !std::isfinite(value)) {
    return false;
  }
  const double magnitude = std::fabs(value);
  Decimal q;
  q.negative = std::signbit(value);
  // A whole number below 10^15 has at most fifteen digits: they are its fifteen-digit form
  // (ranks, counts, rounded marks).
  if (significant == 15 && magnitude < 1e15 && magnitude == std::trunc(magnitude)) {
    SetDigits(static_cast<std::uint64_t>(magnitude), 0, q);
    d = q;
    return true;
  }
  if (magnitude == 0) {
    return false;
  }
  const std::uint64_t least = significant == 15 ? 100'000'000'000'000ULL : 1'000'000ULL;
  const std::uint64_t most = least * 10;
  // 2^k <= magnitude < 2^(k+1), so the decimal exponent is `exponent` or one more.
  int exponent = static_cast<int>(std::floor(std::ilogb(magnitude) * 0.30102999566398120));
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int scale = significant - 1 - exponent;
    if (scale < 0 || scale > 22) {
      return false;
    }
    const double ten = kExactTens[scale];
    const double product = magnitude * ten;
    const double error = std::fma(magnitude, ten, -product);  // exact: product + error
    const double whole = std::floor(product);
    const double beyondHalf = (product - whole) - 0.5;  // exact
    if (beyondHalf == -error) {
      return false;  // an exact half: the general conversion's tie rule
    }
    const std::uint64_t rounded = static_cast<std::uint64_t>(whole) + (beyondHalf > -error ? 1 : 0);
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
