/*
 * Checks ParseCommandLine, which takes an eight-field comma-separated line and a shared value. It
 * yields a run only when these all pass: the field count, the handshake (compared exactly, blanks
 * and case included), the PIN and password lengths, and the password seed's 32-bit range. Accepted
 * fields are kept as given, except that the password is padded with blanks to 16 characters and
 * the two PINs become 52-character records.
 */
#include "hushtool/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace hushtool {
namespace {

constexpr const char* kShared = "Tk7#pQ2x";

// Fields go in the order handshake, verb, password, input, output, instructor PIN, department PIN,
// entered PIN; the input path holds a blank to show blanks pass through.
std::string Line(const std::string& handshake, const std::string& verb, const std::string& password,
                 const std::string& pin1, const std::string& pin2, const std::string& entered) {
  return handshake + "," + verb + "," + password + ",/in/a b.txt,/out/c.enc," + pin1 + "," + pin2 +
         "," + entered;
}

TEST(CommandLineTest, RefusesWhatCannotBeARun) {
  struct Case {
    const char* name;
    std::string text;
  };
  // A comma inside a path adds a ninth field, so it is refused like any wrong count; twelve PIN
  // characters and sixteen password characters are the most that pass.
  const Case cases[] = {
      {"empty text", ""},
      {"7 fields", "Tk7#pQ2x,Encrypt,pw,/in,/out,1,2"},
      {"9 fields", "Tk7#pQ2x,Encrypt,pw,/in,/out,1,2,3,4"},
      {"comma in a path", "Tk7#pQ2x,Encrypt,pw,/in,x,/out,1,2,3"},
      {"handshake with a trailing blank", Line("Tk7#pQ2x ", "Encrypt", "pw", "1", "2", "3")},
      {"handshake in another case", Line("tk7#pq2x", "Encrypt", "pw", "1", "2", "3")},
      {"13-character instructor PIN", Line(kShared, "Encrypt", "pw", "1234567890123", "", "")},
      {"13-character department PIN", Line(kShared, "Encrypt", "pw", "", "1234567890123", "")},
      {"17-character password", Line(kShared, "Encrypt", "12345678901234567", "", "", "")},
      {"password seed past 32 bits", Line(kShared, "Encrypt", std::string(8, '\xC2'), "", "", "")},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(ParseCommandLine(c.text, kShared).has_value()) << c.name;
  }
}

TEST(CommandLineTest, FillsTheRunValues) {
  const auto run =
      ParseCommandLine(Line(kShared, "Encrypt", "ABCDEFGH", "123456789012", "", ""), kShared);
  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(run->Verb, "Encrypt");
  EXPECT_EQ(run->InputPath, "/in/a b.txt");
  EXPECT_EQ(run->OutputPath, "/out/c.enc");
  EXPECT_EQ(run->Password, "ABCDEFGH        ");
  // The expected seed weights the eight character codes by 10^7 down to 1: 65*10^7 + 66*10^6 +
  // 67*10^5 + ... + 72 = 723456782.
  EXPECT_EQ(run->PasswordSeed, 723456782);
  EXPECT_EQ(run->PinRecord1.size(), 52u);
  // No PIN: "*" and 12 blanks, still a full record.
  EXPECT_EQ(run->PinRecord2, "4374083200500768004607040042064000380576003405120030");
  EXPECT_EQ(run->AccessPin, "empty");
}

TEST(CommandLineTest, KeepsFieldsAsTheyAre) {
  // The verb is not checked here, blanks stay, and a 16-character password fits.
  const auto run = ParseCommandLine(
      Line(kShared, "encrypt", "  pass word 16ch", " 12 ", "12345678", " 99"), kShared);
  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(run->Verb, "encrypt");
  EXPECT_EQ(run->Password, "  pass word 16ch");
  EXPECT_EQ(run->PinRecord1, MakePinRecord(" 12 "));
  EXPECT_EQ(run->PinRecord2, MakePinRecord("12345678"));
  EXPECT_EQ(run->AccessPin, " 99");
}

TEST(CommandLineTest, PasswordSeedBound) {
  // Eight equal characters: 193 * 11111111 fits in 32 bits, 194 * 11111111 does not.
  const auto fits =
      ParseCommandLine(Line(kShared, "Encrypt", std::string(8, '\xC1'), "", "", ""), kShared);
  ASSERT_TRUE(fits.has_value());
  // 193 * 11111111 = 2144444423 stays under 2^31 - 1 = 2147483647, while 194 * 11111111 =
  // 2155555534 does not.
  EXPECT_EQ(fits->PasswordSeed, 2144444423);
  EXPECT_FALSE(
      ParseCommandLine(Line(kShared, "Encrypt", std::string(8, '\xC2'), "", "", ""), kShared)
          .has_value());
  // Only the first 8 characters count; blanks pad a short password.
  const auto short_password = ParseCommandLine(Line(kShared, "Encrypt", "A", "", "", ""), kShared);
  ASSERT_TRUE(short_password.has_value());
  // 'A' padded with seven blanks gives 650000000 + 35555552 = 685555552.
  EXPECT_EQ(short_password->PasswordSeed, 65 * 10000000 + 32 * 1111111);
}

}  // namespace
}  // namespace hushtool
