// The files of the report writer, whole or absent: the mail folder and its queue files for the
// user alone, a queue file that appears under its name only whole (a kill, a full disk), and a
// composite report that a full disk leaves as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "reports/html_reports_fixture.h"
#include "support/killed_writer.h"
#include "support/small_file_system.h"
#include "velmar/model/message_box.h"
#include "velmar/reports/report_file.h"

namespace velmar {
namespace {

namespace fs = std::filesystem;
using testing::HtmlReportsTest;

unsigned ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// A mail folder holds every student's address and marks: 0700, its files 0600, whatever the
// umask lets others read. The student pages of "htmlfolder" are for publishing and keep the
// umask's modes.
TEST_F(HtmlReportsTest, MailFoldersAndTheirFilesAreTheUsersAlone) {
  const mode_t saved = ::umask(022);
  Choose({1});
  MailSetUp("HTML", "Hi", kPostNo, kPostNo);
  reports.HTMLpostit_Click(3);
  EXPECT_EQ(ModeOf(Dir() + "mailfolder1"), 0700u);
  ASSERT_EQ(FilesIn("mailfolder1").size(), 4u);
  for (const std::string& name : FilesIn("mailfolder1")) {
    EXPECT_EQ(ModeOf(Dir() + "mailfolder1/" + name), 0600u) << name;
  }
  dialogs.Expect(2, "Select", "1p52|Select(A)").Expect(6, "", "7,7");
  ui.ExpectMessage(" 4 Student Reports Created in Folder\r\n" + Dir() + "htmlfolder1",
                   MsgStyle::kOk, kMessageBoxTitle, MsgAnswer::kOk);
  reports.HTMLpostit_Click(2);
  EXPECT_EQ(ModeOf(Dir() + "htmlfolder1"), 0755u);
  EXPECT_EQ(ModeOf(Dir() + "htmlfolder1/retrieve.htm"), 0644u);
  ::umask(saved);
}

// The names of the queue files of a folder, as the sender lists them, and their bytes.
std::map<std::string, std::string> QueueFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 9 && name.substr(name.size() - 9) == ".mai.html") {
      files[name] = ReadFileBytes(entry.path().string());
    }
  }
  return files;
}

// A queue file killed while it is written is not under its name: the sender, which mails every
// file of the name, never finds a part of one.
TEST_F(HtmlReportsTest, AKilledMailFileWriterLeavesOnlyWholeQueueFiles) {
  fs::create_directory(Dir() + "queue");
  std::string body;
  while (body.size() < 500000) {
    body += "<tr><td>a student's mark</td></tr>\r\n";
  }
  const std::string whole = "ann@uni.test,,,\r\n" + body;
  testing::KillWriterAtRandomMoments(
      [&](int i) {
        WriteReportFile(
            Dir() + "queue/" + std::to_string(::getpid()) + "-" + std::to_string(i) + ".mai.html",
            whole, ReportFileMode::kNewPrivate);
      },
      30,
      [&](int) {
        for (const auto& [name, bytes] : QueueFiles(Dir() + "queue")) {
          ASSERT_EQ(bytes.size(), whole.size()) << name << " is a part of a queue file";
          ASSERT_EQ(bytes, whole) << name;
        }
        fs::remove_all(Dir() + "queue");
        fs::create_directory(Dir() + "queue");
      });
}

// A disk that fills half-way through a mail run: the run stops with the system's reason, the
// files written so far are whole, and none is left half-written or empty under its name.
TEST_F(HtmlReportsTest, AFullDiskLeavesNoPartOfAQueueFile) {
  testing::SmallFileSystem disk(Dir() + "small");
  if (!disk.Mounted()) {
    GTEST_SKIP() << "cannot mount a small file system here (" << disk.Why()
                 << "); the test needs root";
  }
  Choose({1});
  // Each file holds the message: three of them do not fit.
  MailSetUp("HTML", std::string(100000, 'm'), kPostNo, kPostNo);
  fs::current_path(Dir() + "small");
  ui.ExpectMessage("No space left on device\r\n" + Dir() + "small/mailfolder1/200100003.mai.html",
                   MsgStyle::kOk, kMessageBoxTitle, MsgAnswer::kOk);
  const ReportRunOutcome outcome = reports.HTMLpostit_Click(4);
  fs::current_path(Dir());
  EXPECT_EQ(outcome.End, ReportRunEnd::kBrokenOff);
  EXPECT_EQ(outcome.FilesWritten, 2);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Dir() + "small/mailfolder1")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"200100001.mai.html", "200100002.mai.html"}));
  const std::string expected = "bo@uni.test,,,\r\n" + std::string(100000, 'm') + "\r\n";
  EXPECT_EQ(ReadFileBytes(Dir() + "small/mailfolder1/200100002.mai.html"), expected);
}

// The composite report on a full disk: the system's reason, and the old report whole.
TEST_F(HtmlReportsTest, AFullDiskKeepsTheOldCompositeReport) {
  testing::SmallFileSystem disk(Dir() + "small");
  if (!disk.Mounted()) {
    GTEST_SKIP() << "cannot mount a small file system here (" << disk.Why()
                 << "); the test needs root";
  }
  const std::string path = Dir() + "small/class.htm";
  WriteReportFile(path, "the old report", ReportFileMode::kReplace);
  book.Settings.CourseName = std::string(300000, 'c');
  dialogs.Expect(2, "Select", "1p52|Select(A,C)").Expect(6, "", "7,7");
  ui.ExpectSaveFile("", path);
  ui.ExpectMessage("No space left on device\r\n" + path, MsgStyle::kOk, kMessageBoxTitle,
                   MsgAnswer::kOk);
  EXPECT_EQ(reports.HTMLpostit_Click(1).End, ReportRunEnd::kBrokenOff);
  EXPECT_EQ(ReadFileBytes(path), "the old report");
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir() + "small"), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace velmar
