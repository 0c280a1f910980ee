#pragma once

// Number <-> text conversions of the run time. Locale-free: "." is always the point.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/conversion_error.h"

namespace velmar {

// The leading number of a text: leading blanks skipped, then an optional sign, digits with at
// most one point, and an optional exponent ("e" or "E", optional sign, digits). Reading stops
// at the first character that cannot continue the number (an embedded blank too). No number
// gives 0. Throws ConversionError when the number is too large for a double, except that what
// Str writes for the largest doubles ("1.79769313486232E+308") reads as the largest double.
double Val(std::string_view text);

// The commonest cell: a plain mark of up to 15 characters, digits first, with perhaps one point,
// and nothing after. True, with the number Val gives, for such a text; false for any other.
bool ReadPlainMark(std::string_view text, double& value);

// Decimal text with a leading blank for values that are not negative, "-" otherwise; no digit
// before the point below 1 (" .5", "-.5"); up to 15 significant digits (double) or 7 (float);
// exponent form outside that range ("1E+20", "1E-05"). Throws ConversionError for NaN/infinity.
std::string Str(double value);
std::string Str(float value);
template <std::integral T>
std::string Str(T value) {
  return Str(static_cast<double>(value));
}
// The digits of a whole number as Trim(Str(value)) gives them ("-" before a negative one),
// added to the end of `to` without a string made for them.
void AppendWholeNumber(std::string& to, long long value);

// Rounded to the nearest integer, halves to even (72.5 -> 72, 99.5 -> 100). Throws
// ConversionError when the result does not fit (or the value is NaN/infinite).
int16_t CInt(double value);
int32_t CLng(double value);

// Whole part towards minus infinity (Int) and towards zero (Fix). Never negative zero.
double Int(double value);
double Fix(double value);

// Square root; throws ConversionError for a negative argument, as the run time does.
double Sqr(double value);

// Number with a mask of "0" (digit, zero-padded), "#" (digit only where needed) and at most one
// "." ("###0.00", "#####0.##", "000", "####"). The point stays when no decimal follows
// (85 with "#####0.##" gives "85."); a mask without "0" gives "" for 0. Digits beyond the
// mask's decimals are rounded, exact halves away from zero, on the decimal form of the value
// (15 significant digits for double, 7 for float). A result that rounds to zero has no sign.
// Throws ConversionError for NaN/infinity and std::invalid_argument for an unknown mask.
std::string Format(double value, std::string_view mask);
std::string Format(float value, std::string_view mask);
// The same text written into `out` (a grid cell, whose room it reuses); `out` is left as it was
// when Format would throw.
void FormatTo(std::string& out, double value, std::string_view mask);
void FormatTo(std::string& out, float value, std::string_view mask);
template <std::integral T>
std::string Format(T value, std::string_view mask) {
  return Format(static_cast<double>(value), mask);
}

// After trimming blanks: an optional sign, digits with at most one point and at least one
// digit, an optional exponent; nothing else. True exactly when Val reads the whole text.
bool IsNumeric(std::string_view text);

}  // namespace velmar
