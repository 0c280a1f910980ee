/*
 * Tests small model helpers against fakes and the real file system. MessageBox is checked through
 * a scripted UI, MyDate and MyTimeStamp through a clock that counts its readings, and ExtractPath
 * and RejectUncPath through tables of paths. CurrentDirectory and ChangeDefaultDir run in a
 * temporary folder that the fixture creates and removes, restoring the process's working folder
 * afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "common/clock.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/model/current_directory.h"
#include "velmar/model/extract_path.h"
#include "velmar/model/message_box.h"
#include "velmar/model/my_date.h"
#include "velmar/model/reject_unc_path.h"

namespace velmar {
namespace {

namespace fs = std::filesystem;

TEST(MessageBox, UsesTheProgramTitleAndReturnsTheAnswer) {
  ScriptedUi ui;
  ui.ExpectMessage("Save changes?", MsgStyle::kYesNoCancel + MsgStyle::kQuestion, "Velmar System",
                   MsgAnswer::kNo);
  // The numeric style argument is expected to reach the UI as the matching MsgStyle combination,
  // with the program's title and the scripted answer returned unchanged.
  EXPECT_EQ(MessageBox(ui, "Save changes?", 35), MsgAnswer::kNo);
}

// Counts its readings; each reading moves the time on by a second, so a procedure that read
// the clock part by part would also show mixed parts.
class CountingClock : public Clock {
 public:
  // A step of one second makes each reading differ from the last, so two readings inside one call
  // would show mixed fields.
  explicit CountingClock(FixedClock fixed) : fixed_(fixed) { fixed_.SetStep(1); }
  ClockReading Now() override {
    ++reads;
    return fixed_.Now();
  }
  int reads = 0;

 private:
  FixedClock fixed_;
};

TEST(MyDate, FormatsOneReadingOfTheClock) {
  const struct {
    int y, mo, d, h, mi, s;
    const char* date;
    const char* stamp;
  } cases[] = {
      {2009, 3, 5, 14, 7, 9, "2009/03/05", "2009_03_05_14_07_09"},
      {2026, 12, 31, 23, 59, 59, "2026/12/31", "2026_12_31_23_59_59"},
      {1000, 1, 1, 0, 0, 0, "1000/01/01", "1000_01_01_00_00_00"},
      {9999, 10, 10, 10, 10, 10, "9999/10/10", "9999_10_10_10_10_10"},
  };
  for (const auto& k : cases) {
    CountingClock clock(FixedClock(k.y, k.mo, k.d, k.h, k.mi, k.s));
    EXPECT_EQ(MyDate(clock), k.date);
    // MyDate and MyTimeStamp must each take exactly one reading of the clock.
    EXPECT_EQ(clock.reads, 1);
    CountingClock clock2(FixedClock(k.y, k.mo, k.d, k.h, k.mi, k.s));
    EXPECT_EQ(MyTimeStamp(clock2), k.stamp);
    EXPECT_EQ(clock2.reads, 1);
  }
}

TEST(ExtractPath, FolderPartUpToTheLastSlash) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"/work/math.vlm", "/work/"},
      {"/x.csv", "/"},
      {"/", "/"},
      {"/work/", "/work/"},
      {"  /work/a b/math.vlm  ", "/work/a b/"},
      {"//server/share/f.vlm", "//server/share/"},
      {"a/b", "a/"},
      {"math.vlm", ""},
      {"", ""},
      {"   ", ""},
      {"C:\\work\\math.vlm", ""},  // a backslash is a character of the name here
  };
  for (const auto& k : cases) {
    EXPECT_EQ(ExtractPath(k.in), k.out) << "\"" << k.in << "\"";
  }
}

TEST(RejectUncPath, RefusesAllButPlainAbsolutePaths) {
  const struct {
    const char* path;
    bool refused;
  } cases[] = {
      {"/home/ann/math.vlm", false},
      {"/", false},
      {"/a:b/c.vlm", false},
      {"//server/share/f.vlm", true},
      {"///x.vlm", true},
      {"math.vlm", true},
      {"work/math.vlm", true},
      {"./math.vlm", true},
      {"", true},
      {"smb://server/share/f.vlm", true},
      {"file:///home/ann/f.vlm", true},
      {"C:\\work\\math.vlm", true},
      {" /home/ann/math.vlm", true},
  };
  for (const auto& k : cases) {
    ScriptedUi ui;
    if (k.refused) {
      // Each refusal shows this message with an OK button; cases that are accepted script no
      // message.
      ui.ExpectMessage(
          "Use Drive Letter Mapping instead of UNC Network Path File Specifications\r\n"
          "\t\tRequest Not Completed",
          MsgStyle::kOk, kApplicationTitle, MsgAnswer::kOk);
    }
    EXPECT_EQ(RejectUncPath(ui, k.path), k.refused) << "\"" << k.path << "\"";
  }
}

class CurrentFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = fs::current_path();
    char tmpl[] = "/tmp/velmar-cwd-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    // The folder is made canonical so it matches what CurrentDirectory reports when /tmp is
    // reached through a link.
    dir_ = fs::canonical(tmpl);
    fs::create_directories(dir_ / "sub");
  }
  void TearDown() override {
    // The working folder is restored before the temporary folder is removed, so the process is
    // never left in a deleted folder.
    fs::current_path(saved_);
    fs::remove_all(dir_);
  }
  fs::path saved_;
  fs::path dir_;
};

TEST_F(CurrentFolder, EndsInOneSlash) {
  fs::current_path("/");
  // The root gives "/" rather than "//": the result always ends in exactly one slash.
  EXPECT_EQ(CurrentDirectory(), "/");
  fs::current_path(dir_);
  EXPECT_EQ(CurrentDirectory(), dir_.string() + "/");
}

TEST_F(CurrentFolder, ChangeDefaultDirGoesToTheFilesFolder) {
  const std::string base = dir_.string() + "/";
  const struct {
    std::string path;
    std::string after;
  } cases[] = {
      {base + "sub/math.vlm", base + "sub/"},
      {base + "math.vlm", base},
      {base + "sub/", base + "sub/"},
      {"/x.csv", "/"},
      {"math.vlm", base},            // no folder: unchanged
      {"sub/f.vlm", base + "sub/"},  // relative to the current folder
  };
  for (const auto& k : cases) {
    // Each case starts from the temporary folder, so relative paths and the unchanged case resolve
    // against it.
    fs::current_path(dir_);
    ChangeDefaultDir(k.path);
    EXPECT_EQ(CurrentDirectory(), k.after) << k.path;
  }
}

TEST_F(CurrentFolder, ChangeDefaultDirPassesTheFailureOn) {
  fs::current_path(dir_);
  // A folder that does not exist makes ChangeDefaultDir throw the file-system error and leaves the
  // working folder where it was.
  EXPECT_THROW(ChangeDefaultDir(dir_.string() + "/absent/math.vlm"), fs::filesystem_error);
  EXPECT_EQ(CurrentDirectory(), dir_.string() + "/");
}

}  // namespace
}  // namespace velmar
