// Files built by a plain, separate restatement of the layout, so that a fault
// shared by the generator, the scrambler and the file code cannot hide itself:
// what hushtool writes must be these bytes, and what the Registrar's copy writes
// must decrypt.

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "hushtool/command_line.h"
#include "hushtool/encrypted_file.h"
#include "hushtool/test_files.h"

namespace hushtool {
namespace {

using testing::Exists;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

const std::string kMarkerText = "Hushcrateware Encrypted";

// The run time's generator, written out again on its own.
struct ReferenceGenerator {
  std::uint32_t x = 0x50000;

  float Draw() {
    x = (x * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<float>(x) / 16777216.0f;
  }
  // A draw with -1, then a seed with n.
  void Restart(double n) {
    const float minus_one = -1.0f;
    std::uint32_t b = 0;
    std::memcpy(&b, &minus_one, sizeof b);
    x = (b + (b >> 24)) & 0xFFFFFFu;
    Draw();
    std::uint64_t d = 0;
    std::memcpy(&d, &n, sizeof d);
    const auto h = static_cast<std::uint32_t>(d >> 32);
    x = (x & 0xFFu) | ((((h & 0xFFFFu) ^ (h >> 16)) & 0xFFFFu) << 8);
  }
  // A value in 1..255.
  unsigned char Value() { return static_cast<unsigned char>(std::floor(Draw() * 255.0 + 1.0)); }
};

// "*" + PIN in 13 characters, four digits per character: f runs 27 down to 15,
// odd positions have their halves swapped.
std::string ReferencePinRecord(const std::string& pin) {
  std::string text = "*" + pin;
  text.resize(13, ' ');
  std::string digits;
  for (int i = 1; i <= 13; ++i) {
    int c = static_cast<unsigned char>(text[i - 1]);
    if (i % 2 == 1) {
      c = (c % 16) * 16 + c / 16;
    }
    char group[5];
    std::snprintf(group, sizeof group, "%04d", c * (28 - i));
    digits += group;
  }
  return digits;
}

// The whole file for the given plain bytes; key_digits gives positions 53-72 and
// 125-128 of the key block (the PIN records take the rest).
std::string ReferenceFile(const std::string& plain, const std::string& pin1,
                          const std::string& pin2, std::string password,
                          const std::string& key_digits) {
  password.resize(16, ' ');
  std::int64_t password_seed = 0;
  for (int i = 0; i < 8; ++i) {
    password_seed = password_seed * 10 + static_cast<unsigned char>(password[i]);
  }
  std::string key = key_digits;
  key.replace(0, 52, ReferencePinRecord(pin1));
  key.replace(72, 52, ReferencePinRecord(pin2));
  double file_seed = 0;  // a seed that is no number is never used
  try {
    file_seed = std::stod(key_digits.substr(64, 8));
  } catch (const std::out_of_range&) {
  }

  ReferenceGenerator generator;
  std::string file = kMarkerText;
  generator.Restart(static_cast<double>(password_seed));
  for (const char c : key) {
    file += static_cast<char>(static_cast<unsigned char>(c) ^ generator.Value());
  }
  generator.Restart(file_seed);
  for (const char c : password) {
    file += static_cast<char>(static_cast<unsigned char>(c) ^ generator.Value());
  }
  unsigned char table[512];
  for (auto& entry : table) {
    entry = generator.Value();
  }
  std::int64_t s = 0;
  for (std::size_t k = 0; k < plain.size(); ++k) {
    const auto b = static_cast<unsigned char>(plain[k]);
    file += static_cast<char>(b ^ table[k % 512]);
    s = ~(s + b);
  }
  char digits[24];
  std::snprintf(digits, sizeof digits, "%09lld", static_cast<long long>(s < 0 ? -s : s));
  file += std::string(digits).substr(0, 9);
  file += kMarkerText;
  return file;
}

std::string Digits(int multiplier, int offset) {
  std::string digits;
  for (int i = 0; i < 128; ++i) {
    digits += static_cast<char>('1' + (i * multiplier + offset) % 9);
  }
  return digits;
}

std::string Plain(std::size_t size) {
  std::string bytes;
  for (std::size_t k = 0; k < size; ++k) {
    bytes += static_cast<char>((k * 131 + k / 7) % 256);
  }
  return bytes;
}

HushtoolRun RunValues(const std::string& verb, const std::string& password, const std::string& in,
                      const std::string& out, const std::string& pin1, const std::string& pin2,
                      const std::string& entered) {
  const std::string shared = "Tk7#pQ2x";
  auto run = ParseCommandLine(shared + "," + verb + "," + password + "," + in + "," + out + "," +
                                  pin1 + "," + pin2 + "," + entered,
                              shared);
  EXPECT_TRUE(run.has_value());
  return run.value_or(HushtoolRun{});
}

TEST(ReferenceFileTest, EncryptsAsTheLayoutSays) {
  struct Case {
    const char* name;
    std::string plain, pin1, pin2, password;
  };
  const Case cases[] = {
      // The table wraps twice and the 512-byte blocks of the file differ from it.
      {"several blocks, both PINs", Plain(1300), "87654321", "123456789012", "Tk7#pQ2x"},
      {"check value 0, no PINs, short password", "AA", "", "", "pw"},
      {"one byte, 16-character password", "\xFF", "555566667777", "", "t\xE9t\xE9 2026 notes!"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const std::string digits = Digits(5, 2);
    WriteFile(folder / "plain", c.plain);
    HushtoolRun run =
        RunValues("Encrypt", c.password, folder / "plain", folder / "enc", c.pin1, c.pin2, "");
    ASSERT_EQ(EncryptFile(run, [&] { return digits; }), Outcome::kEncrypted) << c.name;
    const std::string expected = ReferenceFile(c.plain, c.pin1, c.pin2, c.password, digits);
    ASSERT_EQ(expected.size(), c.plain.size() + 199) << c.name;
    EXPECT_EQ(ReadFile(folder / "enc"), expected) << c.name;
  }
}

TEST(ReferenceFileTest, DecryptsAFileWrittenElsewhere) {
  struct Case {
    const char* name;
    std::size_t size;
    std::string pin1, pin2, entered;
  };
  const Case cases[] = {
      {"entered instructor PIN, one block", 300, "", "", "24681357"},
      {"given department PIN, three blocks", 1100, "", "9988776655", ""},
      {"entered department PIN, exact table wrap", 1024, "11111111", "", "9988776655"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const std::string plain = Plain(c.size);
    WriteFile(folder / "enc",
              ReferenceFile(plain, "24681357", "9988776655", "Registr 8", Digits(7, 4)));
    const timespec times[2] = {{1700000000, 111111111}, {1650000000, 222222222}};
    ASSERT_EQ(utimensat(AT_FDCWD, (folder / "enc").c_str(), times, 0), 0);
    HushtoolRun run = RunValues("Decrypt", "Registr 8", folder / "enc", folder / "back", c.pin1,
                                c.pin2, c.entered);
    EXPECT_EQ(DecryptFile(run), Outcome::kDecrypted) << c.name;
    EXPECT_EQ(ReadFile(folder / "back"), plain) << c.name;
    struct stat info {};
    ASSERT_EQ(stat((folder / "back").c_str(), &info), 0);
    EXPECT_EQ(info.st_mtim.tv_sec, 1650000000) << c.name;
    EXPECT_EQ(info.st_mtim.tv_nsec, 222222222) << c.name;
  }
}

TEST(ReferenceFileTest, AFileSeedThatIsNoNumberStopsBeforeTheAccessCheck) {
  // Positions 65-72 overflow as a number: the run stops on the file seed, so no
  // refusal text is written even though no PIN matches.
  std::string digits = Digits(5, 2);
  digits.replace(64, 8, "1E999999");
  TempFolder folder;
  WriteFile(folder / "enc", ReferenceFile("marks", "24681357", "", "Tk7#pQ2x", digits));
  HushtoolRun run =
      RunValues("Decrypt", "Tk7#pQ2x", folder / "enc", folder / "out", "", "", "13572468");
  EXPECT_EQ(DecryptFile(run), Outcome::kWrongPassword);
  EXPECT_TRUE(Exists(folder / "out"));
  EXPECT_EQ(ReadFile(folder / "out"), "");
}

}  // namespace
}  // namespace hushtool
