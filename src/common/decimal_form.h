#pragma once

// The decimal form of a binary number rounded to a count of significant digits: what Str and
// Format write. Kept apart from them so that the quick reading can be held against the
// general one.

#include <cstdint>
#include <string>
#include <string_view>

namespace velmar {

// A finite value as sign, significant digits and point: |value| = 0.digits x 10^point.
// Zero has no digits. Digits never end in '0'. Held in place: formatting runs once per cell.
struct Decimal {
  static constexpr int kMaxDigits = 40;
  bool negative = false;
  int len = 0;
  int point = 0;
  char digits[kMaxDigits];
  std::string_view Digits() const { return {digits, static_cast<size_t>(len)}; }
};

// The value rounded to `significant` digits (1..40), exact halves to even, by the standard
// library's conversion. Throws ConversionError for NaN/infinity.
Decimal GeneralDecimal(double value, int significant);
Decimal GeneralDecimal(float value, int significant);

// The same rounding without the general conversion, for 7 or 15 significant digits and
// magnitudes where a power of ten scales the value exactly enough: false (and `d` untouched)
// for any value it cannot settle, an exact half among them, and for NaN/infinity.
bool QuickDecimal(double value, int significant, Decimal& d);

// The digits QuickDecimal reads, as one whole number of exactly `significant` digits (0 for
// zero), the point `point` digits after its first.
bool QuickDigits(double value, int significant, std::uint64_t& digits, int& point);

// Format's text of a value's digit form (see Format in conversions.h): the mask's decimals
// round the digits, halves away from zero. Throws std::invalid_argument for an unknown mask.
std::string FormatDigits(const Decimal& d, std::string_view mask);

// The same text from QuickDigits, for the value rounded to `significant` digits (7 or 15);
// false, and nothing written, where QuickDigits cannot settle the value or the mask's places
// go past 18 digits.
bool QuickFormat(double value, int significant, std::string_view mask, std::string& out);

// QuickDecimal where it settles the value, else GeneralDecimal.
Decimal ToDecimal(double value, int significant);
Decimal ToDecimal(float value, int significant);

}  // namespace velmar
