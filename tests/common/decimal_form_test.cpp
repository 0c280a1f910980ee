/*
 * Tests hold the quick decimal reading and quick formatting to the general ones. QuickDecimal and
 * QuickFormat may decline a value by returning false, but every value they settle must match
 * GeneralDecimal and FormatDigits exactly. Values come from hand-picked edges and from seeded
 * random streams shaped like marks, scaled roots, near-halves and raw bit patterns, at 15
 * significant digits for doubles and 7 for floats. Counts of settled values are checked as well,
 * so a quick path that declines nearly everything fails. Further cases fix what Str and Format
 * print for halves and near-halves.
 */
#include "common/decimal_form.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/conversions.h"

namespace velmar {
namespace {

// Renders sign, digits and point as one string so a mismatch shows all three in the failure
// message.
std::string Show(const Decimal& d) {
  return std::string(d.negative ? "-" : "+") + "0." + std::string(d.Digits()) + "e" +
         std::to_string(d.point);
}

// Every value the quick reading settles must give the general reading's digits, point and
// sign; returns how many it settled.
int CheckAgainstGeneral(const std::vector<double>& values, int significant) {
  // Counts only the values QuickDecimal accepted; declined ones are left to the general reading
  // and not compared.
  int settled = 0;
  for (double v : values) {
    // Non-finite values are skipped before either reading is asked for them.
    if (!std::isfinite(v)) {
      continue;
    }
    Decimal quick;
    if (QuickDecimal(v, significant, quick)) {
      ++settled;
      // What Str and Format of a float ask: the float's own reading.
      const bool single = static_cast<double>(static_cast<float>(v)) == v;
      // At 7 digits a value that is exactly a float is compared with the float overload, since Str
      // and Format of a float use it; every other value goes through the double overload.
      const Decimal general = significant == 7 && single ? GeneralDecimal(static_cast<float>(v), 7)
                                                         : GeneralDecimal(v, significant);
      EXPECT_EQ(Show(quick), Show(general)) << std::hexfloat << v << " at " << significant;
    }
  }
  return settled;
}

std::vector<double> OddValues() {
  std::vector<double> v = {0.0,
                           -0.0,
                           0.5,
                           -0.5,
                           2.5,
                           0.125,
                           1.0 / 3,
                           2.0 / 3,
                           100000000000000.5,
                           100000000000001.5,
                           999999999999999.5,
                           999999999999999.4,
                           99999999999999.95,
                           9999999.5,
                           0.1,
                           0.3,
                           57.235,
                           1e-8,
                           9.99999999999999e-9,
                           1e15,
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::lowest(),
                           std::numeric_limits<double>::epsilon()};
  // Powers of ten and their neighbours, halves of every decimal place.
  for (int e = -30; e <= 30; ++e) {
    // Each power of ten is paired with the doubles just below and above it, and with multiples
    // carrying a 5 at various significant places to probe rounding.
    const double ten = std::pow(10.0, e);
    for (double x :
         {ten, std::nextafter(ten, 0.0), std::nextafter(ten, 1e300), 5 * ten, 1.5 * ten, 9.5 * ten,
          0.5 * ten, 99999995 * ten, 999999999999999.5 * ten, 100000000000000.5 * ten}) {
      v.push_back(x);
      // Both signs are added so the sign of each reading is checked too.
      v.push_back(-x);
    }
  }
  return v;
}

TEST(QuickDecimal, AgreesWithTheGeneralReadingOnOddValues) {
  const std::vector<double> values = OddValues();
  // More than 200 settled values at each precision shows the quick path is not declining
  // everything.
  EXPECT_GT(CheckAgainstGeneral(values, 15), 200);
  std::vector<double> floats;
  for (double v : values) {
    // Converting to float and back gives doubles that are exactly floats, so the 7-digit check
    // uses the float overload for them.
    floats.push_back(static_cast<float>(v));
  }
  EXPECT_GT(CheckAgainstGeneral(floats, 7), 200);
}

TEST(QuickDecimal, AgreesWithTheGeneralReadingOnRandomValues) {
  // A fixed seed makes every run draw the same values, so a failure repeats.
  std::mt19937_64 random(20261216);
  std::vector<double> marks;  // results of Calculate: sums, averages, percentages, scores
  std::vector<double> scaled;
  std::vector<double> anyBits;
  std::vector<double> floats;
  std::uniform_int_distribution<int> mark(0, 10000);
  std::uniform_int_distribution<int> divisor(1, 40);
  std::uniform_int_distribution<int> tens(-12, 16);
  for (int i = 0; i < 40000; ++i) {
    // m is a mark from 0 to 100 in hundredths; the next lines build a 5%/95% weighted sum and a
    // quotient from it.
    const double m = mark(random) / 100.0;
    marks.push_back(m * 0.05 + mark(random) / 100.0 * 0.95);
    marks.push_back(m / divisor(random));
    scaled.push_back(std::sqrt(m) * std::pow(10.0, tens(random)));
    // Halves and near-halves of a fifteenth or seventh digit.
    const double h = (static_cast<double>(random() % 1000000000000000ULL) + 0.5) *
                     std::pow(10.0, tens(random) - 15);
    // h puts a 5 just after fifteen significant digits, and its neighbour toward zero probes the
    // other side of that half.
    scaled.push_back(h);
    scaled.push_back(std::nextafter(h, 0.0));
    const double hf =
        (static_cast<double>(random() % 10000000) + 0.5) * std::pow(10.0, tens(random) - 7);
    // hf does the same at the seventh digit for floats.
    floats.push_back(static_cast<float>(hf));
    floats.push_back(std::nextafter(static_cast<float>(hf), 0.0f));
    // Raw bit patterns include NaNs and infinities, which CheckAgainstGeneral skips.
    anyBits.push_back(std::bit_cast<double>(random()));
    floats.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
    floats.push_back(static_cast<float>(marks.back()));
  }
  // Nearly every mark-sized result is settled quickly, or the quick reading is of no use.
  EXPECT_GT(CheckAgainstGeneral(marks, 15), 79500);
  // These calls assert no count; they only require agreement wherever the quick path settles.
  CheckAgainstGeneral(scaled, 15);
  CheckAgainstGeneral(anyBits, 15);
  CheckAgainstGeneral(scaled, 7);
  CheckAgainstGeneral(floats, 7);
  CheckAgainstGeneral(marks, 7);
}

TEST(QuickDecimal, LeavesHalvesAndOtherRangesToTheGeneralReading) {
  Decimal d;
  EXPECT_FALSE(QuickDecimal(100000000000000.5, 15, d));  // an exact half of the last digit
  EXPECT_FALSE(QuickDecimal(9999999.5, 7, d));
  // Very small and subnormal values are declined.
  EXPECT_FALSE(QuickDecimal(1e-300, 15, d));
  EXPECT_FALSE(QuickDecimal(std::numeric_limits<double>::denorm_min(), 15, d));
  // So are a large value such as 2.5e20, NaN, and a count of 10 significant digits.
  EXPECT_FALSE(QuickDecimal(2.5e20, 15, d));
  EXPECT_FALSE(QuickDecimal(std::numeric_limits<double>::quiet_NaN(), 15, d));
  EXPECT_FALSE(QuickDecimal(0.25, 10, d));
}

// Exact halves of the last digit round to even, as they always did; the mask's decimals then
// round the digits, halves away from zero.
TEST(QuickDecimal, StrAndFormatOfHalvesAndNearHalves) {
  // At 15 digits the half rounds to even: ...000.5 keeps 0, ...001.5 goes to 2, and the next
  // double above the half rounds up to 1.
  EXPECT_EQ(Str(100000000000000.5), " 100000000000000");
  EXPECT_EQ(Str(100000000000001.5), " 100000000000002");
  EXPECT_EQ(Str(std::nextafter(100000000000000.5, 1e300)), " 100000000000001");
  // These need 16 digits; the half of the last kept digit goes to even, 2 for .25 and 8 for .75.
  EXPECT_EQ(Str(12345678901234.25), " 12345678901234.2");
  EXPECT_EQ(Str(12345678901234.75), " 12345678901234.8");
  EXPECT_EQ(Str(1.0 / 3), " .333333333333333");
  EXPECT_EQ(Str(2.0 / 3), " .666666666666667");
  EXPECT_EQ(Str(-57.235), "-57.235");
  EXPECT_EQ(Str(0.1 + 0.2), " .3");
  // 9.999999999999996 reads at 15 digits as 10.0000000000000, so the mask sees 10.00;
  // 1.00499999999999 keeps its 4 within 15 digits and stays 1.00.
  EXPECT_EQ(Format(9.999999999999996, "###0.00"), "10.00");
  EXPECT_EQ(Format(1.00499999999999, "###0.00"), "1.00");
  EXPECT_EQ(Format(1.005, "###0.00"), "1.01");  // 1.00499999999999989... is 1.005 at 15 digits
  // At 7 digits both float halves round to even 1234568.
  EXPECT_EQ(Str(1234567.5f), " 1234568");
  EXPECT_EQ(Str(1234568.5f), " 1234568");
  // -0.0049999f rounds to zero at two places, and the sign is dropped.
  EXPECT_EQ(Format(-0.0049999f, "###0.00"), "0.00");
}

// Format reads the rounded digits as one whole number where it can; it must write what the
// digit form of the general reading gives, for every mask.
TEST(QuickFormat, WritesWhatTheDigitFormGives) {
  // Masks mix # and 0 places, many decimals and none, so each value meets several mask shapes.
  const char* masks[] = {
      "###0.00", "#####0.##",    "##0.###",           "0.00",    "000", "####", "##0", "0",
      "#.#",     "0.0000000000", "#####0.##########", "00000.00"};
  std::mt19937_64 random(28);
  std::vector<double> values = OddValues();
  for (int i = 0; i < 1500; ++i) {
    // Thousandths, halves at up to seven decimal places, neighbours of a .005 half-cent,
    // five-percent parts, scaled 53-bit integers and raw bit patterns.
    values.push_back(static_cast<double>(random() % 1000000) / 1000);
    values.push_back((static_cast<double>(random() % 100000) + 0.5) /
                     std::pow(10.0, static_cast<int>(random() % 8)));
    values.push_back(std::nextafter(static_cast<double>(random() % 100000) / 100 + 0.005,
                                    random() % 2 == 0 ? 0.0 : 1e9));
    values.push_back(static_cast<double>(random() % 2000000) / 100 * 0.05);
    values.push_back(
        std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 80)));
    values.push_back(std::bit_cast<double>(random()));
  }
  int written = 0;
  for (double v : values) {
    // Each value is tried with both signs; infinities from raw bits are skipped.
    for (double signed_v : {v, -v}) {
      if (!std::isfinite(signed_v)) {
        continue;
      }
      const auto f = static_cast<float>(signed_v);
      for (const char* mask : masks) {
        std::string quick;
        // QuickFormat may decline; when it writes, its text must equal the general digits run
        // through the mask.
        if (QuickFormat(signed_v, 15, mask, quick)) {
          ++written;
          EXPECT_EQ(quick, FormatDigits(GeneralDecimal(signed_v, 15), mask))
              << std::hexfloat << signed_v << " with " << mask;
        }
        // Format itself is checked on every value, whichever path it takes, and on the float form
        // at 7 digits.
        EXPECT_EQ(Format(signed_v, mask), FormatDigits(GeneralDecimal(signed_v, 15), mask))
            << std::hexfloat << signed_v << " with " << mask;
        if (std::isfinite(f)) {
          EXPECT_EQ(Format(f, mask), FormatDigits(GeneralDecimal(f, 7), mask))
              << std::hexfloat << f << " with " << mask;
        }
      }
    }
  }
  // Over 150000 quick writes keeps the quick path in real use.
  EXPECT_GT(written, 150000);  // nearly every mark-sized value
}

// Each case rounds on the first digit the mask drops, after the 15-digit reading: -0.004 gives
// 0.00 with no sign, and 123456789012.345678 keeps only 15 digits, so its extra decimals print as
// zeros.
TEST(QuickFormat, RoundsOnTheFirstDigitDropped) {
  struct Case {
    double value;
    const char* mask;
    const char* expected;
  };
  const Case cases[] = {
      {99.995, "###0.00", "100.00"},  // 99.9949999... is 99.9950000000000 at 15 digits
      {-0.004, "###0.00", "0.00"},
      {0.4, "####", ""},
      {0.5, "####", "1"},
      {0.05, "#.#", ".1"},
      {1234.5, "0", "1235"},
      {-2.5, "0", "-3"},
      {85, "#####0.##", "85."},
      {123456789012.345678, "0.000000", "123456789012.346000"},
      {100000000000000.25, "0.0", "100000000000000.0"},
      {7, "0000", "0007"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Format(c.value, c.mask), c.expected) << c.value << " with " << c.mask;
  }
  // A mask in use is kept; an unknown one is refused every time.
  for (int i = 0; i < 2; ++i) {
    EXPECT_THROW(Format(1.5, "0.0x"), std::invalid_argument);
  }
}

}  // namespace
}  // namespace velmar
