#include "common/site_config.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace velmar {
namespace {

namespace fs = std::filesystem;

TEST(SiteConfig, ReadsOnlyTheSiteSection) {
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
    char tmpl[] = "/tmp/velmar-site-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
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
  EXPECT_TRUE(SiteConfig::LoadFile(dir_.string()).Empty());  // a folder is no file
}

}  // namespace
}  // namespace velmar
