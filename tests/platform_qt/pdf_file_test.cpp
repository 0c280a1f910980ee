// How the "PDF File" printer puts its document on disk: whole or not at all, and under the
// name itself, whatever is planted there.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "common/scope_exit.h"
#include "qt/page_surface.h"
#include "qt_test_app.h"
#include "support/small_file_system.h"
#include "support/temp_folder.h"

namespace velmar {
namespace {

namespace fs = std::filesystem;

class PdfFileTest : public ::testing::Test {
 protected:
  void SetUp() override { TestApp(); }

  // Prints a document of `lines` numbered lines to "PDF File" at path.
  static void PrintTo(const std::string& path, int lines) {
    QtPageSurface page(kPdfPrinterName, [&] { return path; });
    page.SetFontName("Courier New");
    page.SetFontSize(10);
    for (int i = 1; i <= lines; ++i) {
      page.Print({"Line " + std::to_string(i)});
    }
    page.EndDoc();
  }

  static bool IsPdf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           testing::ReadBytes(path).starts_with("%PDF-");
  }

  testing::TempFolder folder{"vlmpdf"};
};

// A link at the PDF's name, to a file or to nothing, is replaced by the PDF; what it leads to
// is neither written nor made.
TEST_F(PdfFileTest, ALinkAtTheNameIsReplacedNeverWrittenThrough) {
  fs::create_directory(folder.File("elsewhere"));
  struct Case {
    const char* what;
    std::string target;
  } cases[] = {{"a link to a file", folder.File("victim.txt")},
               {"a dangling link", folder.File("elsewhere/made.pdf")}};
  testing::WriteBytes(folder.File("victim.txt"), "the user's notes\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.File("velmar_20261217203000.pdf");
    fs::remove(path);
    fs::create_symlink(c.target, path);
    PrintTo(path, 3);
    EXPECT_TRUE(IsPdf(path));
    EXPECT_EQ(testing::ReadBytes(folder.File("victim.txt")), "the user's notes\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.File("elsewhere/made.pdf"))));
  }
}

// Under umask 022 a new PDF (a report holds marks) is its owner's alone; a replaced one keeps
// its mode.
TEST_F(PdfFileTest, ANewPdfIsPrivateAndAReplacedOneKeepsItsMode) {
  testing::WriteBytes(folder.File("shared.pdf"), "%PDF-1.4 the old report\n");
  ASSERT_EQ(::chmod(folder.File("shared.pdf").c_str(), 0644), 0);
  const mode_t mask = ::umask(022);
  ScopeExit restore([mask] { ::umask(mask); });
  for (const auto& [name, mode] : {std::pair{"new.pdf", 0600u}, std::pair{"shared.pdf", 0644u}}) {
    SCOPED_TRACE(name);
    PrintTo(folder.File(name), 3);
    struct stat st {};
    ASSERT_EQ(::stat(folder.File(name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
    EXPECT_TRUE(IsPdf(folder.File(name)));
  }
}

// On a full disk a small document and a larger one both fail, and the old PDF stays whole with
// nothing left beside it.
TEST_F(PdfFileTest, AFullDiskFailsAndKeepsTheOldPdf) {
  const std::string where = folder.File("full");
  testing::SmallFileSystem disk(where);
  if (!disk.Mounted()) {
    GTEST_SKIP() << "cannot mount a small file system here (" << disk.Why()
                 << "); the test needs root";
  }
  const std::string path = where + "/old.pdf";
  testing::WriteBytes(path, "%PDF-1.4 the old report\n");
  // Every block the file system has left goes to a filler.
  const int filler = ::open((where + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(filler, 0);
  const std::string block(4096, 'f');
  while (::write(filler, block.data(), block.size()) > 0) {
  }
  ::close(filler);
  for (const int lines : {10, 200}) {
    SCOPED_TRACE(std::to_string(lines) + " lines");
    EXPECT_THROW(PrintTo(path, lines), std::system_error);
    EXPECT_EQ(testing::ReadBytes(path), "%PDF-1.4 the old report\n");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(where)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"filler", "old.pdf"}));
  }
}

}  // namespace
}  // namespace velmar
