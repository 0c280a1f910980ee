/*
 * Covers the hushtool front end at three levels. The first is the helpers it uses: SharedToolValue
 * reading the scrambled value from the [site] section, SecureKeyDigits and ArgumentText. The
 * second is HushtoolMain, given command text and a shared value. The third is the built
 * executable, run in a forked child with VELMAR_SITE_CONFIG pointing at a site.conf in the test
 * folder. The program tests check exit status, everything printed to standard output and error,
 * which files remain, and how the decrypted temporary copy is handled when the process is
 * signalled while held.
 */
#include "hushtool/hushtool.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/scrambler.h"
#include "common/site_config.h"
#include "hushtool/shared_tool_value.h"
#include "hushtool/test_files.h"
#include "support/hold_at_fsync.h"

namespace hushtool {
namespace {

using testing::Exists;
using testing::FixedKeyDigits;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

constexpr const char* kShared = "Tk7#pQ2x";

// Writes a one-key [site] section whose value is scrambled by velmar::Encrypt, the form
// SharedToolValue reads.
std::string Config(const std::string& plain) {
  return "[site]\nSharedToolValue=" + velmar::Encrypt("E", plain) + "\n";
}

TEST(SharedToolValueTest, IsTheUnscrambledEightCharacters) {
  struct Case {
    const char* name;
    std::string config;
    std::optional<std::string> value;
  };
  // A value comes back only when it sits in [site], is stored scrambled, and unscrambles to
  // exactly eight characters.
  const Case cases[] = {
      {"eight characters", Config(kShared), kShared},
      {"missing", "[site]\nOther=1\n", std::nullopt},
      {"in another section", "[other]\nSharedToolValue=" + velmar::Encrypt("E", kShared) + "\n",
       std::nullopt},
      {"seven characters", Config("Tk7#pQ2"), std::nullopt},
      {"nine characters", Config("Tk7#pQ2xy"), std::nullopt},
      {"empty", "[site]\nSharedToolValue=\n", std::nullopt},
      {"not scrambled", "[site]\nSharedToolValue=Tk7#pQ2x\n", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SharedToolValue(velmar::SiteConfig::Parse(c.config)), c.value) << c.name;
  }
}

TEST(KeyDigitsTest, SecureDigitsAreOneToNine) {
  std::string all;
  for (int i = 0; i < 20; ++i) {
    const std::string digits = SecureKeyDigits();
    // Twenty calls give 2560 digits to check both range and coverage.
    ASSERT_EQ(digits.size(), 128u);
    all += digits;
  }
  EXPECT_EQ(all.find_first_not_of("123456789"), std::string::npos);
  for (const char d : std::string("123456789")) {
    EXPECT_NE(all.find(d), std::string::npos) << d;  // 2560 draws miss a digit almost never
  }
}

std::string Line(const std::string& verb, const std::string& in, const std::string& out,
                 const std::string& handshake = kShared) {
  // Password secret, instructor PIN 11112222, empty department and entered PINs; the handshake
  // defaults to the shared value.
  return handshake + "," + verb + ",secret," + in + "," + out + ",11112222,,";
}

TEST(HushtoolMainTest, DispatchesOnlyExactVerbs) {
  TempFolder folder;
  WriteFile(folder / "plain", "marks");
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> shared;
    Outcome outcome;
  };
  // Each of these must stop before any output is written. An empty handshake does not pass even
  // against an empty shared value, and only a missing input reaches kFailed.
  const Case cases[] = {
      {"lower-case verb", Line("encrypt", folder / "plain", folder / "out"), kShared,
       Outcome::kEnded},
      {"verb with a blank", Line("Encrypt ", folder / "plain", folder / "out"), kShared,
       Outcome::kEnded},
      {"other verb", Line("Copy", folder / "plain", folder / "out"), kShared, Outcome::kEnded},
      {"no shared value configured", Line("Encrypt", folder / "plain", folder / "out"),
       std::nullopt, Outcome::kEnded},
      {"empty handshake with no shared value",
       Line("Encrypt", folder / "plain", folder / "out", ""), std::string(), Outcome::kEnded},
      {"input equal to output", Line("Encrypt", folder / "plain", folder / "plain"), kShared,
       Outcome::kEnded},
      {"missing input", Line("Encrypt", folder / "none", folder / "out"), kShared,
       Outcome::kFailed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HushtoolMain(c.text, c.shared, FixedKeyDigits), c.outcome) << c.name;
    EXPECT_FALSE(Exists(folder / "out")) << c.name;
  }
  EXPECT_EQ(ReadFile(folder / "plain"), "marks");
  // Only plain remains, so no refused case left a temporary.
  EXPECT_EQ(folder.Count(), 1u);

  ASSERT_EQ(
      HushtoolMain(Line("Encrypt", folder / "plain", folder / "enc"), kShared, FixedKeyDigits),
      Outcome::kEncrypted);
  // Decrypt passes because the 11112222 given in the instructor field matches the stored
  // instructor PIN.
  ASSERT_EQ(HushtoolMain(Line("Decrypt", folder / "enc", folder / "back"), kShared, FixedKeyDigits),
            Outcome::kDecrypted);
  EXPECT_EQ(ReadFile(folder / "back"), "marks");
}

std::optional<std::string> ArgumentFrom(const std::vector<const char*>& argv,
                                        const std::string& input) {
  // A temporary stdio file is passed where standard input would go, rewound so ArgumentText reads
  // it from the start.
  std::FILE* file = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), file);
  std::rewind(file);
  auto text = ArgumentText(static_cast<int>(argv.size()), argv.data(), file);
  std::fclose(file);
  return text;
}

TEST(HushtoolMainTest, ArgumentTextComesFromTheArgumentOrStandardInput) {
  // A single argument is used as is and the input is not read. Without one, standard input is read
  // and exactly one trailing newline or CRLF is removed, so a second newline and blanks stay. More
  // than one argument, or 70000 characters of input, yields nothing.
  EXPECT_EQ(ArgumentFrom({"hushtool", "a,b,"}, "ignored"), "a,b,");
  EXPECT_EQ(ArgumentFrom({"hushtool"}, "a,b,"), "a,b,");
  EXPECT_EQ(ArgumentFrom({"hushtool"}, "a,b,\n"), "a,b,");
  EXPECT_EQ(ArgumentFrom({"hushtool"}, "a,b,\r\n"), "a,b,");
  EXPECT_EQ(ArgumentFrom({"hushtool"}, "a,b, \n\n"), "a,b, \n");
  EXPECT_EQ(ArgumentFrom({"hushtool"}, ""), "");
  EXPECT_EQ(ArgumentFrom({"hushtool", "a,b", "c"}, ""), std::nullopt);
  EXPECT_EQ(ArgumentFrom({"hushtool"}, std::string(70000, 'x')), std::nullopt);
}

// Runs the real program with the site configuration of the folder; returns its
// exit status and what it printed.
struct ProcessResult {
  int status = -1;
  std::string printed;
};

ProcessResult RunHushtool(const TempFolder& folder, const std::vector<std::string>& args,
                          const std::string& input) {
  const std::string input_path = folder / "stdin";
  const std::string printed_path = folder / "printed";
  WriteFile(input_path, input);
  const pid_t pid = fork();
  // In the child, standard input comes from the stdin file, and standard output and standard error
  // both go to printed, so printed holds every message; 127 marks a failed execv.
  if (pid == 0) {
    const int in = open(input_path.c_str(), O_RDONLY);
    const int out = open(printed_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    setenv("VELMAR_SITE_CONFIG", (folder / "site.conf").c_str(), 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(HUSHTOOL_EXE));
    for (const auto& a : args) {
      argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    execv(HUSHTOOL_EXE, argv.data());
    _exit(127);
  }
  ProcessResult result;
  int status = 0;
  waitpid(pid, &status, 0);
  // -1 stands for a child ended by a signal; both files are removed afterward so they do not stay
  // in the test folder.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.printed = ReadFile(printed_path);
  unlink(input_path.c_str());
  unlink(printed_path.c_str());
  return result;
}

TEST(HushtoolProgramTest, EncryptsThroughTheArgumentAndDecryptsThroughStandardInput) {
  TempFolder folder;
  WriteFile(folder / "site.conf", Config(kShared));
  WriteFile(folder / "plain", "grades, with a comma");
  const auto encrypted =
      RunHushtool(folder, {Line("Encrypt", folder / "plain", folder / "enc")}, "");
  EXPECT_EQ(encrypted.status, 0);
  EXPECT_EQ(encrypted.printed, "");
  // The input holds a comma, which only matters on the command line; 20 bytes + 199 bytes of
  // overhead.
  EXPECT_EQ(ReadFile(folder / "enc").size(), 20u + 199u);

  const auto decrypted =
      RunHushtool(folder, {}, Line("Decrypt", folder / "enc", folder / "back") + "\n");
  EXPECT_EQ(decrypted.status, 0);
  EXPECT_EQ(decrypted.printed, "");
  EXPECT_EQ(ReadFile(folder / "back"), "grades, with a comma");
}

TEST(HushtoolProgramTest, RefusesEveryRunWithoutTheSharedValue) {
  TempFolder folder;
  WriteFile(folder / "plain", "marks");
  // An empty file, a [site] section with no value, and a value that is not eight characters each
  // leave no shared value, and even an empty handshake is refused then.
  for (const std::string& config : std::vector<std::string>{"", "[site]\n", Config("short")}) {
    WriteFile(folder / "site.conf", config);
    const auto result =
        RunHushtool(folder, {Line("Encrypt", folder / "plain", folder / "enc", "")}, "");
    EXPECT_NE(result.status, 0);
    EXPECT_EQ(result.printed, "");
    EXPECT_FALSE(Exists(folder / "enc"));
  }
}

TEST(HushtoolProgramTest, RefusesASiteConfigurationThatIsNoRegularFileOrTooLarge) {
  TempFolder folder;
  WriteFile(folder / "plain", "marks");
  const std::string site = folder / "site.conf";
  // The shared value is in the oversized file too: it is refused unread all the same.
  std::string oversized = Config(kShared);
  oversized += "; " + std::string(1024 * 1024, '-') + "\n";
  const struct {
    const char* name;
    std::function<void()> make;
    const char* why;
  } cases[] = {
      {"fifo", [&] { ASSERT_EQ(mkfifo(site.c_str(), 0600), 0); }, "not a regular file"},
      {"/dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", site); },
       "not a regular file"},
      {"oversized", [&] { WriteFile(site, oversized); }, "larger than 1 MiB"},
  };
  for (const auto& c : cases) {
    // The old site.conf is removed first because mkfifo and create_symlink fail on an existing
    // name.
    std::filesystem::remove(site);
    c.make();
    const auto result =
        RunHushtool(folder, {Line("Encrypt", folder / "plain", folder / "enc")}, "");
    // Each case must exit 1 with one line naming the file and the reason; for the fifo, a read
    // with no writer would block, so the check has to come before any read.
    EXPECT_EQ(result.status, 1) << c.name;
    EXPECT_EQ(result.printed,
              "hushtool: the site configuration " + site + " is " + c.why + "; it was not read\n")
        << c.name;
    EXPECT_FALSE(Exists(folder / "enc")) << c.name;
  }
}

// The names in folder that hushtool's temporaries have.
std::vector<std::string> Temporaries(const TempFolder& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    // rfind from position 0 is a prefix test, so only names starting with .hushtool. count.
    if (name.rfind(".hushtool.", 0) == 0) {
      found.push_back(entry.path().string());
    }
  }
  return found;
}

// Whether another process holds the file locked.
bool HeldLocked(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // A non-blocking exclusive flock fails with EWOULDBLOCK only when another open file holds the
  // lock. A missing file or any other error reads as not held, and a lock taken here is dropped by
  // close.
  const bool held = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (fd >= 0) {
    close(fd);
  }
  return held;
}

// hushtool held with the whole decrypted copy under its temporary name, then stopped: SIGTERM,
// SIGINT and SIGHUP remove the copy and end it by that signal; after SIGKILL the copy stays,
// no longer locked, for the caller to remove.
TEST(HushtoolProgramTest, ATerminationSignalRemovesTheDecryptedCopyAndAKillLeavesItUnlocked) {
  TempFolder folder;
  WriteFile(folder / "site.conf", Config(kShared));
  WriteFile(folder / "plain", "\"09\",\"A\",\"301000003\",\"091\"\r\n");
  ASSERT_EQ(RunHushtool(folder, {Line("Encrypt", folder / "plain", folder / "enc")}, "").status, 0);
  const velmar::testing::HoldAtFsync hold(folder / "at-fsync");
  struct Case {
    int signal;
    bool removed;
  };
  for (const Case c :
       {Case{SIGTERM, true}, Case{SIGINT, true}, Case{SIGHUP, true}, Case{SIGKILL, false}}) {
    SCOPED_TRACE(strsignal(c.signal));
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("VELMAR_SITE_CONFIG", (folder / "site.conf").c_str(), 1);
      const std::string line = Line("Decrypt", folder / "enc", folder / "back");
      execl(HUSHTOOL_EXE, HUSHTOOL_EXE, line.c_str(), nullptr);
      _exit(127);
    }
    // Once the child is held, exactly one temporary must exist, holding the whole plain text and
    // locked by the child.
    ASSERT_TRUE(hold.WaitReached());
    const std::vector<std::string> held = Temporaries(folder);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(ReadFile(held[0]), "\"09\",\"A\",\"301000003\",\"091\"\r\n");
    EXPECT_TRUE(HeldLocked(held[0]));
    ASSERT_EQ(kill(pid, c.signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The child must end by the very signal sent rather than exit with a status.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
    EXPECT_EQ(Exists(held[0]), !c.removed);
    // The lock goes away when the process dies, so even after SIGKILL the leftover copy is
    // unlocked.
    EXPECT_FALSE(HeldLocked(held[0]));
    EXPECT_FALSE(Exists(folder / "back"));
    // The copy is unlinked in every case, which is harmless when the tool already removed it, and
    // hold is reset so the next child is held again with exactly one temporary present.
    unlink(held[0].c_str());
    hold.Reset();
  }
}

}  // namespace
}  // namespace hushtool
