#include "common/decimal_form.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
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

// Rounds to `decimals` places, halves away from zero (on the digits, so the sign does not
// matter).
void RoundTo(Decimal& d, int decimals) {
  if (d.len == 0) {
    return;
  }
  const int keep = d.point + decimals;
  if (keep >= d.len) {
    return;
  }
  if (keep < 0) {
    d.len = 0;
    d.point = 0;
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.len = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') {
      d.digits[i] = '0';
      --i;
    }
    if (i < 0) {
      // Every kept digit was a 9: they are all 0 now, so one "1" ahead of them is the value.
      d.digits[0] = '1';
      d.len = 1;
      d.point += 1;
    } else {
      d.digits[i] += 1;
    }
  }
  while (d.len > 0 && d.digits[d.len - 1] == '0') {
    --d.len;
  }
  if (d.len == 0) {
    d.point = 0;
  }
}

struct Mask {
  size_t min_int = 0;   // integer digits always written (the "0"s from the first one on)
  bool point = false;   // the mask has a point
  size_t decimals = 0;  // decimal places
  size_t min_frac = 0;  // decimal places always written (up to the last "0")
};

Mask ParseMask(std::string_view mask) {
  Mask m;
  size_t dot = mask.find('.');
  std::string_view whole = mask.substr(0, dot);
  std::string_view frac = dot == std::string_view::npos ? std::string_view() : mask.substr(dot + 1);
  m.point = dot != std::string_view::npos;
  if (mask.empty()) {
    throw std::invalid_argument("empty number mask");
  }
  for (std::string_view part : {whole, frac}) {
    for (char c : part) {
      if (c != '0' && c != '#') {
        throw std::invalid_argument("unsupported number mask: " + std::string(mask));
      }
    }
  }
  size_t first_zero = whole.find('0');
  m.min_int = first_zero == std::string_view::npos ? 0 : whole.size() - first_zero;
  m.decimals = frac.size();
  size_t last_zero = frac.rfind('0');
  m.min_frac = last_zero == std::string_view::npos ? 0 : last_zero + 1;
  return m;
}

std::string FormatMasked(Decimal d, const Mask& mask) {
  RoundTo(d, static_cast<int>(mask.decimals));
  const int len = d.len;
  auto digit_at = [&](int i) { return i >= 0 && i < len ? d.digits[i] : '0'; };

  const size_t whole = d.point > 0 ? static_cast<size_t>(d.point) : 0;
  const size_t pad = whole < mask.min_int ? mask.min_int - whole : 0;
  size_t frac = mask.decimals;
  while (frac > mask.min_frac && digit_at(d.point + static_cast<int>(frac) - 1) == '0') {
    --frac;
  }
  const bool minus = d.negative && len > 0;

  std::string out((minus ? 1 : 0) + pad + whole + (mask.point ? 1 + frac : 0), '0');
  char* at = out.data();
  if (minus) {
    *at++ = '-';
  }
  at += pad;
  for (int i = 0; i < d.point; ++i) {
    *at++ = digit_at(i);
  }
  if (mask.point) {
    *at++ = '.';
    for (size_t j = 0; j < frac; ++j) {
      *at++ = digit_at(d.point + static_cast<int>(j));
    }
  }
  return out;
}

constexpr std::uint64_t kTens[] = {1ULL,
                                   10ULL,
                                   100ULL,
                                   1'000ULL,
                                   10'000ULL,
                                   100'000ULL,
                                   1'000'000ULL,
                                   10'000'000ULL,
                                   100'000'000ULL,
                                   1'000'000'000ULL,
                                   10'000'000'000ULL,
                                   100'000'000'000ULL,
                                   1'000'000'000'000ULL,
                                   10'000'000'000'000ULL,
                                   100'000'000'000'000ULL,
                                   1'000'000'000'000'000ULL,
                                   10'000'000'000'000'000ULL,
                                   100'000'000'000'000'000ULL,
                                   1'000'000'000'000'000'000ULL};

// The few masks in use, read once each: Format is asked once per result cell.
Mask MaskOf(std::string_view text) {
  struct Kept {
    char text[16];
    std::size_t len = 0;
    Mask mask;
  };
  thread_local std::array<Kept, 4> kept{};
  thread_local std::size_t next = 0;
  thread_local std::size_t last = 0;  // the one found last: a column's cells share a mask
  // A few characters, compared here rather than through a call for each.
  auto same = [text](const Kept& k) {
    if (k.len == 0 || k.len != text.size()) {
      return false;
    }
    bool equal = true;
    for (std::size_t i = 0; i < k.len; ++i) {
      equal &= k.text[i] == text[i];
    }
    return equal;
  };
  if (same(kept[last])) {
    return kept[last].mask;
  }
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (same(kept[i])) {
      last = i;
      return kept[i].mask;
    }
  }
  const Mask mask = ParseMask(text);
  if (text.size() <= sizeof(Kept::text)) {
    last = next;
    Kept& k = kept[next];
    next = (next + 1) % kept.size();
    std::memcpy(k.text, text.data(), text.size());
    k.len = text.size();
    k.mask = mask;
  }
  return mask;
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
namespace {

inline bool DigitsOf(double value, int significant, std::uint64_t& digits, int& point) {
  if ((significant != 7 && significant != 15) || !std::isfinite(value)) {
    return false;
  }
  const double magnitude = std::fabs(value);
  if (magnitude == 0) {
    digits = 0;
    point = 0;
    return true;
  }
  // Below 2^-60 or from 10^17 no power of ten here scales the value into the digits.
  if (!(magnitude >= 0x1p-60 && magnitude < 1e17)) {
    return false;
  }
  const std::uint64_t least = significant == 15 ? 100'000'000'000'000ULL : 1'000'000ULL;
  const std::uint64_t most = least * 10;
  // A whole number below 10^15 has at most fifteen digits: they are its fifteen-digit form
  // (ranks, counts, rounded marks).
  const auto truncated = static_cast<std::int64_t>(magnitude);
  if (significant == 15 && magnitude < 1e15 && static_cast<double>(truncated) == magnitude) {
    auto whole = static_cast<std::uint64_t>(truncated);
    point = 15;
    while (whole < least) {
      whole *= 10;
      --point;
    }
    digits = whole;
    return true;
  }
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
    // Signed conversions are single instructions; the product is far below 2^63.
    const auto whole = static_cast<std::int64_t>(product);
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
    const auto rounded = static_cast<std::uint64_t>(whole + (up ? 1 : 0));
    if (rounded > most) {
      ++exponent;
      continue;
    }
    if (rounded < least) {
      return false;
    }
    // All nines rounded up: one digit more, the point one place on.
    digits = rounded == most ? least : rounded;
    point = exponent + 1 + (rounded == most ? 1 : 0);
    return true;
  }
  return false;
}

}  // namespace

bool QuickDigits(double value, int significant, std::uint64_t& digits, int& point) {
  return DigitsOf(value, significant, digits, point);
}

bool QuickDecimal(double value, int significant, Decimal& d) {
  std::uint64_t digits = 0;
  int point = 0;
  if (!QuickDigits(value, significant, digits, point)) {
    return false;
  }
  d.negative = std::signbit(value);
  SetDigits(digits, point - significant, d);
  return true;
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

std::string FormatDigits(const Decimal& d, std::string_view mask) {
  return FormatMasked(d, ParseMask(mask));
}

// What FormatMasked writes of the digit form, from the rounded digits as one whole number:
// the same rounding (on the first digit dropped, halves away from zero), the same text.
bool QuickFormat(double value, int significant, std::string_view maskText, std::string& out) {
  std::uint64_t digits = 0;
  int point = 0;
  if (!DigitsOf(value, significant, digits, point)) {
    return false;
  }
  const Mask mask = MaskOf(maskText);
  const auto decimals = static_cast<int>(mask.decimals);
  const int keep = point + decimals;  // leading digits kept
  if (decimals > 18 || keep > 18 || mask.min_int > 24) {
    return false;
  }
  std::uint64_t kept = 0;  // |value| x 10^decimals, rounded
  if (digits != 0 && keep >= 0) {
    if (keep >= significant) {
      kept = digits * kTens[keep - significant];
    } else {
      const std::uint64_t unit = kTens[significant - keep];
      kept = digits / unit + (digits % unit >= unit / 2 ? 1 : 0);
    }
  }
  const std::uint64_t whole = kept / kTens[decimals];
  std::uint64_t fraction = kept % kTens[decimals];
  std::size_t frac = mask.decimals;
  while (frac > mask.min_frac && fraction % 10 == 0) {
    fraction /= 10;
    --frac;
  }
  // At most a sign, 24 zeros of padding or 19 digits, a point and 18 decimals.
  char text[48];
  char* at = text;
  if (std::signbit(value) && kept != 0) {
    *at++ = '-';
  }
  char wholeDigits[20];
  const std::size_t wholeLen =
      whole == 0 ? 0
                 : static_cast<std::size_t>(
                       std::to_chars(wholeDigits, wholeDigits + sizeof wholeDigits, whole).ptr -
                       wholeDigits);
  for (std::size_t pad = wholeLen; pad < mask.min_int; ++pad) {
    *at++ = '0';
  }
  std::memcpy(at, wholeDigits, wholeLen);
  at += wholeLen;
  if (mask.point) {
    *at++ = '.';
    // The kept decimals, zero-padded on the left.
    char* const last = at + frac;
    for (char* p = last; p != at; fraction /= 10) {
      *--p = static_cast<char>('0' + fraction % 10);
    }
    at = last;
  }
  out.assign(text, static_cast<std::size_t>(at - text));
  return true;
}

}  // namespace velmar
