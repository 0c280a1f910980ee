// The CSV and WebCT export texts.

#include "velmar/exchange/csv/csv_export.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "common/scope_exit.h"
#include "exchange/temp_home.h"
#include "support/killed_writer.h"
#include "support/small_file_system.h"

namespace velmar {
namespace {

namespace fs = std::filesystem;

// The user id is the text before the first @ of the e-mail. When that text is empty or there is no
// @, it is "Missing_UserId_" followed by the second argument.
TEST(CsvExportTest, WebctUserIds) {
  const struct {
    const char* email;
    const char* id;
  } cases[] = {
      {"jdoe@x.ca", "jdoe"}, {"@x.ca", "Missing_UserId_123"},  {"", "Missing_UserId_123"},
      {"a@b@c", "a"},        {"nobody", "Missing_UserId_123"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WebctUserId(c.email, "123"), c.id) << c.email;
  }
}

// Every field is enclosed in quotes, and each quote inside it is doubled.
TEST(CsvExportTest, QuotesAreDoubledInTheCsvFile) {
  EXPECT_EQ(CsvQuoted("a\"b"), "\"a\"\"b\"");
  EXPECT_EQ(CsvQuoted(""), "\"\"");
  EXPECT_EQ(CsvQuoted("x, y"), "\"x, y\"");
}

// Rows and slots count from 1, so row 0 of info and slot 0 of each row stay unused. Titles are T1,
// T2 and so on, with column 2 holding quotes; only the grades [1][1] and [2][2] are set.
std::unique_ptr<Gradebook> TwoStudents() {
  auto book = std::make_unique<Gradebook>();
  book->NumStudents = 2;
  const char* info[3][8] = {{},
                            {"", "Doe", "Jane", "111", "BSC", "*A1", "", "jdoe@x.ca"},
                            {"", "O\"Neil", "Sam", "222", "", "B2", "WDN", ""}};
  for (int r = 1; r <= 2; ++r) {
    for (int s = 1; s <= kNumInfoSlots; ++s) {
      book->StudentInfo[r][s] = info[r][s];
    }
  }
  for (int c = 1; c <= kNumColumns; ++c) {
    book->ColHeaders[HeaderRow::Title][c] = "T" + std::to_string(c);
  }
  book->ColHeaders[HeaderRow::Title][2] = "Quiz \"2\"";
  book->Grades[1][1] = "78.50";
  book->Grades[2][2] = "NGR";
  return book;
}

TEST(CsvExportTest, EveryStudentAndAllFiftyTwoColumns) {
  const auto book = TwoStudents();
  std::string header =
      "\"Last Name\",\"Given Name\",\"Student Number\",\"Career Codes\",\"Sec\",\"Status\","
      "\"E-mail\",\"T1\",\"Quiz \"\"2\"\"\"";
  // Titles 3 to 52 follow the seven information headings and the first two titles; empties fills
  // the 50 grade fields left blank in both rows.
  for (int c = 3; c <= 52; ++c) {
    header += ",\"T" + std::to_string(c) + "\"";
  }
  std::string empties;
  for (int c = 3; c <= 52; ++c) {
    empties += ",\"\"";
  }
  const std::string expected = header + "\r\n" +
                               "\"Doe\",\"Jane\",\"111\",\"BSC\",\"*A1\",\"\",\"jdoe@x.ca\","
                               "\"78.50\",\"\"" +
                               empties + "\r\n" +
                               "\"O\"\"Neil\",\"Sam\",\"222\",\"\",\"B2\",\"WDN\",\"\",\"\","
                               "\"NGR\"" +
                               empties + "\r\n";
  // Every field is quoted with its quotes doubled, and each row, the heading row included, ends
  // with CR LF.
  EXPECT_EQ(CsvExportText(*book), expected);
}

TEST(CsvExportTest, TheWebctFileHasTheChosenColumnsAsTheyAre) {
  const auto book = TwoStudents();
  // Only the chosen columns follow the user id, and titles are quoted without doubling their
  // quotes. Sam has no e-mail, so his id takes his student number, 222.
  EXPECT_EQ(WebctExportText(*book, {1, 2}),
            "\"User Id\",\"T1\",\"Quiz \"2\"\"\r\n"
            "\"jdoe\",\"78.50\",\"\"\r\n"
            "\"Missing_UserId_222\",\"\",\"NGR\"\r\n");
}

// Two different sheets of 700 KB, as a full class gives.
std::string Sheet(char mark) {
  // Each line is 32 bytes, so the loop stops at 21875 lines, exactly 700000 bytes.
  std::string text;
  while (text.size() < 700000) {
    text += std::string("\"") + mark + "\",\"Doe\",\"Jane\",\"111\",\"78.50\"\r\n";
  }
  return text;
}

class CsvFileTest : public testing::TempHome {};

// Killed at any moment, an export leaves the old sheet or the new one whole, never a part.
TEST_F(CsvFileTest, AKilledExportLeavesTheOldOrTheNewSheetWhole) {
  const std::string path = Files() + "export.csv";
  const std::string a = Sheet('a');
  const std::string b = Sheet('b');
  WriteCsvFile(path, a);
  // Runs 30 writes that alternate between the two sheets by i, each killed at a random moment, and
  // after each one checks that the file holds one sheet entire.
  testing::KillWriterAtRandomMoments([&](int i) { WriteCsvFile(path, i % 2 == 0 ? b : a); }, 30,
                                     [&](int) {
                                       const std::string bytes = Read(path);
                                       ASSERT_TRUE(bytes == a || bytes == b)
                                           << "export.csv holds " << bytes.size() << " bytes";
                                     });
}

// A link under the chosen name is replaced by the sheet, never written through; the file keeps
// the permissions of the one it replaces.
TEST_F(CsvFileTest, AnExportReplacesALinkAndKeepsTheFilesPermissions) {
  const std::string victim = Write("victim.txt", "the user's own file");
  const std::string path = Files() + "export.csv";
  // path is now a link to victim; a write through the link would overwrite the user's file.
  fs::create_symlink(victim, path);
  WriteCsvFile(path, "\"x\"\r\n");
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(Read(path), "\"x\"\r\n");
  EXPECT_EQ(Read(victim), "the user's own file");

  // A mode set by hand on the export must survive the next write.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  WriteCsvFile(path, "\"y\"\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(Read(path), "\"y\"\r\n");
}

// Under umask 022 a new sheet (a fresh name, or one where a link was) is its owner's alone; a
// replaced one keeps its mode.
TEST_F(CsvFileTest, ANewSheetIsPrivateAndAReplacedOneKeepsItsMode) {
  Write("shared.csv", "\"old\"\r\n");
  ASSERT_EQ(::chmod((Files() + "shared.csv").c_str(), 0644), 0);
  fs::create_symlink(Files() + "shared.csv", Files() + "link.csv");
  // ScopeExit puts the previous mask back when the test body leaves, including when an assertion
  // returns early.
  const mode_t mask = ::umask(022);
  ScopeExit restore([mask] { ::umask(mask); });
  for (const auto& [name, mode] : {std::pair{"new.csv", 0600u}, std::pair{"link.csv", 0600u},
                                   std::pair{"shared.csv", 0644u}}) {
    SCOPED_TRACE(name);
    WriteCsvFile(Files() + name, "\"x\"\r\n");
    struct stat st {};
    // lstat reads the name itself, so a link left in place at link.csv would show the link's own
    // mode rather than 0600.
    ASSERT_EQ(::lstat((Files() + name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
}

// On a full disk or a read-only file system the export fails and the old sheet stays whole,
// with no temporary left beside it.
TEST_F(CsvFileTest, AFullDiskOrReadOnlyFileSystemKeepsTheOldSheet) {
  for (const bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only file system" : "full disk");
    const std::string where = Files() + (readOnly ? "ro" : "full");
    // GTEST_SKIP returns from the whole test, so without a mount neither the full-disk round nor
    // the read-only round runs.
    testing::SmallFileSystem disk(where);
    if (!disk.Mounted()) {
      GTEST_SKIP() << "cannot mount a small file system here (" << disk.Why()
                   << "); the test needs root";
    }
    const std::string path = where + "/export.csv";
    WriteCsvFile(path, "\"old\"\r\n");
    if (readOnly) {
      ASSERT_TRUE(disk.MakeReadOnly());
    }
    EXPECT_THROW(WriteCsvFile(path, Sheet('n')), std::system_error);
    EXPECT_EQ(Read(path), "\"old\"\r\n");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(where)) {
      names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"export.csv"});
  }
}

}  // namespace
}  // namespace velmar
