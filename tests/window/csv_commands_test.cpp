// File > Export as CSV... and Import as CSV..., and the WebCT-VANTA menu, on the main window.

#include "velmar/window/csv/csv_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <regex>
#include <string>

#include "common/text_file.h"
#include "support/small_file_system.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/exchange/csv/csv_export.h"
#include "velmar/model/current_directory.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/model/message_box.h"
#include "velmar/window/form1/main_commands.h"
#include "window/exchange_fixture.h"

namespace velmar {
namespace {

// Every message box below carries the main window's title unless a test passes another.
constexpr const char* kTitle = kMessageBoxTitle;

class CsvCommandsTest : public ExchangeTest {};

// This is a round trip. Export entry 1 writes a quoted CSV with CRLF line breaks. Import entry 2
// then matches rows by student number and copies column A of the file into column C.
TEST_F(CsvCommandsTest, AnExportedColumnImportsBackByStudentNumber) {
  Form1& f = Class();
  const std::string path = dir_ + "/class, term 1.csv";
  ui.ExpectSaveFile("Save As", path);
  ui.ExpectMessage("CSV File Saved...\r\n" + path, MsgStyle::kInformation, kTitle, MsgAnswer::kOk);
  f.Click("ExportCSV", 1);
  const std::string bytes = ReadFileBytes(path);
  // Jane's record shows the field order: last name, given name, number, an empty field, section,
  // another empty field, e-mail, then column A's grade.
  EXPECT_TRUE(
      bytes.find("\r\n\"Doe\",\"Jane\",\"111\",\"\",\"*A1\",\"\",\"jdoe@x.ca\",\"78.50\"") !=
      std::string::npos);
  // The quote inside O"Neil is doubled within its quoted field.
  EXPECT_TRUE(bytes.find("\"O\"\"Neil\"") != std::string::npos);

  // Column A of the file ("Quiz "1"", list row 7) into the empty column C.
  exchange.row = 7;
  ui.ExpectOpenFile("Open", path);
  // The scripted form 2 answer names column C as the import target.
  exchange.script.Expect(2, "SSelect", "3p52|Select(C)");
  ui.ExpectMessage("Updated Students: 3\r\nFailed Matches: 0", MsgStyle::kInformation, kTitle,
                   MsgAnswer::kOk);
  f.Click("ExportCSV", 2);
  // The CSV column dialog runs once. Its tag holds the key field name, the chosen file and a pair
  // file in the private temporary folder.
  ASSERT_EQ(exchange.requests.size(), 1u);
  // The pair file is this import's own.
  const std::string head = "STUDENT NUMBER," + path + "," + Temp() + "vlmclipbrd_";
  EXPECT_EQ(exchange.requests[0].substr(0, head.size()), head);
  // The pair file name ends in eight lowercase letters or digits and ".tmp", so each import gets
  // its own file instead of a fixed name.
  EXPECT_TRUE(
      std::regex_match(exchange.requests[0].substr(head.size()), std::regex("[a-z0-9]{8}\\.tmp")))
      << exchange.requests[0];
  ASSERT_EQ(exchange.lists.size(), 1u);
  // The dialog lists 59 entries, and row 7 is column A's title with its quotes kept.
  EXPECT_EQ(exchange.lists[0].size(), 59u);
  EXPECT_EQ(exchange.lists[0][7], "Quiz \"1\"");
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(f.book.Grades[r][3], f.book.Grades[r][1]) << r;
  }
  EXPECT_EQ(f.book.Grades[1][3], "78.50");
  EXPECT_EQ(f.book.ColInUse[3], kColumnInUse);
  // Once the import finishes, the pair file is gone, and the imported file's folder is remembered
  // with a trailing slash.
  EXPECT_TRUE(TempFiles().empty());
  EXPECT_EQ(f.Csv().CsvImportFolder, dir_ + "/");
}

// With no students, the two commands stop with their own wording, "import into" and "load into".
// With a calculation pending, every entry shows kCalcWarningText instead, and no form is ever
// shown.
TEST_F(CsvCommandsTest, EmptyBooksAndPendingCalculationsStopFirst) {
  Form1& f = Class();
  f.book.NumStudents = 0;
  ui.ExpectMessage("Empty VLM...nothing to export or import into", MsgStyle::kQuestion, kTitle,
                   MsgAnswer::kOk);
  f.Click("ExportCSV", 1);
  ui.ExpectMessage("Empty VLM...nothing to export or load into", MsgStyle::kQuestion, kTitle,
                   MsgAnswer::kOk);
  f.Click("mnuWebCTcsv", 2);
  f.book.NumStudents = 3;
  f.book.Settings.CalculateRecommended = true;
  for (int entry : {1, 2}) {
    ui.ExpectMessage(kCalcWarningText, MsgStyle::kInformation, kTitle, MsgAnswer::kOk);
    f.Click("ExportCSV", entry);
  }
  ui.ExpectMessage(kCalcWarningText, MsgStyle::kInformation, kTitle, MsgAnswer::kOk);
  f.Click("mnuWebCTcsv", 1);
  EXPECT_TRUE(exchange.script.ShownForms().empty());
}

TEST_F(CsvCommandsTest, AFailedExportSaysSo) {
  Form1& f = Class();
  // The subfolder does not exist, so creating the file fails. The message gives the path and then
  // the system's error text.
  const std::string path = dir_ + "/missing/x.csv";
  ui.ExpectSaveFile("Save As", path);
  ui.ExpectMessage(
      "CSV File Not Saved...\r\n" + path + "\r\ncreate " + path + ": No such file or directory",
      MsgStyle::kExclamation, kTitle, MsgAnswer::kOk);
  f.Click("ExportCSV", 1);
}

// A full disk: the message, and the old sheet stays as it was.
TEST_F(CsvCommandsTest, AnExportThatDoesNotFitKeepsTheOldSheet) {
  testing::SmallFileSystem disk(dir_ + "/small");
  // Mounting the small file system needs root, so elsewhere the test skips.
  if (!disk.Mounted()) {
    GTEST_SKIP() << "cannot mount a small file system here (" << disk.Why()
                 << "); the test needs root";
  }
  Form1& f = Class();
  // Every cell gets a 2000-character grade, making the export larger than the small disk.
  for (int r = 1; r <= f.book.NumStudents; ++r) {
    for (int c = 1; c <= kNumColumns; ++c) {
      f.book.Grades[r][c] = std::string(2000, '7');
    }
  }
  const std::string path = dir_ + "/small/class.csv";
  WriteCsvFile(path, "\"old\"\r\n");
  ui.ExpectSaveFile("Save As", path);
  ui.ExpectMessage(
      "CSV File Not Saved...\r\n" + path + "\r\nwrite " + path + ": No space left on device",
      MsgStyle::kExclamation, kTitle, MsgAnswer::kOk);
  f.Click("ExportCSV", 1);
  // The old content is intact, and the folder still holds exactly one entry, so no partial or
  // temporary file is left behind.
  EXPECT_EQ(ReadFileBytes(path), "\"old\"\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ + "/small"),
                          std::filesystem::directory_iterator()),
            1);
}

// With only the host configured, the scheme defaults to https and the program to javaws. The
// export goes to the private temporary folder, and TEMP is set to that folder without its trailing
// slash.
TEST_F(CsvCommandsTest, TheWebctExportStartsTheUploaderOverHttps) {
  site = SiteConfig::Parse("[site]\nGradeUploadHost=webct.example.test\n");
  Form1& f = Class();
  exchange.script.Expect(2, "Select", "1p52|Select(A)");
  f.Click("mnuWebCTcsv", 1);
  ASSERT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(launcher.starts[0].program, "javaws");
  EXPECT_EQ(launcher.starts[0].arguments,
            (std::vector<std::string>{
                "https://webct.example.test/gradeupload/WebStart-GradeUpload.jnlp"}));
  const LaunchEnvironment temp{{"TEMP", runtime_ + "/velmar"}};
  EXPECT_EQ(launcher.starts[0].environment, temp);
  const std::string file = Temp() + "WebctExport.csv";
  // User ids are the part of the e-mail before the at sign. Sam has no e-mail, so he gets
  // Missing_UserId_ followed by his student number.
  EXPECT_EQ(ReadFileBytes(file),
            "\"User Id\",\"Quiz \"1\"\"\r\n\"jdoe\",\"78.50\"\r\n\"Missing_UserId_222\",\"NGR\"\r\n"
            "\"aroe\",\"91\"\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // Mode 0600 leaves the export readable and writable by its owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(CsvCommandsTest, AFailedUploaderStartRemovesTheExport) {
  // The configured scheme and program path override the defaults. A launch that fails shows the
  // help message and deletes the export file.
  site = SiteConfig::Parse(
      "[site]\nGradeUploadHost=webct.example.test\nGradeUploadScheme=http\n"
      "GradeUploader=/opt/java/bin/javaws\n");
  Form1& f = Class();
  launcher.succeed = false;
  exchange.script.Expect(2, "Select", "1p52|Select(A)");
  ui.ExpectMessage(
      "Launch of a required java module failed..\r\n\r\nPlease read the Help topic for this "
      "option,\r\nit also provides a direct link for loading\r\nthe required module. Highlight "
      "this menu\r\nitem and then press the F1 key for Help.\r\n",
      MsgStyle::kInformation, kTitle, MsgAnswer::kOk);
  f.Click("mnuWebCTcsv", 1);
  ASSERT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(launcher.starts[0].program, "/opt/java/bin/javaws");
  EXPECT_EQ(launcher.starts[0].arguments[0],
            "http://webct.example.test/gradeupload/WebStart-GradeUpload.jnlp");
  EXPECT_FALSE(std::filesystem::exists(Temp() + "WebctExport.csv"));
}

// File rows match students through the same e-mail-derived ids. Sam has no id in the file, so his
// cell in the target column gets NGR.
TEST_F(CsvCommandsTest, TheWebctImportMatchesUserIdsAndABadFileChangesNothing) {
  Form1& f = Class();
  const std::string path = dir_ + "/webct.csv";
  WriteNewFile(path, "\"User Id\",\"Lab\"\r\n\"jdoe\",\"12\"\r\n\"aroe\",\"14\"\r\n");
  exchange.row = 1;
  ui.ExpectOpenFile("Open", path);
  exchange.script.Expect(2, "SSelect", "2p52|Select(B)");
  ui.ExpectMessage("Updated Students: 2\r\nFailed Matches: 0", MsgStyle::kInformation, kTitle,
                   MsgAnswer::kOk);
  f.Click("mnuWebCTcsv", 2);
  EXPECT_EQ(f.book.Grades[1][2], "12");
  EXPECT_EQ(f.book.Grades[3][2], "14");
  EXPECT_EQ(f.book.Grades[2][2], "NGR");

  // A bad record: the message with the record, no column choice, no cell changed.
  ReplaceFile(path, "\"User Id\",\"Lab\"\r\n\"jdoe\",\"20\"\r\n\"aroe\",\"2\"2\r\n");
  ui.ExpectOpenFile("Open", path);
  ui.ExpectMessage("Bad CSV Record..Aborted\r\n\"aroe\",\"2\"2", MsgStyle::kExclamation, "",
                   MsgAnswer::kOk);
  f.Click("mnuWebCTcsv", 2);
  EXPECT_EQ(f.book.Grades[1][2], "12");
  EXPECT_TRUE(TempFiles().empty());
}

// A key or grade that the pair file cannot carry exactly loads nothing: the record is a failed
// match, listed with its key and grade; the other records load as usual.
TEST_F(CsvCommandsTest, AKeyOrGradeThePairFileCannotCarryIsAFailedMatch) {
  Form1& f = Class();
  const std::string path = dir_ + "/quiz.csv";
  // Of the four records, three fail: the key holding a comma, the grade holding a tab, and the key
  // holding a quote. The grade "7,5" still loads into Ann's row, since only its key must match.
  WriteNewFile(path,
               "Student Number,Quiz\n\"111,333\",95\n222,\"8\t5\"\n\"22\"\"2\",60\n333,\"7,5\"\n");
  exchange.row = 1;
  const std::string errors = CurrentDirectory() + "vlmdpc_2026Dec16_09-00-00.err";
  ui.ExpectOpenFile("Open", path);
  exchange.script.Expect(2, "SSelect", "3p52|Select(C)");
  ui.ExpectMessage("Updated Students: 1\r\nFailed Matches: 3\r\n" + errors +
                       " contains failed matches\r\nDo you wish to view this file in NotePad",
                   MsgStyle::kYesNoCancel + MsgStyle::kInformation, kTitle, MsgAnswer::kNo);
  f.Click("ExportCSV", 2);
  // Jane and Sam, left unmatched, receive NGR.
  EXPECT_EQ(f.book.Grades[1][3], "NGR");
  EXPECT_EQ(f.book.Grades[2][3], "NGR");
  EXPECT_EQ(f.book.Grades[3][3], "7,5");
  // The error file lists each failed record as a quoted key and grade, with inner quotes left
  // single.
  EXPECT_EQ(ReadFileBytes(errors),
            "\"111,333\",\"95\"\r\n\"222\",\"8\t5\"\r\n\"22\"2\",\"60\"\r\n");
  std::filesystem::remove(errors);
}

// Yes to viewing the error file starts the viewer on it; a viewer that finds nothing to show
// it with says so, with the file's path, instead of showing nothing.
TEST_F(CsvCommandsTest, AViewerThatShowsNothingSaysWhereTheErrorFileIs) {
  Form1& f = Class();
  const std::string path = dir_ + "/quiz.csv";
  WriteNewFile(path, "Student Number,Quiz\n999,95\n");
  exchange.row = 1;
  const std::string errors = CurrentDirectory() + "vlmdpc_2026Dec16_09-00-00.err";
  ui.ExpectOpenFile("Open", path);
  exchange.script.Expect(2, "SSelect", "3p52|Select(C)");
  ui.ExpectMessage("Updated Students: 0\r\nFailed Matches: 1\r\n" + errors +
                       " contains failed matches\r\nDo you wish to view this file in NotePad",
                   MsgStyle::kYesNoCancel + MsgStyle::kInformation, kTitle, MsgAnswer::kYes);
  f.Click("ExportCSV", 2);
  ui.VerifyAndClear();
  ASSERT_EQ(launcher.starts.size(), 1u);
  // Answering Yes starts xdg-open with the error file's path as its only argument.
  EXPECT_EQ(launcher.starts[0].program, "xdg-open");
  EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{errors});
  // The launch record holds a failure callback. Calling it below stands for a viewer that shows
  // nothing, and that must bring up the message with the path.
  ASSERT_TRUE(launcher.starts[0].failed);

  ui.ExpectMessage("No viewer could be started to open\r\n" + errors,
                   MsgStyle::kOk + MsgStyle::kExclamation, kTitle, MsgAnswer::kOk);
  launcher.starts[0].failed();
  ui.VerifyAndClear();
  std::filesystem::remove(errors);
}

}  // namespace
}  // namespace velmar
