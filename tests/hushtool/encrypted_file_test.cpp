/*
 * Exercises EncryptFile and DecryptFile end to end in temporary folders, building each run through
 * ParseCommandLine and encrypting with the fixed key digits so output bytes repeat. The tests pin
 * the exact layout against a golden file and check the 199-byte overhead at many sizes. They also
 * cover carrying over access and write times, which stored and entered PINs open a file, and what
 * each failure leaves on disk. kEnded and kFailed leave no output file, while kRefused,
 * kWrongPassword and kCheckFailed each leave one.
 */
#include "hushtool/encrypted_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "hushtool/command_line.h"
#include "hushtool/test_files.h"

namespace hushtool {
namespace {

using testing::Exists;
using testing::FixedKeyDigits;
using testing::Hex;
using testing::Pattern;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

constexpr const char* kShared = "Tk7#pQ2x";

// A line that fails to parse is recorded as a test failure and yields an empty run instead of
// throwing, so the calling test still reaches its own assertions.
HushtoolRun MakeRun(const std::string& verb, const std::string& password, const std::string& in,
                    const std::string& out, const std::string& pin1, const std::string& pin2,
                    const std::string& entered) {
  const auto run = ParseCommandLine(std::string(kShared) + "," + verb + "," + password + "," + in +
                                        "," + out + "," + pin1 + "," + pin2 + "," + entered,
                                    kShared);
  EXPECT_TRUE(run.has_value());
  return run.value_or(HushtoolRun{});
}

// The defaults store 11112222 as the instructor PIN and 33334444 as the department PIN under
// password ABCDEFGH, which the access tests rely on.
Outcome Encrypt(const std::string& in, const std::string& out, const std::string& pin1 = "11112222",
                const std::string& pin2 = "33334444", const std::string& password = "ABCDEFGH") {
  HushtoolRun run = MakeRun("Encrypt", password, in, out, pin1, pin2, "");
  return EncryptFile(run, FixedKeyDigits);
}

Outcome Decrypt(const std::string& in, const std::string& out, const std::string& pin1,
                const std::string& pin2, const std::string& entered,
                const std::string& password = "ABCDEFGH") {
  HushtoolRun run = MakeRun("Decrypt", password, in, out, pin1, pin2, entered);
  return DecryptFile(run);
}

struct Times {
  timespec access;
  timespec write;
};

void SetTimes(const std::string& path, const Times& times) {
  const timespec both[2] = {times.access, times.write};
  // Flag 0 makes utimensat follow symlinks; both timestamps are set to the nanosecond.
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), both, 0), 0);
}

Times GetTimes(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0);
  return {info.st_atim, info.st_mtim};
}

bool SameTimes(const Times& a, const Times& b) {
  return a.access.tv_sec == b.access.tv_sec && a.access.tv_nsec == b.access.tv_nsec &&
         a.write.tv_sec == b.write.tv_sec && a.write.tv_nsec == b.write.tv_nsec;
}

// Access and write times differ and carry nonzero nanoseconds, so swapped fields or times rounded
// to whole seconds would fail SameTimes.
const Times kOldTimes = {{1600000000, 123456789}, {1500000000, 987654321}};

// Worked out by hand from the layout for "Hi!", instructor PIN 12345678, no
// department PIN, password ABCDEFGH (seed 723456782) and key digits 1..9
// repeated (file seed 23456789); the check value is NOT(NOT(NOT 72 + 105) + 33) = -1.
constexpr const char* kGoldenHiHex =
    "4875736863726174657761726520456e637279707465642f4053bb0e3c8f5d476074f94cc19c3b5458d7f649f3"
    "4d4e0d144156efc700de912ab7b3ef49b7e7c486960580027924e947a061324535f28e942e1a9fae6f5f7f946b"
    "e0fa75bbf5c887518c8b0cc612b313a8210da78c87693367592f4534a10fa70f089f5e939187ebdd1276c7a940"
    "b8c854f88a3cb6890ce0b632dfad129ed38571869789b9b8edb1c12c4c001578bd11b1303030303030303031487573"
    "6863726174657761726520456e63727970746564";

TEST(EncryptedFileTest, WritesTheFormatByteForByte) {
  TempFolder folder;
  WriteFile(folder / "plain", "Hi!");
  ASSERT_EQ(Encrypt(folder / "plain", folder / "enc", "12345678", ""), Outcome::kEncrypted);
  // The whole file is compared at once, so any change in layout or arithmetic shows up here.
  EXPECT_EQ(ReadFile(folder / "enc"), Hex(kGoldenHiHex));
}

TEST(EncryptedFileTest, DataIndexCountsDataBytesAcrossBlocks) {
  // Data bytes (k * 7 + 3) mod 256, worked out from the layout like the case
  // above: entries past data byte 345 show whether the table index follows the
  // data or the 512-byte blocks of the file.
  std::string plain;
  for (int k = 0; k < 600; ++k) {
    plain += static_cast<char>((k * 7 + 3) % 256);
  }
  TempFolder folder;
  WriteFile(folder / "plain", plain);
  ASSERT_EQ(Encrypt(folder / "plain", folder / "enc", "12345678", ""), Outcome::kEncrypted);
  const std::string enc = ReadFile(folder / "enc");
  // 799 = 600 data bytes + 199 bytes of overhead; data byte k sits at offset 167 + k, and the nine
  // check digits start 32 bytes from the end.
  ASSERT_EQ(enc.size(), 799u);
  const std::pair<int, int> expected[] = {{0, 246},   {344, 213}, {345, 198}, {346, 232},
                                          {511, 249}, {512, 246}, {513, 114}, {599, 51}};
  for (const auto& [k, value] : expected) {
    EXPECT_EQ(static_cast<unsigned char>(enc[167 + k]), value) << "data byte " << k;
  }
  EXPECT_EQ(enc.substr(enc.size() - 32, 9), "000000460");
}

TEST(EncryptedFileTest, RoundTripsEverySize) {
  // Sizes sit around data byte 345 and the 512-byte block edges named in the test above, and end
  // with 1 MiB.
  for (const std::size_t size : {1u, 344u, 345u, 346u, 511u, 512u, 513u, 1025u, 1u << 20}) {
    TempFolder folder;
    const std::string plain = Pattern(size);
    WriteFile(folder / "plain", plain);
    SetTimes(folder / "plain", kOldTimes);
    ASSERT_EQ(Encrypt(folder / "plain", folder / "enc"), Outcome::kEncrypted) << size;
    ASSERT_EQ(Decrypt(folder / "enc", folder / "back", "", "", "11112222"), Outcome::kDecrypted)
        << size;
    EXPECT_TRUE(SameTimes(GetTimes(folder / "back"), kOldTimes)) << size;  // before reading it
    EXPECT_EQ(ReadFile(folder / "enc").size(), size + 199) << size;
    EXPECT_EQ(ReadFile(folder / "back"), plain) << size;
  }
}

TEST(EncryptedFileTest, TimesTravelWithNanoseconds) {
  TempFolder folder;
  WriteFile(folder / "plain", "grades");
  SetTimes(folder / "plain", kOldTimes);
  ASSERT_EQ(Encrypt(folder / "plain", folder / "enc"), Outcome::kEncrypted);
  EXPECT_TRUE(SameTimes(GetTimes(folder / "enc"), kOldTimes));
  ASSERT_EQ(Decrypt(folder / "enc", folder / "back", "", "", "33334444"), Outcome::kDecrypted);
  EXPECT_TRUE(SameTimes(GetTimes(folder / "back"), kOldTimes));
}

TEST(EncryptedFileTest, AccessNeedsAStoredPinOfTheSameSlot) {
  struct Case {
    const char* name;
    std::string pin1, pin2, entered;
    Outcome outcome;
  };
  // Only a stored PIN opens the file. An entered PIN may match either slot, but a PIN given in a
  // slot must match that same slot, and no blank is trimmed from an entered PIN.
  const Case cases[] = {
      {"entered instructor PIN", "", "", "11112222", Outcome::kDecrypted},
      {"entered department PIN", "", "", "33334444", Outcome::kDecrypted},
      {"given instructor PIN", "11112222", "", "", Outcome::kDecrypted},
      {"given department PIN", "", "33334444", "", Outcome::kDecrypted},
      {"instructor PIN given as department PIN", "", "11112222", "", Outcome::kRefused},
      {"department PIN given as instructor PIN", "33334444", "", "", Outcome::kRefused},
      {"no PIN at all", "", "", "", Outcome::kRefused},
      {"entered PIN with a blank", "", "", "11112222 ", Outcome::kRefused},
  };
  TempFolder folder;
  WriteFile(folder / "plain", "marks");
  ASSERT_EQ(Encrypt(folder / "plain", folder / "enc"), Outcome::kEncrypted);
  for (const auto& c : cases) {
    EXPECT_EQ(Decrypt(folder / "enc", folder / "out", c.pin1, c.pin2, c.entered), c.outcome)
        << c.name;
    // A refused run still writes an output, holding kRefusalText instead of the plain text.
    EXPECT_EQ(ReadFile(folder / "out"),
              c.outcome == Outcome::kRefused ? std::string(kRefusalText) : "marks")
        << c.name;
  }
  EXPECT_EQ(kRefusalText.size(), 71u);
}

TEST(EncryptedFileTest, AnEmptyStoredPinNeverGrantsAccess) {
  TempFolder folder;
  WriteFile(folder / "plain", "marks");
  ASSERT_EQ(Encrypt(folder / "plain", folder / "enc", "", "33334444"), Outcome::kEncrypted);
  // The instructor slot was stored empty, so entering nothing does not match it.
  EXPECT_EQ(Decrypt(folder / "enc", folder / "out", "", "", ""), Outcome::kRefused);
  EXPECT_EQ(Decrypt(folder / "enc", folder / "out", "", "33334444", ""), Outcome::kDecrypted);
}

TEST(EncryptedFileTest, WrongPasswordLeavesAnEmptyOutput) {
  TempFolder folder;
  WriteFile(folder / "plain", "marks");
  ASSERT_EQ(Encrypt(folder / "plain", folder / "enc"), Outcome::kEncrypted);
  EXPECT_EQ(Decrypt(folder / "enc", folder / "out", "", "", "11112222", "ABCDEFGI"),
            Outcome::kWrongPassword);
  // A wrong password leaves the output in place but empty, unlike the refusals further down, which
  // leave no file at all.
  EXPECT_TRUE(Exists(folder / "out"));
  EXPECT_EQ(ReadFile(folder / "out"), "");
}

TEST(EncryptedFileTest, AChangedDataByteFailsTheCheckButKeepsTheOutput) {
  TempFolder folder;
  WriteFile(folder / "plain", "marks of the class");
  SetTimes(folder / "plain", kOldTimes);
  ASSERT_EQ(Encrypt(folder / "plain", folder / "enc"), Outcome::kEncrypted);
  std::string enc = ReadFile(folder / "enc");
  // Flipping the low bit of encrypted data byte 2 flips the same bit of the plain byte, 'r' (0x72)
  // to 's' (0x73), which the check value then catches.
  enc[167 + 2] ^= 0x01;
  WriteFile(folder / "enc", enc);
  SetTimes(folder / "enc", kOldTimes);
  EXPECT_EQ(Decrypt(folder / "enc", folder / "out", "", "", "11112222"), Outcome::kCheckFailed);
  EXPECT_EQ(ReadFile(folder / "out"), "masks of the class");
  // On a failed check the old times are not put on the output.
  EXPECT_FALSE(SameTimes(GetTimes(folder / "out"), kOldTimes));
}

TEST(EncryptedFileTest, RefusedRunsLeaveNoFile) {
  TempFolder folder;
  WriteFile(folder / "empty", "");
  WriteFile(folder / "marked", "data hushCRATEWARE encrypted");
  // kMarker makes up the last 23 bytes, so the file is exactly 199 bytes, which is the overhead
  // alone with no data bytes.
  WriteFile(folder / "short", std::string(176, 'x') + std::string(kMarker));  // 199 bytes
  WriteFile(folder / "plain", "no marker here");
  EXPECT_EQ(Encrypt(folder / "empty", folder / "out"), Outcome::kEnded);
  EXPECT_EQ(Encrypt(folder / "marked", folder / "out"), Outcome::kEnded);
  EXPECT_EQ(Decrypt(folder / "short", folder / "out", "", "", "11112222"), Outcome::kEnded);
  EXPECT_EQ(Decrypt(folder / "plain", folder / "out", "", "", "11112222"), Outcome::kEnded);
  EXPECT_EQ(Encrypt(folder / "missing", folder / "out"), Outcome::kFailed);
  EXPECT_EQ(Encrypt(folder.path(), folder / "out"), Outcome::kFailed);  // a folder
  EXPECT_FALSE(Exists(folder / "out"));
  // Four files were written by the test and none by the tool, so no temporary was left behind.
  EXPECT_EQ(folder.Count(), 4u);
}

TEST(EncryptedFileTest, NeverWritesOverItsInput) {
  TempFolder folder;
  WriteFile(folder / "plain", "marks");
  // The hard link gives the input a second name, so the second Encrypt shows that an output naming
  // the same file under another name is refused too.
  ASSERT_EQ(link((folder / "plain").c_str(), (folder / "other name").c_str()), 0);
  EXPECT_EQ(Encrypt(folder / "plain", folder / "plain"), Outcome::kEnded);
  EXPECT_EQ(Encrypt(folder / "plain", folder / "other name"), Outcome::kEnded);
  EXPECT_EQ(ReadFile(folder / "plain"), "marks");
  EXPECT_EQ(folder.Count(), 2u);
}

TEST(EncryptedFileTest, ReplacesAnExistingOutputAndCleansUpAfterAnError) {
  TempFolder folder;
  WriteFile(folder / "plain", "marks");
  WriteFile(folder / "enc", "old content");
  ASSERT_EQ(Encrypt(folder / "plain", folder / "enc"), Outcome::kEncrypted);
  // 5 plain bytes + 199 shows the old 11-byte content was replaced, not appended to.
  EXPECT_EQ(ReadFile(folder / "enc").size(), 5u + 199u);

  // The output cannot take the name of a folder: the half-made file goes away.
  ASSERT_EQ(mkdir((folder / "taken").c_str(), 0700), 0);
  WriteFile(folder / "taken/inside", "x");
  EXPECT_EQ(Encrypt(folder / "plain", folder / "taken"), Outcome::kFailed);
  // Count 3 is plain, enc and taken, so the failed run left no temporary file.
  EXPECT_EQ(folder.Count(), 3u);
}

TEST(EncryptedFileTest, OutputIsPrivate) {
  TempFolder folder;
  WriteFile(folder / "plain", "marks");
  ASSERT_EQ(Encrypt(folder / "plain", folder / "enc"), Outcome::kEncrypted);
  struct stat info {};
  ASSERT_EQ(stat((folder / "enc").c_str(), &info), 0);
  // The mode bits must be exactly 0600: owner read and write, nothing for group or others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace hushtool
