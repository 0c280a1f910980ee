#include "common/conversions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "common/decimal_form.h"

namespace velmar {
namespace {

template <typename T>
std::string StrOf(T value, int significant) {
  const Decimal d = ToDecimal(value, significant);
  const std::string_view digits = d.Digits();
  if (digits.empty()) {
    return " 0";
  }
  std::string out = d.negative ? "-" : " ";
  const int len = d.len;
  const int exponent = d.point - 1;
  if (exponent < -4 || exponent >= significant) {
    out += digits[0];
    if (len > 1) {
      out += '.';
      out.append(digits.substr(1));
    }
    out += exponent < 0 ? "E-" : "E+";
    int magnitude = std::abs(exponent);
    if (magnitude < 10) {
      out += '0';
    }
    out += std::to_string(magnitude);
  } else if (d.point <= 0) {
    out += '.';
    out.append(static_cast<size_t>(-d.point), '0');
    out += digits;
  } else if (d.point >= len) {
    out += digits;
    out.append(static_cast<size_t>(d.point - len), '0');
  } else {
    out.append(digits.substr(0, static_cast<size_t>(d.point)));
    out += '.';
    out.append(digits.substr(static_cast<size_t>(d.point)));
  }
  return out;
}

// Scans a number at the start of text: sign, digits with at most one point, an optional
// complete exponent. Returns the length read (0 when no digit was found).
size_t ScanNumber(std::string_view text, size_t pos) {
  const size_t start = pos;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    ++pos;
  }
  bool digits = false;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    ++pos;
    digits = true;
  }
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      ++pos;
      digits = true;
    }
  }
  if (!digits) {
    return 0;
  }
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    size_t e = pos + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) {
      ++e;
    }
    size_t exp_digits = e;
    while (e < text.size() && text[e] >= '0' && text[e] <= '9') {
      ++e;
    }
    if (e > exp_digits) {
      pos = e;
    }
  }
  return pos - start;
}

// True when a scanned number that from_chars found out of range is below the smallest
// double rather than above the largest.
bool IsUnderflow(std::string_view number) {
  size_t e = number.find_first_of("eE");
  std::string_view mantissa = number.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view exp = number.substr(e + 1);
    bool negative = !exp.empty() && exp[0] == '-';
    if (!exp.empty() && (exp[0] == '-' || exp[0] == '+')) {
      exp.remove_prefix(1);
    }
    for (char c : exp) {
      exponent = std::min<long long>(exponent * 10 + (c - '0'), 1'000'000'000LL);
    }
    if (negative) {
      exponent = -exponent;
    }
  }
  // Decimal exponent of the first significant digit.
  size_t dot = mantissa.find('.');
  std::string_view whole = mantissa.substr(0, dot);
  std::string_view frac =
      dot == std::string_view::npos ? std::string_view() : mantissa.substr(dot + 1);
  if (!whole.empty() && (whole[0] == '-' || whole[0] == '+')) {
    whole.remove_prefix(1);
  }
  size_t lead = whole.find_first_not_of('0');
  if (lead != std::string_view::npos) {
    return static_cast<long long>(whole.size() - lead) - 1 + exponent < 0;
  }
  size_t first = frac.find_first_not_of('0');
  if (first == std::string_view::npos) {
    return true;  // all zeros
  }
  return -static_cast<long long>(first) - 1 + exponent < 0;
}

// The largest value Str writes: the largest double at 15 significant digits.
constexpr long double kLargestStrWrites = 1.79769313486232e308L;

// Reads the scanned number; a value too large for a double is an overflow.
double ReadNumber(std::string_view number) {
  if (!number.empty() && number[0] == '+') {
    number.remove_prefix(1);
  }
  double value = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) {
    if (IsUnderflow(number)) {
      return 0;
    }
    // Str writes the largest doubles rounded up past the largest double
    // ("1.79769313486232E+308"); what Str writes must read back.
    long double wide = 0;
    auto [end, wideError] = std::from_chars(number.data(), number.data() + number.size(), wide);
    if (wideError == std::errc() && end == number.data() + number.size() &&
        std::fabs(wide) <= kLargestStrWrites) {
      return wide < 0 ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    throw ConversionError("Overflow");
  }
  if (ec != std::errc() || ptr != number.data() + number.size()) {
    return 0;
  }
  return value == 0 ? 0 : value;  // no negative zero
}

// Rounds to the nearest integer, halves to even.
double RoundHalfEven(double value) {
  if (!std::isfinite(value)) {
    throw ConversionError("Overflow");
  }
  double r = std::floor(value);
  double diff = value - r;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0)) {
    r += 1;
  }
  return r;
}

// Powers of ten that a double holds exactly.
constexpr double kExactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Marks are read in every step of a Calculate, and nearly all are a few digits with perhaps a
// point. Such a number without an exponent, of at most 15 digits, is one exact whole number
// divided by one exact power of ten, and the division rounds to the double nearest the
// decimal: the very value the general reading gives. Anything else returns false.
bool ReadPlainNumber(std::string_view text, size_t pos, double& value) {
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  std::uint64_t whole = 0;
  int digits = 0;
  int decimals = 0;
  bool point = false;
  for (; pos < text.size(); ++pos) {
    const char ch = text[pos];
    if (ch >= '0' && ch <= '9') {
      if (++digits > 15) {
        return false;
      }
      whole = whole * 10 + static_cast<std::uint64_t>(ch - '0');
      decimals += point ? 1 : 0;
    } else if (ch == '.' && !point) {
      point = true;
    } else if (ch == 'e' || ch == 'E') {
      return false;
    } else {
      break;
    }
  }
  if (digits == 0) {
    return false;
  }
  double v = static_cast<double>(whole);
  if (decimals > 0) {
    v /= kExactTens[decimals];
  }
  value = v == 0 ? 0 : (negative ? -v : v);  // no negative zero
  return true;
}

}  // namespace

bool ReadPlainMark(std::string_view text, double& value) {
  // At most 14 digits: an exact whole number over an exact power of ten, as below.
  const char* const p = text.data();
  const std::size_t n = text.size();
  auto digit = [](char ch) {
    return static_cast<unsigned>(static_cast<unsigned char>(ch) - '0') < 10;
  };
  if (n - 1 >= 15 || !digit(p[0])) {
    return false;
  }
  std::uint64_t whole = static_cast<std::uint64_t>(p[0] - '0');
  std::size_t i = 1;
  while (i < n && digit(p[i])) {
    whole = whole * 10 + static_cast<std::uint64_t>(p[i] - '0');
    ++i;
  }
  if (i == n) {
    value = static_cast<double>(whole);
    return true;
  }
  if (p[i] != '.') {
    return false;
  }
  const std::size_t point = ++i;
  while (i < n && digit(p[i])) {
    whole = whole * 10 + static_cast<std::uint64_t>(p[i] - '0');
    ++i;
  }
  if (i != n) {
    return false;
  }
  value = static_cast<double>(whole) / kExactTens[n - point];
  return true;
}

double Val(std::string_view text) {
  double plainMark = 0;
  if (ReadPlainMark(text, plainMark)) {
    return plainMark;
  }
  size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') {
    ++pos;
  }
  double plain = 0;
  if (ReadPlainNumber(text, pos, plain)) {
    return plain;
  }
  size_t len = ScanNumber(text, pos);
  if (len == 0) {
    return 0;
  }
  return ReadNumber(text.substr(pos, len));
}

std::string Str(double value) {
  // Whole numbers below 10^15 (counts, ranks, the statistics' bins) are their digits in the
  // fifteen-digit form; written directly, without the general conversion. NaN fails the range.
  if (value > -1e15 && value < 1e15 && value == std::trunc(value)) {
    if (value == 0) {
      return " 0";  // -0 as well
    }
    const auto whole = static_cast<std::int64_t>(value);
    char buf[24];
    buf[0] = whole < 0 ? '-' : ' ';
    const auto magnitude = static_cast<std::uint64_t>(whole < 0 ? -whole : whole);
    const auto [end, ec] = std::to_chars(buf + 1, buf + sizeof buf, magnitude);
    return std::string(buf, static_cast<size_t>(end - buf));
  }
  return StrOf(value, 15);
}
std::string Str(float value) {
  return StrOf(value, 7);
}

void AppendWholeNumber(std::string& to, long long value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  to.append(digits, static_cast<std::size_t>(end - digits));
}

int16_t CInt(double value) {
  double r = RoundHalfEven(value);
  if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max()) {
    throw ConversionError("Overflow");
  }
  return static_cast<int16_t>(r);
}

int32_t CLng(double value) {
  double r = RoundHalfEven(value);
  if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max()) {
    throw ConversionError("Overflow");
  }
  return static_cast<int32_t>(r);
}

double Int(double value) {
  double r = std::floor(value);
  return r == 0 ? 0 : r;
}

double Fix(double value) {
  double r = std::trunc(value);
  return r == 0 ? 0 : r;
}

double Sqr(double value) {
  if (value < 0) {
    throw ConversionError("Invalid procedure call or argument");
  }
  return std::sqrt(value);
}

std::string Format(double value, std::string_view mask) {
  std::string out;
  FormatTo(out, value, mask);
  return out;
}

std::string Format(float value, std::string_view mask) {
  std::string out;
  FormatTo(out, value, mask);
  return out;
}

void FormatTo(std::string& out, double value, std::string_view mask) {
  if (!QuickFormat(value, 15, mask, out)) {
    out = FormatDigits(ToDecimal(value, 15), mask);
  }
}

void FormatTo(std::string& out, float value, std::string_view mask) {
  // A float is exactly a double: its rounding is the same.
  if (!QuickFormat(static_cast<double>(value), 7, mask, out)) {
    out = FormatDigits(ToDecimal(value, 7), mask);
  }
}

bool IsNumeric(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return false;
  }
  size_t last = text.find_last_not_of(' ');
  std::string_view trimmed = text.substr(first, last - first + 1);
  if (ScanNumber(trimmed, 0) != trimmed.size()) {
    return false;
  }
  try {
    ReadNumber(trimmed);
  } catch (const ConversionError&) {
    return false;
  }
  return true;
}

}  // namespace velmar
