/*
 * Tests SiteConfig in three ways: parsing text held in memory, choosing the file from the variable
 * named by kSiteConfigEnv with a fixed default path, and loading files that are missing, special
 * or too large. The fixture makes a private folder under /tmp and saves the variable's old value,
 * so TearDown can restore it or unset it and then remove the folder. LoadWithoutWaiting runs each
 * load on a thread of its own. A load that blocks on a FIFO then fails the test instead of hanging
 * it.
 */
#include "common/site_config.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>

#include "support/wait_until.h"

namespace velmar {
namespace {

namespace fs = std::filesystem;

TEST(SiteConfig, ReadsOnlyTheSiteSection) {
  // The input mixes CRLF, LF and lone CR line ends. It also has a key before any section, an
  // [other] section and a [Site] section with different case, so each expected value below checks
  // one rule of the parser.
  SiteConfig c = SiteConfig::Parse(
      "DefaultMailFrom=outside@x\r\n"
      "; a comment\n"
      "[other]\n"
      "DefaultSmtpServer=wrong\n"
      "[site]\r\n"
      "  DefaultMailFrom = noreply@school.example  \r\n"
      "# another comment\n"
      "\n"
      "AuthServerHost=0858083635891234\r"
      "Empty=\n"
      "NoEquals\n"
      "=novalue\n"
      "Url=http://a/b?c=d;e#f\n"
      "Twice=1\n"
      "Twice=2\n"
      "[Site]\n"
      "GradeUploadHost=wrong\n");
  // Each row gives a key and what Get must return for it. Because the table marks absence with
  // nullptr, a key that is present with an empty value is told apart from a missing key.
  const struct {
    const char* key;
    const char* expected;  // nullptr: absent
  } cases[] = {
      {"DefaultMailFrom", "noreply@school.example"},
      {"DefaultSmtpServer", nullptr},
      {"AuthServerHost", "0858083635891234"},  // a lone CR ends the line
      {"Empty", ""},
      {"NoEquals", nullptr},
      {"Url", "http://a/b?c=d;e#f"},  // no comments after a value
      {"Twice", "2"},
      {"GradeUploadHost", nullptr},  // section names compare exactly
      {"defaultmailfrom", nullptr},  // keys compare exactly
  };
  // Get returns an optional. "Empty=" must give a present empty string, while "NoEquals" and
  // "=novalue" must give nothing for their keys.
  for (const auto& k : cases) {
    auto v = c.Get(k.key);
    if (k.expected == nullptr) {
      EXPECT_FALSE(v.has_value()) << k.key;
    } else {
      ASSERT_TRUE(v.has_value()) << k.key;
      EXPECT_EQ(*v, k.expected) << k.key;
    }
  }
  EXPECT_EQ(c.Value("Missing", "fallback"), "fallback");
  EXPECT_EQ(c.Value("Empty", "fallback"), "");
}

class SiteConfigFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place and creates the folder. The ASSERT in SetUp stops the
    // test if the folder cannot be made.
    char tmpl[] = "/tmp/velmar-site-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    // saved_ stays empty when the variable was unset. TearDown then unsets it again instead of
    // writing an empty value.
    const char* old = std::getenv(kSiteConfigEnv);
    if (old != nullptr) {
      saved_ = old;
    }
  }
  void TearDown() override {
    if (saved_) {
      setenv(kSiteConfigEnv, saved_->c_str(), 1);
    } else {
      unsetenv(kSiteConfigEnv);
    }
    fs::remove_all(dir_);
  }
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = (dir_ / name).string();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is handed back.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  fs::path dir_;
  std::optional<std::string> saved_;
};

TEST_F(SiteConfigFile, EnvironmentNamesTheFile) {
  std::string path = Write("site.conf", "[site]\nDefaultSmtpServer=smtp.school.example\n");
  setenv(kSiteConfigEnv, path.c_str(), 1);
  EXPECT_EQ(SiteConfig::DefaultPath(), path);
  EXPECT_EQ(SiteConfig::Load().Value("DefaultSmtpServer"), "smtp.school.example");

  // An empty value is treated like an unset variable: both must give the built-in default path.
  setenv(kSiteConfigEnv, "", 1);
  EXPECT_EQ(SiteConfig::DefaultPath(), "/etc/velmar/site.conf");
  unsetenv(kSiteConfigEnv);
  EXPECT_EQ(SiteConfig::DefaultPath(), "/etc/velmar/site.conf");
}

TEST_F(SiteConfigFile, MissingFileGivesNoValues) {
  setenv(kSiteConfigEnv, (dir_ / "absent.conf").c_str(), 1);
  SiteConfig c = SiteConfig::Load();
  EXPECT_TRUE(c.Empty());
  EXPECT_FALSE(c.Get("DefaultMailFrom").has_value());
  // A folder path must load as an empty configuration rather than throw.
  EXPECT_TRUE(SiteConfig::LoadFile(dir_.string()).Empty());  // a folder is no file
  // A missing file leaves Refusal empty; refusals are kept for files that exist but cannot be
  // used.
  EXPECT_EQ(c.Refusal(), "");
}

// LoadFile on a thread of its own; a reader that waits on a FIFO is let go with a failure.
SiteConfig LoadWithoutWaiting(const std::string& path) {
  // launch::async forces a separate thread, so the wait below can put a time limit on a load that
  // blocks.
  auto load = std::async(std::launch::async, [path] { return SiteConfig::LoadFile(path); });
  // On a timeout, opening and then closing the FIFO's write end lets a reader that is blocked
  // opening it go on and see end of file. Without this, load.get() would wait forever.
  if (load.wait_for(testing::kPatience) != std::future_status::ready) {
    ADD_FAILURE() << path << " was waited on";
    ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
  }
  return load.get();
}

TEST_F(SiteConfigFile, RefusesWhatIsNoRegularFileOrTooLarge) {
  const std::string line = "[site]\nDefaultMailFrom=noreply@school.example\n";
  // Comment lines up to a total size.
  const auto padded = [&line](std::size_t size) {
    std::string text = line;
    while (text.size() < size) {
      text += "; " + std::string(std::min<std::size_t>(size - text.size(), 1000), '-') + "\n";
    }
    text.resize(size);
    text.back() = '\n';
    return text;
  };
  const struct {
    const char* name;
    // Takes the path inside the folder and returns the path to load, which may lie elsewhere, as
    // /dev/zero does.
    std::function<std::string(const std::string&)> make;  // from the name in the folder
    const char* refusal;                                  // "": read
  } cases[] = {
      {"fifo",
       [](const std::string& p) {
         EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
         return p;
       },
       "not a regular file"},
      {"zero", [](const std::string&) { return std::string("/dev/zero"); }, "not a regular file"},
      {"link to zero",
       [](const std::string& p) {
         fs::create_symlink("/dev/zero", p);
         return p;
       },
       "not a regular file"},
      {"folder",
       [](const std::string& p) {
         fs::create_directory(p);
         return p;
       },
       "not a regular file"},
      {"one byte too many",
       [&](const std::string& p) {
         // One byte over 1024 * 1024 must be refused. The next case, at exactly 1 MiB, must be
         // read, so the limit includes the boundary.
         std::ofstream(p, std::ios::binary) << padded(1024 * 1024 + 1);
         return p;
       },
       "larger than 1 MiB"},
      {"1 MiB",
       [&](const std::string& p) {
         std::ofstream(p, std::ios::binary) << padded(1024 * 1024);
         return p;
       },
       ""},
      {"link to a file",
       [&](const std::string& p) {
         // A link to a regular file is read, while the link to /dev/zero is refused, so the check
         // applies to the link's target.
         std::ofstream(p + ".real", std::ios::binary) << line;
         fs::create_symlink(p + ".real", p);
         return p;
       },
       ""},
  };
  for (const auto& c : cases) {
    const std::string path = c.make((dir_ / c.name).string());
    const SiteConfig config = LoadWithoutWaiting(path);
    EXPECT_EQ(config.Refusal(), c.refusal) << c.name;
    if (*c.refusal == '\0') {
      EXPECT_EQ(config.Value("DefaultMailFrom"), "noreply@school.example") << c.name;
      EXPECT_EQ(config.RefusedPath(), "") << c.name;
    } else {
      EXPECT_TRUE(config.Empty()) << c.name;
      // The refused path is the one given to LoadFile, which for the link cases is the link itself
      // and not its target.
      EXPECT_EQ(config.RefusedPath(), path) << c.name;
    }
  }
  // A missing file is no refusal: the built-in values apply without a word.
  EXPECT_EQ(SiteConfig::LoadFile((dir_ / "absent").string()).Refusal(), "");
}

}  // namespace
}  // namespace velmar
