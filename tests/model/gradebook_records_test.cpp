// One record of a gradebook file, read and written, and the random digits of the prefixes.

#include <gtest/gtest.h>

#include <string>

#include "common/clock.h"
#include "common/scrambler.h"
#include "model/gradebook_file_support.h"
#include "velmar/model/gradebook_reader.h"
#include "velmar/model/gradebook_writer.h"
#include "velmar/model/random_digit.h"

namespace velmar::testing {
namespace {

TEST(LoadVLMrecordTest, Cases) {
  std::string prefix = "k";
  EXPECT_EQ(LoadVLMrecord("", true, prefix), "");
  EXPECT_EQ(prefix, "k");
  EXPECT_EQ(LoadVLMrecord("plain||text", false, prefix), "plain||text");
  EXPECT_EQ(prefix, "k");
  EXPECT_EQ(LoadVLMrecord(Encrypt("E", "4abc"), true, prefix), "abc");
  EXPECT_EQ(prefix, "4");
  EXPECT_EQ(LoadVLMrecord(Encrypt("E", "9"), true, prefix), "");
  EXPECT_EQ(prefix, "9");
  // Digits that decode to no text (270 at an even position) give no prefix either.
  EXPECT_EQ(LoadVLMrecord("00009999", true, prefix), "");
  EXPECT_EQ(prefix, "");

  // Into a field that held a longer text, each kind of line.
  const std::string old = "a note far longer than any short string holds";
  struct Case {
    std::string content;
    bool encoded;
    std::string to;
    std::string prefix;
  };
  const Case cases[] = {{"", true, "", "k"},
                        {"plain", false, "plain", "k"},
                        {Encrypt("E", "7Abara"), true, "Abara", "7"},
                        {Encrypt("E", "2" + old + old), true, old + old, "2"},
                        {"00009999", true, "", ""}};
  for (const Case& c : cases) {
    std::string to = old;
    prefix = "k";
    LoadVLMrecordInto(c.content, c.encoded, prefix, to);
    EXPECT_EQ(to, c.to) << c.content;
    EXPECT_EQ(prefix, c.prefix) << c.content;
  }
}

TEST(UnloadVLMrecordTest, RecordLines) {
  CyclingDigits d;
  d.Seed();  // next digit "1"
  EXPECT_EQ(UnloadVLMrecord("", "", d), "");
  EXPECT_EQ(UnloadVLMrecord("", "5", d), Scrambled("5"));
  EXPECT_EQ(UnloadVLMrecord("abc", "", d), Scrambled("1abc"));
  EXPECT_EQ(UnloadVLMrecord("abc", "9", d), Scrambled("9abc"));
}

TEST(VbRandomDigitsTest, DigitsFromTheSeededGenerator) {
  FixedClock clock{2026, 12, 16, 9, 30, 15};
  VbRandomDigits digits(clock);
  digits.Seed();
  std::string seen;
  for (int i = 0; i < 200; ++i) {
    std::string d = digits.RandomDigit();
    ASSERT_EQ(d.size(), 1u);
    ASSERT_TRUE(d[0] >= '0' && d[0] <= '9');
    seen += d;
  }
  for (char d = '0'; d <= '9'; ++d) {
    EXPECT_NE(seen.find(d), std::string::npos) << d;
  }
  // The same seed gives the same digits: the sequence depends on the clock alone.
  VbRandomDigits again(clock);
  again.Seed();
  std::string repeat;
  for (int i = 0; i < 200; ++i) {
    repeat += again.RandomDigit();
  }
  EXPECT_EQ(repeat, seen);
}

}  // namespace
}  // namespace velmar::testing
