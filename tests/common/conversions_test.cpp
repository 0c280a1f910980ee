#include "common/conversions.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

namespace velmar {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Val, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"", 0},           {"50%", 50},        {"B+", 0},
      {"3p5", 3},        {" -1.5e2x", -150}, {"   85", 85},
      {"85.25", 85.25},  {".5", 0.5},        {"-.5", -0.5},
      {"5.", 5},         {"+7", 7},          {"00012", 12},
      {"2E3", 2000},     {"1.5e-2", 0.015},  {"1e", 1},       // an incomplete exponent is not read
      {"1e+", 1},        {"4E+x", 4},        {"1.2.3", 1.2},  // one point only
      {"1 2", 1},                                             // an embedded blank ends the number
      {"- 5", 0},        {".", 0},           {"-", 0},
      {"\t5", 0},  // only blanks are skipped
      {"0x1A", 0},       {" 1E+20", 1e20},   {" 1E-05", 1e-5},
      {"1e-400", 0},  // below the smallest double
      {"0.0000e999", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
  }
}

// Up to 15 digits without an exponent, the common case, read to the double nearest the decimal
// as every other number is, however many of the digits follow the point; beyond 15 digits too.
TEST(Val, ReadsEveryDigitToTheNearestDouble) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"0.1", 0.1},
      {"0.3", 0.3},
      {"99.99", 99.99},
      {"  12.50", 12.5},
      {"-12.5", -12.5},
      {"1234.5678", 1234.5678},
      {"3.14159265358979", 3.14159265358979},
      {"0.00000000000001", 1e-14},
      {"123456789012345", 123456789012345.0},
      {"12345678901234.5", 12345678901234.5},
      {"999999999999999", 999999999999999.0},
      {"1234567890123456", 1234567890123456.0},  // 16 digits
      {"9007199254740993", 9007199254740992.0},  // 2^53 + 1: the even neighbour
      {"0.000000000000001", 1e-15},              // 16 digits with the leading zeros
      {"0.1234567890123456789", 0.1234567890123456789},
      {"12345678.9", 12345678.9},
      {"1,5", 1},
      {"7.25x", 7.25},
      {"+.75", 0.75},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Val(c.text), c.expected) << c.text;
  }
}

// Many random marks of 1 to 15 digits, the point anywhere, against the standard library's own
// reading of the same digits.
TEST(Val, RandomMarksReadAsTheStandardLibraryReadsThem) {
  unsigned seed = 99;
  auto next = [&seed](unsigned below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % below;
  };
  for (int i = 0; i < 100000; ++i) {
    std::string text;
    const unsigned digits = 1 + next(15);
    const unsigned point = next(digits + 2);
    for (unsigned d = 0; d < digits; ++d) {
      if (d == point) {
        text += '.';
      }
      text += static_cast<char>('0' + next(10));
    }
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    ASSERT_EQ(Val(text), expected) << text;
    ASSERT_EQ(Val("-" + text), expected == 0 ? 0 : -expected) << text;
  }
}

// A plain mark of up to 15 characters is read in one pass; every other text as before.
TEST(Val, PlainMarksAtTheirLimits) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"57.23", 57.23},
      {"0.00", 0},
      {"100", 100},
      {"5.", 5},
      {"12345678901234", 12345678901234.0},    // 14 characters
      {"1234567890.1234", 1234567890.1234},    // 15 characters
      {"123456789012345", 123456789012345.0},  // 15 digits
      {"1234567890123456", 1234567890123456.0},
      {"0.1234567890123456", 0.1234567890123456},
      {"12.5.5", 12.5},
      {"50%", 50},
      {"7 ", 7},
      {"1e3", 1000},
      {"2.5E1", 25},
      {"9.", 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
  }
  EXPECT_FALSE(std::signbit(Val("0.000")));
}

TEST(Val, NeverGivesNegativeZero) {
  for (const char* text : {"-0", "-0.0", "-0e5", "-1e-400"}) {
    double v = Val(text);
    EXPECT_EQ(v, 0) << text;
    EXPECT_FALSE(std::signbit(v)) << text;
  }
}

TEST(Val, TooLargeIsAnOverflow) {
  EXPECT_THROW(Val("1e400"), ConversionError);
  EXPECT_THROW(Val("-2e308x"), ConversionError);
  EXPECT_THROW(Val("1.79769313486233E+308"), ConversionError);
}

// Str writes the largest doubles at 15 digits, rounded up past the largest double; Val reads
// that text back as the largest double. The data file begins with the lowest double's bytes.
TEST(Val, ReadsBackWhatStrWritesForTheLargestDoubles) {
  std::ifstream in(std::string(VELMAR_SOURCE_DIR) + "/tests/common/data/lowest_double_str_val.bin",
                   std::ios::binary);
  char bytes[sizeof(double)] = {};
  ASSERT_TRUE(in.read(bytes, sizeof bytes));
  double lowest = 0;
  std::memcpy(&lowest, bytes, sizeof lowest);
  ASSERT_EQ(lowest, -1.7976931348623157e308);
  EXPECT_EQ(Str(lowest), "-1.79769313486232E+308");
  EXPECT_EQ(Val(Str(lowest)), -1.7976931348623157e308);
  EXPECT_EQ(Val("1.79769313486232E+308"), 1.7976931348623157e308);
  EXPECT_EQ(Val(" 179769313486232E+294"), 1.7976931348623157e308);
}

TEST(Str, Double) {
  struct Case {
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {25, " 25"},
      {-3, "-3"},
      {0, " 0"},
      {-0.0, " 0"},
      {0.5, " .5"},
      {-0.5, "-.5"},
      {0.05, " .05"},
      {-1234.5, "-1234.5"},
      {85, " 85"},
      {0.1 + 0.2, " .3"},  // 15 significant digits
      {1.0 / 3, " .333333333333333"},
      {2.0 / 3, " .666666666666667"},
      {123456789012345.0, " 123456789012345"},
      {999999999999999.0, " 999999999999999"},
      {-999999999999999.0, "-999999999999999"},
      {100000000000000.0, " 100000000000000"},
      {100, " 100"},
      {-2500, "-2500"},
      {-1e15, "-1E+15"},
      {999999999999999.5, " 1E+15"},
      {1e15, " 1E+15"},
      {1234567890123456.0, " 1.23456789012346E+15"},
      {1e20, " 1E+20"},
      {-2.5e20, "-2.5E+20"},
      {1e100, " 1E+100"},
      {0.0001, " .0001"},
      {1e-5, " 1E-05"},
      {-1.5e-7, "-1.5E-07"},
      {1e-300, " 1E-300"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Str(c.value), c.expected) << c.value;
  }
}

TEST(Str, Single) {
  struct Case {
    float value;
    const char* expected;
  };
  const Case cases[] = {
      {0.1f, " .1"},
      {-0.25f, "-.25"},
      {1.0f / 3, " .3333333"},
      {75.45f, " 75.45"},
      {1234567.0f, " 1234567"},
      {12345678.0f, " 1.234568E+07"},
      {1e-5f, " 1E-05"},
      {-0.0f, " 0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Str(c.value), c.expected) << c.value;
  }
}

TEST(Str, IntegersAndNonFiniteValues) {
  EXPECT_EQ(Str(25), " 25");
  EXPECT_EQ(Str(-7L), "-7");
  EXPECT_THROW(Str(kNaN), ConversionError);
  EXPECT_THROW(Str(kInf), ConversionError);
  EXPECT_THROW(Str(-std::numeric_limits<float>::infinity()), ConversionError);
}

TEST(Str, ReadsBackThroughVal) {
  for (double v : {0.1, -0.5, 85.25, 1e20, 1e-5, -123.456, 123456789012345.0, 2.5e-300}) {
    EXPECT_EQ(Val(Str(v)), v) << Str(v);
  }
}

// Near 1E+28 singles lie further apart than a unit of the seventh digit, so a single's text
// may read back as its neighbour; the neighbour's text then reads back unchanged.
TEST(Str, SingleTextReadBackAsASingle) {
  struct Case {
    const char* text;
    const char* readBack;
  };
  const Case cases[] = {
      {"-1.0000004E+28", "-1E+28"},
      {"-1E+28", "-9.999999E+27"},
      {"-9.999999E+27", "-9.999999E+27"},
      {" 75.45", " 75.45"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Str(static_cast<float>(Val(c.text))), c.readBack) << c.text;
  }
}

// The digits Str gives a whole number, without its blank, after what the text holds.
TEST(AppendWholeNumber, DigitsAfterTheText) {
  struct Case {
    long long value;
    const char* text;
  };
  const Case cases[] = {{0, "x,0"},
                        {7, "x,7"},
                        {2500, "x,2500"},
                        {-12, "x,-12"},
                        {9223372036854775807LL, "x,9223372036854775807"}};
  for (const Case& c : cases) {
    std::string text = "x,";
    AppendWholeNumber(text, c.value);
    EXPECT_EQ(text, c.text);
  }
}

TEST(CInt, HalvesToEven) {
  struct Case {
    double value;
    int16_t expected;
  };
  const Case cases[] = {
      {72.5, 72}, {99.5, 100},      {0.5, 0},           {1.5, 2},           {2.5, 2},
      {-0.5, 0},  {-1.5, -2},       {-2.5, -2},         {2.4999, 2},        {2.5001, 3},
      {-7.6, -8}, {32767.4, 32767}, {-32768.5, -32768}, {-32767.5, -32768},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CInt(c.value), c.expected) << c.value;
  }
}

TEST(CInt, OutOfRangeIsAnError) {
  for (double v : {32767.5, 32768.0, -32768.6, 40000.0, 1e300, kNaN, kInf, -kInf}) {
    EXPECT_THROW(CInt(v), ConversionError) << v;
  }
}

TEST(CLng, HalvesToEvenAndChecksRange) {
  EXPECT_EQ(CLng(72.5), 72);
  EXPECT_EQ(CLng(99.5), 100);
  EXPECT_EQ(CLng(40000.5), 40000);
  EXPECT_EQ(CLng(2147483647.4), 2147483647);
  EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
  for (double v : {2147483647.5, -2147483649.0, 3e9, kNaN}) {
    EXPECT_THROW(CLng(v), ConversionError) << v;
  }
}

TEST(IntFix, RoundTowardsMinusInfinityAndZero) {
  struct Case {
    double value, int_part, fix_part;
  };
  const Case cases[] = {
      {2.7, 2, 2}, {-2.7, -3, -2}, {-0.5, -1, 0}, {5, 5, 5}, {0.25, 0, 0}, {-3, -3, -3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Int(c.value), c.int_part) << c.value;
    EXPECT_EQ(Fix(c.value), c.fix_part) << c.value;
  }
  EXPECT_FALSE(std::signbit(Fix(-0.5)));
  EXPECT_FALSE(std::signbit(Int(-0.0)));
}

TEST(Sqr, NegativeIsAnError) {
  EXPECT_EQ(Sqr(6.25), 2.5);
  EXPECT_EQ(Sqr(0), 0);
  EXPECT_THROW(Sqr(-1e-12), ConversionError);
}

TEST(Format, Masks) {
  struct Case {
    double value;
    const char* mask;
    const char* expected;
  };
  const Case cases[] = {
      // three-digit grades
      {72.5, "000", "073"},
      {88.5, "000", "089"},
      {72.4, "000", "072"},
      {65, "000", "065"},
      {5, "000", "005"},
      {1234, "000", "1234"},
      // the grade format
      {75.456, "###0.00", "75.46"},
      {5, "###0.00", "5.00"},
      {-3, "###0.00", "-3.00"},
      {0, "###0.00", "0.00"},
      {0.125, "###0.00", "0.13"},  // exact half, away from zero
      {-0.125, "###0.00", "-0.13"},
      {2.675, "###0.00", "2.68"},  // half on the decimal form
      {1.005, "###0.00", "1.01"},
      {99.995, "###0.00", "100.00"},
      {12345.678, "###0.00", "12345.68"},
      {-0.001, "###0.00", "0.00"},  // rounds to zero: no sign
      {-0.005, "###0.00", "-0.01"},
      {1e20, "###0.00", "100000000000000000000.00"},
      // statistics
      {85, "#####0.##", "85."},
      {85.1, "#####0.##", "85.1"},
      {85.123, "#####0.##", "85.12"},
      {85.999, "#####0.##", "86."},
      {0.5, "#####0.##", "0.5"},
      {-2.5, "#####0.##", "-2.5"},
      {0.1234, "##0.###", "0.123"},
      {-1.2345, "##0.###", "-1.235"},
      {0, "##0.###", "0."},
      {-0.0001, "##0.###", "0."},
      {1, "#0.##", "1."},
      {0.97, "#0.##", "0.97"},
      {-0.456, "#0.##", "-0.46"},
      // whole numbers
      {0, "####", ""},
      {0.4, "####", ""},
      {-0.4, "####", ""},
      {0.5, "####", "1"},
      {7, "####", "7"},
      {12345, "####", "12345"},
      {0, "###", ""},
      {25, "###", "25"},
      {0, "###0", "0"},
      {42, "###0", "42"},
      {99.5, "##0", "100"},
      {49.5, "##0", "50"},
      {0, "##0", "0"},
      {45296.75, "########", "45297"},
      {0.3, "########", ""},
      {7, "0000", "0007"},
      {12345, "0000", "12345"},
      {3, "00", "03"},
      {52, "00", "52"},
      {5, "00#", "005"},  // page numbers: a "0" left of a "#" pads to the full width
      {12, "00#", "012"},
      {123, "00#", "123"},
      {42, "000000000", "000000042"},
      {123456789, "000000000", "123456789"},
      {1200, "###0.00", "1200.00"},
      {-2500, "####", "-2500"},
      {999999999999999.0, "0", "999999999999999"},
      {100000000000000.0, "0.0", "100000000000000.0"},
      {-0.0, "0.00", "0.00"},
      {0.5, "0.00", "0.50"},
      {-0.5, "0.00", "-0.50"},
      {0.05, "#.##", ".05"},
      {0, "#.##", "."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Format(c.value, c.mask), c.expected) << c.value << " with " << c.mask;
  }
}

TEST(Format, SinglePrecisionRoundsOnSevenDigits) {
  // 0.285f is 0.28499999642...: seven digits read 0.2850000, fifteen 0.284999996423721.
  EXPECT_EQ(Format(0.285f, "###0.00"), "0.29");
  EXPECT_EQ(Format(static_cast<double>(0.285f), "###0.00"), "0.28");
  EXPECT_EQ(Format(72.5f, "000"), "073");
  EXPECT_EQ(Format(-0.001f, "###0.00"), "0.00");
}

TEST(Format, IntegersAndErrors) {
  EXPECT_EQ(Format(7, "0000"), "0007");
  EXPECT_EQ(Format(0, "####"), "");
  EXPECT_THROW(Format(kNaN, "###0.00"), ConversionError);
  EXPECT_THROW(Format(kInf, "000"), ConversionError);
  for (const char* mask : {"", "#,##0", "0.0.0", "0%", "$0"}) {
    EXPECT_THROW(Format(1.0, mask), std::invalid_argument) << mask;
  }
}

// Into a cell that held a longer or a heap-sized text, the same text as Format; a value Format
// refuses leaves the cell as it was. The general conversion's halves go through it too.
TEST(Format, IntoACellWritesWhatFormatGives) {
  const std::string before[] = {"", "EXCU", "a note far longer than any short string holds"};
  for (const std::string& old : before) {
    std::string cell = old;
    FormatTo(cell, 41.236, "###0.00");
    EXPECT_EQ(cell, "41.24");
    FormatTo(cell, 0.125, "0.00");  // an exact half: away from zero
    EXPECT_EQ(cell, "0.13");
    FormatTo(cell, 0.285f, "###0.00");
    EXPECT_EQ(cell, "0.29");
    cell = old;
    EXPECT_THROW(FormatTo(cell, kNaN, "###0.00"), ConversionError);
    EXPECT_THROW(FormatTo(cell, static_cast<float>(kInf), "000"), ConversionError);
    EXPECT_EQ(cell, old);
  }
}

TEST(IsNumeric, StrictNumberForm) {
  struct Case {
    const char* text;
    bool expected;
  };
  const Case cases[] = {
      {"50", true},    {"0.0", true},   {"-2", true},     {"  7  ", true},  {"+5", true},
      {".5", true},    {"5.", true},    {"1e5", true},    {"1E-3", true},   {"-2.5e+10", true},
      {"", false},     {"   ", false},  {"A", false},     {"B+", false},    {".", false},
      {"-", false},    {"1e", false},   {"1e+", false},   {"1.2.3", false}, {"1 2", false},
      {"- 5", false},  {"\t5", false},  {"5\t", false},   {"5%", false},    {"1,000", false},
      {"0x10", false}, {"&H10", false}, {"1e400", false}, {"e5", false},    {"--5", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsNumeric(c.text), c.expected) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace velmar
