#include "common/scrambler.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>

namespace velmar {
namespace {

using namespace std::string_literals;

struct Pair {
  std::string plain;
  std::string digits;
};

// Known forms, worked by hand from the rules: start factor 40 - n (39 from 40 characters
// on), halves swapped at odd positions, factor falling by one and wrapping from 0 to 39.
TEST(Scrambler, KnownForms) {
  const Pair cases[] = {
      {"", ""},
      {"abc", "081435281890"},
      {"a", "0858"},              // 0x16 * 39
      {"aa", "08363589"},         // 0x16 * 38, then 97 * 37 unswapped
      {"\x00"s, "0000"},          // zero stays zero
      {"\xff"s, "9945"},          // the largest group, 255 * 39
      {"\x10\x01"s, "00380037"},  // 0x10 swapped to 0x01; 0x01 unswapped at even position
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Encrypt("E", c.plain), c.digits) << c.plain;
    EXPECT_EQ(Encrypt("D", c.digits), c.plain) << c.digits;
  }
}

TEST(Scrambler, FactorWrapsFromOneToThirtyNine) {
  // 39 characters start at factor 1; the second wraps to 39.
  std::string plain(39, '\x01');
  std::string digits = Encrypt("E", plain);
  ASSERT_EQ(digits.size(), 156u);
  EXPECT_EQ(digits.substr(0, 4), "0016");  // 0x01 swapped to 0x10, times 1
  EXPECT_EQ(digits.substr(4, 4), "0039");  // 0x01 times 39
  EXPECT_EQ(digits.substr(8, 4), "0608");  // 0x10 times 38

  // From 40 characters on the start is 39, in both directions.
  std::string forty(40, '\x01');
  EXPECT_EQ(Encrypt("E", forty).substr(0, 8), "06240038");
  EXPECT_EQ(Encrypt("E", forty + "xyz").substr(0, 8), "06240038");
}

std::string AllBytes(std::size_t length, unsigned offset) {
  std::string s;
  for (std::size_t i = 0; i < length; ++i) {
    s.push_back(static_cast<char>((i * 37 + offset) % 256));
  }
  return s;
}

TEST(Scrambler, RoundTripsEveryLengthAndByte) {
  for (std::size_t length = 0; length <= 120; ++length) {
    for (unsigned offset : {0u, 1u, 128u, 255u}) {
      std::string plain = AllBytes(length, offset);
      std::string digits = Encrypt("E", plain);
      ASSERT_EQ(digits.size(), 4 * length);
      ASSERT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
      ASSERT_EQ(Encrypt("D", digits), plain) << "length " << length << " offset " << offset;
    }
  }
  // Every byte value at every position parity and around the factor change at 40.
  for (std::size_t length : {1u, 2u, 39u, 40u, 41u}) {
    for (int code = 0; code < 256; ++code) {
      for (std::size_t at = 0; at < length; at += (length > 2 ? length / 2 : 1)) {
        std::string plain(length, 'x');
        plain[at] = static_cast<char>(code);
        ASSERT_EQ(Encrypt("D", Encrypt("E", plain)), plain) << length << " " << code;
      }
    }
  }
}

TEST(Scrambler, EqualNeighboursGiveDifferentGroups) {
  std::string digits = Encrypt("E", "zz");
  EXPECT_NE(digits.substr(0, 4), digits.substr(4, 4));
}

TEST(Scrambler, OtherActionsGiveEmpty) {
  for (const char* action : {"e", "d", "", "EE", " E", "X"}) {
    EXPECT_EQ(Encrypt(action, "abc"), "") << action;
    EXPECT_EQ(Encrypt(action, "081435281890"), "") << action;
  }
}

// Digit strings that no scrambling made: groups counted as L/4 halves to even, the last short
// group read as its leading number, codes rounded halves to even, out-of-range codes fail.
TEST(Scrambler, DecodesMalformedInput) {
  const Pair cases[] = {
      {"", "12"},                 // 0.5 groups round to 0
      {"", "1"},                  // 0.25 groups round to 0
      {"Q", "08143"},             // 1.25 groups: 1 (factor 39); the fifth digit is ignored
      {"Q\x01"s, "081435"},       // 1.5 groups: 2; "35" / 37 rounds to 1
      {"Q_", "0814352818"},       // 2.5 groups: 2
      {"abP", "08143528189"},     // 2.75 groups: 3 (factor 37); "189" / 35 -> 5, swapped
      {"\x00\x00"s, "00190000"},  // 19 / 38 = 0.5 rounds to 0 (even)
      {" \x00"s, "00570000"},     // 57 / 38 = 1.5 rounds to 2, swapped to 32
      {"\x10", "9999"},           // 256 at an odd position swaps back into range
      {"", "00009999"},           // 270 at an even position: no character
      {"Q\x00"s, "0814abcd"},     // no leading digits read as 0
      {"Q\x00"s, "08140x12"},     // a leading number ends at the first non-digit
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Encrypt("D", c.digits), c.plain) << c.digits;
  }
}

// A one-group record (factor 39, halves swapped) whose group is not four plain digits is read
// as the run time reads a number: leading blanks, a sign, a point, an exponent; anything else
// ends the number.
TEST(Scrambler, DecodesGroupsThatAreNotFourDigits) {
  const Pair cases[] = {
      {"\x10", "0039"},   // 39 / 39 = 1, swapped to 16
      {"\x10", " 039"},   // a leading blank is skipped
      {"\x10", "+039"},   // a plus sign
      {"\x10", "39  "},   // trailing blanks end the number
      {"\x10", "39\t0"},  // so does a tab
      {"\x10", "039:"},   // and the bytes either side of the digits: 39 / 39 again
      {"\x10", "039/"},
      {"\x10", "039y"},  // a digit's low half under another high half is no digit
      {"\x10",
       "039"
       "\xb9"},
      {"\x00"s, "3 90"},  // 3: an embedded blank ends the number; 3 / 39 rounds to 0
      {" ", "78.4"},      // 78.4 / 39 = 2.01 -> 2, swapped to 32
      {"\xd0", ".5e3"},   // 500 / 39 = 12.8 -> 13, swapped to 208
      {"0", "1e2x"},      // 100 / 39 = 2.56 -> 3, swapped to 48
      {"0", "1E+2"},      // the same with a signed exponent
      {"\x00"s, "0x39"},  // the number ends at the x: 0
      {"\x00"s, "&H27"},  // no number at all: 0
      {"\x00"s,
       "\xb9"
       "039"},           // nor with a byte above 127 first
      {"\x00"s, "1.5"},  // three digits still round to one group: 1.5 / 39 -> 0
      {"", "-039"},      // -1 swaps to -16: no character
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Encrypt("D", c.digits), c.plain) << c.digits;
  }
}

// The writer's form builds the same digits as Encrypt of the joined text.
TEST(Scrambler, AppendScrambledIsEncryptOfTheJoinedText) {
  const Pair cases[] = {
      {"", ""},
      {"7", ""},
      {"", "abc"},
      {"7", "abc"},
      {"3", "M\xfcller\r\nx"},
      {"", std::string(45, 'z')},  // past the top factor's wrap
  };
  for (const auto& c : cases) {
    std::string out = "kept";
    AppendScrambled(out, c.plain, c.digits);
    EXPECT_EQ(out, "kept" + Encrypt("E", c.plain + c.digits)) << c.plain << c.digits;
  }
  std::string out;
  AppendScrambled(out, "a", "bc");
  EXPECT_EQ(out, "081435281890");
}

// The digits worked out from the rule itself, one character at a time: the code (halves
// swapped at odd positions) times the factor, which starts at 40 - n (39 from 40 characters
// on) and falls by one, wrapping from 1 to 39.
std::string ByTheRule(const std::string& plain) {
  const long long n = static_cast<long long>(plain.size());
  long long f = n >= 40 ? 39 : 40 - n;
  std::string out;
  for (std::size_t i = 1; i <= plain.size(); ++i) {
    long long c = static_cast<unsigned char>(plain[i - 1]);
    if (i % 2 == 1) {
      c = c / 16 + 16 * (c % 16);
    }
    const long long group = c * f;  // four digits: at most 255 * 39
    for (long long unit : {1000, 100, 10, 1}) {
      out += static_cast<char>('0' + group / unit % 10);
    }
    f = f == 1 ? 39 : f - 1;
  }
  return out;
}

// Every length up to several turns of the 78 positions after which the factors and the
// swapped positions repeat, random bytes, through both forms the writer uses.
TEST(Scrambler, DigitsFollowTheRuleOnRandomTexts) {
  std::mt19937 random(28);
  for (std::size_t length = 0; length <= 400; ++length) {
    std::string plain(length, '\0');
    for (char& ch : plain) {
      ch = static_cast<char>(random() % 256);
    }
    const std::string want = ByTheRule(plain);
    ASSERT_EQ(Encrypt("E", plain), want) << "length " << length;
    std::string appended = "kept";
    AppendScrambled(appended, plain.substr(0, 1), plain.size() > 1 ? plain.substr(1) : "");
    ASSERT_EQ(appended, "kept" + want) << "length " << length;
    std::string written(4 * length + 1, '#');
    char* end =
        WriteScrambled(written.data(), plain.substr(0, 1), plain.size() > 1 ? plain.substr(1) : "");
    ASSERT_EQ(end - written.data(), static_cast<std::ptrdiff_t>(4 * length));
    ASSERT_EQ(written, want + "#") << "length " << length;
  }
}

// A group of four plain digits v at factor f decodes to v / f rounded halves to even, halves
// swapped at odd positions, and fails outside 0..255: checked at every factor and position
// kind, for the numbers at and around each multiple of f and each half between two.
TEST(Scrambler, FourDigitGroupsRoundAtEveryFactor) {
  for (int f = 1; f <= 39; ++f) {
    for (bool odd : {true, false}) {
      // The group's place: first of 40 - f groups (start factor f), or second after a start
      // factor of f + 1 (39 from 40 groups on; 1 when f is 39, which wraps to 39).
      const int groups = odd ? 40 - f : f == 39 ? 39 : f == 38 ? 40 : 39 - f;
      const std::size_t at = odd ? 0 : 4;
      std::vector<int> numbers;
      for (int c = 0; c * f <= 9999; ++c) {
        for (int d : {-1, 0, 1, f / 2 - 1, f / 2, f / 2 + 1, (f + 1) / 2}) {
          if (c * f + d >= 0 && c * f + d <= 9999) {
            numbers.push_back(c * f + d);
          }
        }
      }
      for (int v : numbers) {
        std::string digits(static_cast<std::size_t>(4 * groups), '0');
        for (int k = 3, rest = v; k >= 0; --k, rest /= 10) {
          digits[at + static_cast<std::size_t>(k)] = static_cast<char>('0' + rest % 10);
        }
        int code = v / f;
        const int twice = 2 * (v % f);
        if (twice > f || (twice == f && code % 2 == 1)) {
          ++code;
        }
        if (odd) {
          code = code / 16 + 16 * (code % 16);
        }
        std::string want;
        if (code <= 255) {
          want.assign(static_cast<std::size_t>(groups), '\0');
          want[odd ? 0 : 1] = static_cast<char>(code);
        }
        ASSERT_EQ(Encrypt("D", digits), want) << "v " << v << ", factor " << f;
      }
    }
  }
}

TEST(Scrambler, NegativeGroupFails) {
  EXPECT_EQ(Encrypt("D", "-390"), "");
  EXPECT_EQ(Encrypt("D", "0814-111"), "");
}

}  // namespace
}  // namespace velmar
