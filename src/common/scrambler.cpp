#include "common/scrambler.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <string_view>

#include "common/conversions.h"

namespace velmar {

namespace {

constexpr int kTopFactor = 39;

// Exchanges the two 4-bit halves as c \ 16 + 16 * (c mod 16), with the
// run time's integer division and remainder (both truncate towards zero).
constexpr long long SwapHalves(long long c) {
  return c / 16 + 16 * (c % 16);
}

int StartFactor(long long groups) {
  long long f = 40 - groups;
  if (f > kTopFactor || f < 1) {
    f = kTopFactor;
  }
  return static_cast<int>(f);
}

constexpr int NextFactor(int f) {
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

// The four digits of every character at each position of the cycle the writing runs through:
// position r is odd (halves swapped) when r is even, with the factor 39 - r mod 39; after
// position 77 the cycle starts again. Writing the file text is mostly this arithmetic, done
// here once.
constexpr int kCycle = 2 * kTopFactor;

struct CycleTable {
  std::array<std::array<std::array<char, 4>, 256>, kCycle> rows{};
};

CycleTable MakeCycleTable() {
  CycleTable t;
  for (int r = 0; r < kCycle; ++r) {
    const bool odd = r % 2 == 0;
    const long long f = kTopFactor - r % kTopFactor;
    for (int ch = 0; ch < 256; ++ch) {
      long long c = odd ? SwapHalves(ch) : ch;
      long long v = c * f;  // at most 255 * 39 = 9945
      for (int k = 3; k >= 0; --k) {
        t.rows[r][ch][k] = static_cast<char>('0' + v % 10);
        v /= 10;
      }
    }
  }
  return t;
}

const CycleTable& Cycle() {
  static const CycleTable table = MakeCycleTable();
  return table;
}

using CycleRow = std::array<std::array<char, 4>, 256>;

// The row of the first character of a text of length characters (at least one): it is odd, at
// the text's start factor.
std::size_t StartRow(std::size_t length) {
  const auto r = static_cast<std::size_t>(kTopFactor - StartFactor(static_cast<long long>(length)));
  return r % 2 != 0 ? r + kTopFactor : r;
}

// The digits of part from p on, its characters at row and the rows after it, which must not
// pass the end of the cycle; returns their end.
char* ScrambleStraight(char* p, std::string_view part, const CycleRow* row) {
  const auto* s = reinterpret_cast<const unsigned char*>(part.data());
  for (std::size_t i = 0; i < part.size(); ++i) {
    std::memcpy(p + 4 * i, row[i][s[i]].data(), 4);
  }
  return p + 4 * part.size();
}

// The digits of head followed by tail, written from p on; returns their end.
char* ScrambleTo(char* p, std::string_view head, std::string_view tail) {
  const std::size_t length = head.size() + tail.size();
  if (length == 0) {
    return p;
  }
  const CycleTable& table = Cycle();
  const std::size_t start = StartRow(length);
  const CycleRow* row = &table.rows[start];
  if (start + length <= static_cast<std::size_t>(kCycle)) {
    // Most records end within the cycle.
    p = ScrambleStraight(p, head, row);
    return ScrambleStraight(p, tail, row + head.size());
  }
  const CycleRow* const last = &table.rows[kCycle - 1];
  for (std::string_view part : {head, tail}) {
    for (char ch : part) {
      std::memcpy(p, (*row)[static_cast<unsigned char>(ch)].data(), 4);
      p += 4;
      row = row == last ? &table.rows[0] : row + 1;
    }
  }
  return p;
}

// The digits of head followed by tail, appended to out.
void ScrambleInto(std::string& out, std::string_view head, std::string_view tail) {
  const std::size_t at = out.size();
  out.resize(at + (head.size() + tail.size()) * 4);
  ScrambleTo(out.data() + at, head, tail);
}

std::string Scramble(const std::string& plain) {
  std::string out;
  ScrambleInto(out, plain, {});
  return out;
}

// ceil(2^32 / f) for each factor: v * kReciprocal[f] >> 32 is v / f for every v below 2^16,
// since v times the excess (below f) stays below 2^32.
constexpr std::array<std::uint64_t, kTopFactor + 1> MakeReciprocals() {
  std::array<std::uint64_t, kTopFactor + 1> r{};
  for (std::uint64_t f = 1; f <= kTopFactor; ++f) {
    r[f] = ((std::uint64_t{1} << 32) + f - 1) / f;
  }
  return r;
}
constexpr std::array<std::uint64_t, kTopFactor + 1> kReciprocal = MakeReciprocals();

// The four characters at p read as one number when all are plain digits, else -1. Read as
// one word: each byte must be 0x30 to 0x39, a high half of 3 and a low half that 6 more does
// not carry out of.
int PlainGroupValue(const char* p) {
  std::uint32_t w;
  std::memcpy(&w, p, 4);
  const std::uint32_t low = w & 0x0F0F0F0Fu;
  if ((w & 0xF0F0F0F0u) != 0x30303030u || ((low + 0x06060606u) & 0xF0F0F0F0u) != 0) {
    return -1;
  }
  // Back in bytes, the four digits are in their order again, whatever the machine's byte order.
  unsigned char d[4];
  std::memcpy(d, &low, 4);
  return (d[0] * 10 + d[1]) * 100 + d[2] * 10 + d[3];
}

// The code of the number v of four plain digits at the factor f, or -1 when it is no
// character: the number over f rounded halves to even, as below, in whole numbers. Rounding
// the double quotient gives the same: a quotient is a half exactly when it is one, and
// otherwise lies at least 1/78 from one, far beyond the double's error.
int PlainGroupCode(int value, int f, bool swapped) {
  const auto v = static_cast<std::uint64_t>(value);
  const auto divisor = static_cast<std::uint64_t>(f);
  std::uint64_t q = (v * kReciprocal[divisor]) >> 32;
  const std::uint64_t twice = 2 * (v - q * divisor);
  if (twice > divisor || (twice == divisor && (q & 1) != 0)) {
    ++q;
  }
  const std::uint64_t c = swapped ? q / 16 + 16 * (q % 16) : q;
  return c > 255 ? -1 : static_cast<int>(c);
}

// The character of group i (from 1) of digits, which is not four plain digits, into to; false
// when it gives none. Its leading number, as the run time reads it.
bool DecodeOddGroup(std::string_view digits, std::size_t i, int f, char* to) {
  const std::size_t begin = 4 * i - 4;
  const std::size_t end = begin + 4 < digits.size() ? begin + 4 : digits.size();
  double v = Val(digits.substr(begin, end - begin));
  // Halves to even: the default rounding mode of nearbyint.
  double rounded = std::nearbyint(v / f);
  if (!(rounded >= -1e9 && rounded <= 1e9)) {
    return false;  // far outside any code; the original overflowed here
  }
  long long c = static_cast<long long>(rounded);
  if (i % 2 == 1) {
    c = SwapHalves(c);
  }
  if (c < 0 || c > 255) {
    return false;
  }
  *to = static_cast<char>(static_cast<unsigned char>(c));
  return true;
}

// The character of group i (from 1) of digits at the factor f into to; false when it gives
// none. Groups up to `whole` have four characters.
bool DecodeGroup(std::string_view digits, std::size_t i, std::size_t whole, int f, char* to) {
  const int value = i <= whole ? PlainGroupValue(digits.data() + 4 * i - 4) : -1;
  if (value < 0) {
    return DecodeOddGroup(digits, i, f, to);
  }
  const int code = PlainGroupCode(value, f, i % 2 == 1);
  if (code < 0) {
    return false;
  }
  *to = static_cast<char>(static_cast<unsigned char>(code));
  return true;
}

// The characters of the digits' groups: the first into *first, the others into rest[0 ..
// groups - 1); false when a group gives none.
bool DecodeGroups(std::string_view digits, std::size_t groups, char* first, char* rest) {
  int f = StartFactor(static_cast<long long>(groups));
  // Every group but perhaps the last has four characters.
  const std::size_t whole = std::min(groups, digits.size() / 4);
  if (groups == 0 || !DecodeGroup(digits, 1, whole, f, first)) {
    return groups == 0;
  }
  for (std::size_t i = 2; i <= groups; ++i) {
    f = NextFactor(f);
    if (!DecodeGroup(digits, i, whole, f, rest++)) {
      return false;
    }
  }
  return true;
}

std::string Unscramble(const std::string& digits) {
  std::string out(GroupCount(digits.size()), '\0');
  if (!out.empty() && !DecodeGroups(digits, out.size(), out.data(), out.data() + 1)) {
    return "";
  }
  return out;
}

}  // namespace

void AppendScrambled(std::string& out, std::string_view head, std::string_view tail) {
  ScrambleInto(out, head, tail);
}

char* WriteScrambled(char* to, std::string_view head, std::string_view tail) {
  return ScrambleTo(to, head, tail);
}

void UnscrambleSplit(std::string_view digits, std::string& head, std::string& tail) {
  try {
    const std::size_t groups = GroupCount(digits.size());
    char first = 0;
    if (groups > 0) {
      tail.resize(groups - 1);
      if (DecodeGroups(digits, groups, &first, tail.data())) {
        head.assign(1, first);
        return;
      }
    }
  } catch (const std::exception&) {
    // As Encrypt: any failure gives the empty text.
  }
  head.clear();
  tail.clear();
}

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
