/*
 * Checks the platform helpers that find files and folders: ProgramFileFrom's search order,
 * ProgramFolder, and PrivateTempFolder's permission and link checks. It also checks that the
 * example site configuration gives every setting a value. TempTree gives each test a fresh folder
 * under /tmp and removes it afterwards, ignoring removal errors.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "common/scrambler.h"
#include "common/site_config.h"
#include "platform/private_temp.h"
#include "platform/program_files.h"

namespace velmar {
namespace {

namespace fs = std::filesystem;

class TempTree : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velmar-files-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Creates a one-byte file, making its parent folders first.
  void Touch(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "x";
  }
  std::string dir_;
};

// A file beside the program wins over one under share/velmar next to bin. When neither exists, the
// path beside the program is still returned.
TEST_F(TempTree, ShippedFilesBesideTheProgramThenInstalled) {
  const std::string bin = dir_ + "/bin/";
  fs::create_directories(bin);
  // Neither: the path beside the program.
  EXPECT_EQ(ProgramFileFrom(bin, "vlmhelp.html"), bin + "vlmhelp.html");
  Touch(dir_ + "/share/velmar/vlmhelp.html");
  EXPECT_EQ(ProgramFileFrom(bin, "vlmhelp.html"), dir_ + "/share/velmar/vlmhelp.html");
  Touch(bin + "vlmhelp.html");
  EXPECT_EQ(ProgramFileFrom(bin, "vlmhelp.html"), bin + "vlmhelp.html");
}

// Passes only when the test binary is named test_window; the folder is expected to end in '/'.
TEST(ProgramFolder, IsTheRunningExecutablesFolder) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(fs::exists(folder + "test_window"));
}

// PrivateTempFolder builds its path under XDG_RUNTIME_DIR, so the test points that at the temp
// tree and restores or unsets it at the end.
TEST_F(TempTree, PrivateTempFolderIsCreatedForTheUserOnly) {
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string savedValue = saved ? saved : "";
  ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);

  const std::string folder = PrivateTempFolder();
  EXPECT_EQ(folder, dir_ + "/velmar/");
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  // Only the owner may read, write and enter it.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(PrivateTempFolder(), folder);  // a second call finds it

  // A folder open to others, or a link planted in its place, is refused.
  ::chmod(folder.c_str(), 0755);
  EXPECT_THROW(PrivateTempFolder(), std::runtime_error);
  fs::remove(dir_ + "/velmar");
  fs::create_directory(dir_ + "/elsewhere");
  fs::create_directory_symlink(dir_ + "/elsewhere", dir_ + "/velmar");
  EXPECT_THROW(PrivateTempFolder(), std::runtime_error);

  if (saved) {
    ::setenv("XDG_RUNTIME_DIR", savedValue.c_str(), 1);
  } else {
    ::unsetenv("XDG_RUNTIME_DIR");
  }
}

// Reads examples/site.conf from the source tree; each listed key must have a non-empty value.
TEST(ExampleSiteConfiguration, NamesEverySetting) {
  const SiteConfig site = SiteConfig::LoadFile(VELMAR_SOURCE_DIR "/examples/site.conf");
  for (const char* key :
       {"DefaultMailFrom", "DefaultSmtpServer", "AuthServerHost", "AuthServerPort",
        "AuthServerHostKey", "CampusAddressPrefix", "DirectoryHost", "DirectoryBaseDn",
        "InstitutionMailDomain", "GradeSubmitRecipient", "GradeUploadHost", "SharedToolValue",
        "HelpViewer"}) {
    EXPECT_FALSE(site.Value(key).empty()) << key;
  }
  // The scrambled values turn back into what their comments say.
  EXPECT_EQ(Encrypt("D", site.Value("AuthServerHost")), "auth.example.test");
  // Some values are stored scrambled, and Encrypt with "D" returns the text checked here.
  EXPECT_EQ(Encrypt("D", site.Value("SharedToolValue")), "CHANGEME");
  EXPECT_EQ(Encrypt("D", site.Value("SharedToolValue")).size(), 8u);
  EXPECT_EQ(site.Value("DirectoryBaseDn"), "dc=example,dc=test");
}

}  // namespace
}  // namespace velmar
