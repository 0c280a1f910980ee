/*
 * Tests the loading of ID and grade pair files into one gradebook column. ParseDpcLine splits a
 * raw line into key, value and text form, PairLineIsExact decides whether that split reads the
 * line back, and DpcLoad::LoadDPC runs the whole import against a scripted UI, a fixed clock and
 * hook objects that answer the column choice and record sorts and views. The fixture builds four
 * students in a temporary home and moves the working directory into its files folder, restoring it
 * on teardown. Each test queues the dialogs it expects, with their answers, before the load runs;
 * the script is then checked and cleared.
 */
#include "velmar/exchange/pairs/dpc_load.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/temp_home.h"
#include "model/recording_window.h"
#include "platform/fake/scripted_ui.h"
#include "support/sparse_file.h"
#include "velmar/exchange/pairs/dpc_file.h"
#include "velmar/model/current_directory.h"
#include "velmar/model/message_box.h"

namespace velmar {
namespace {

constexpr const char* kTitle = kMessageBoxTitle;
// Message styles combine by addition: this is the three-button overwrite question, and
// kReportStyle below is the three-button failure report.
constexpr int kQuestion3 = MsgStyle::kYesNoCancel + MsgStyle::kQuestion;
constexpr int kReportStyle = MsgStyle::kYesNoCancel + MsgStyle::kInformation;

// ParseDpcLine splits at the first TAB if the line has one, else at the first comma. Quotes are
// dropped and blanks around the key and value are trimmed, but a TAB is kept, while text keeps the
// line in that form with its separator. A line with no separator, such as nosep, gives an empty id
// and value and is not separated.
TEST(DpcLineTest, SeparatorsQuotesAndBlanks) {
  const struct {
    const char* raw;
    bool separated;
    const char* id;
    const char* value;
    const char* text;
  } cases[] = {
      {"\"12345678\",\"88\"", true, "12345678", "88", "12345678,88"},
      {"12345678\t88", true, "12345678", "88", "12345678\t88"},
      {"  a \t b, c\t  ", true, "a", "b, c\t", "a \t b, c\t"},  // a TAB is not a blank
      {"x,1\t2", true, "x,1", "2", "x,1\t2"},                   // the first TAB beats the comma
      {"12,", true, "12", "", "12,"},
      {"nosep", false, "", "", "nosep"},
      {" \"\" ", false, "", "", ""},
  };
  // Each field is checked on its own, with the raw line as the failure note, so a failing case
  // names itself.
  for (const auto& c : cases) {
    const DpcLine line = ParseDpcLine(c.raw);
    EXPECT_EQ(line.separated, c.separated) << c.raw;
    EXPECT_EQ(line.id, c.id) << c.raw;
    EXPECT_EQ(line.value, c.value) << c.raw;
    EXPECT_EQ(line.text, c.text) << c.raw;
  }
}

// Every column request returns column, so setting it to 0 acts as a cancelled choice; sorts counts
// the student-number sorts and viewed keeps each path offered for viewing.
class Hooks : public ColumnChoice, public ClassLoadWindow {
 public:
  int RequestOneColumn() override { return column; }
  std::vector<int> RequestSeveralColumns() override { return {column}; }
  int LastChosenColumn() const override { return column; }
  void StudentNumberSort() override { ++sorts; }
  void ViewFile(const std::string& path) override { viewed.push_back(path); }
  // Column 1 is shown to the user as A, 3 as C and 28 as AB.
  int column = 1;
  int sorts = 0;
  std::vector<std::string> viewed;
};

class DpcLoadTest : public testing::TempHome {
 protected:
  // The load writes its error file into the current directory, which is why the tests look for it
  // under Files().
  void SetUp() override {
    TempHome::SetUp();
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(Files());
    // Four students in number order, column A in use.
    const char* numbers[] = {"12345678", "20000000", "30000000", "40000000"};
    // The third student has no mail address, so no user id can match that row.
    const char* mails[] = {"ann@x.ca", "Bob@x.ca", "", "dee@x.ca"};
    for (int r = 1; r <= 4; ++r) {
      book.StudentInfo[r][Slot::StudentNumber] = numbers[r - 1];
      book.StudentInfo[r][Slot::EMail] = mails[r - 1];
      // Column A starts as 50, 60, 70, 80 and column AB holds x in every row; both are marked in
      // use, so loading into either asks the overwrite question, while unused column C does not.
      book.Grades[r][1] = std::to_string(40 + 10 * r);
      book.Grades[r][28] = "x";
    }
    book.NumStudents = 4;
    book.ColInUse[1] = kColumnInUse;
    book.ColInUse[28] = kColumnInUse;
  }
  void TearDown() override {
    std::filesystem::current_path(saved_);
    TempHome::TearDown();
  }
  void Choose(const std::string& path) { ui.ExpectOpenFile("Open", path); }
  // The same hooks object serves as both the column choice and the class window.
  void Run(const std::string& idType = kIdStudentNumber) {
    DpcLoad(book, window, ui, clock, hooks, hooks).LoadDPC(false, idType);
    ui.VerifyAndClear();
  }
  // The name comes from the fixed clock's time, so a test can name the file before the load writes
  // it.
  std::string ErrorFile() const { return Files() + "vlmdpc_2026Dec16_15-30-05.err"; }
  // Each cell is followed by a bar, so an empty cell shows as two bars in a row.
  std::string Column(int c) const {
    std::string cells;
    for (int r = 1; r <= book.NumStudents; ++r)
      cells += book.Grades[r][c] + "|";
    return cells;
  }
  static std::string Question(const std::string& letters) {
    return "Column " + letters +
           " is Non-empty...proceed according to\r\n\r\nYES       Overwrite Column (preset to "
           "NGR)\r\n\r\nNO         Update Column (do not preset to NGR)\r\n";
  }

  Gradebook book;
  RecordingWindow window;
  ScriptedUi ui;
  FixedClock clock{2026, 12, 16, 15, 30, 5};
  Hooks hooks;
  std::filesystem::path saved_;
};

TEST_F(DpcLoadTest, UpdateByNumberWritesMatchesAndListsFailures) {
  ui.ExpectMessage(Question("A"), kQuestion3, kTitle, MsgAnswer::kNo);
  // The quoted 0012345678 matches 12345678 and gets 88; 20000000 with "." counts as updated but
  // keeps 60; "30000000," empties row 3; the blank line is skipped and not counted; 40000000 is
  // set twice and keeps the later 95, blanks trimmed. That makes 5 updates, and abc, the
  // separator-less "no"sep and 99999999 are the 3 failures, listed in their unquoted text form.
  Choose(Write("exam.dpc",
               "\"0012345678\",\"88\"\r\n20000000\t.\r\n30000000,\r\n\r\nabc,5\r\n\"no\"sep\r\n"
               "40000000,90\r\n40000000, 95 \r\n99999999,1\r\n"));
  ui.ExpectMessage("Updated Students: 5\r\nFailed Matches: 3\r\n" + ErrorFile() +
                       " contains failed matches\r\nDo you wish to view this file in NotePad",
                   kReportStyle, kTitle, MsgAnswer::kYes);
  Run();
  EXPECT_EQ(Column(1), "88|60||95|");
  EXPECT_EQ(Read(ErrorFile()), "abc,5\r\nnosep\r\n99999999,1\r\n");
  // The error file is readable and writable by its owner only; answering Yes views it, and the
  // load sorts once by student number, marks the book modified, turns on recommended-grade
  // calculation and fills the column's statistics.
  struct stat st {};
  ASSERT_EQ(::stat(ErrorFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(hooks.viewed, (std::vector<std::string>{ErrorFile()}));
  EXPECT_EQ(hooks.sorts, 1);
  EXPECT_TRUE(book.Modified);
  EXPECT_TRUE(book.Settings.CalculateRecommended);
  EXPECT_FALSE(book.ColStats[9][1].empty());
}

// The error file's name is foreseeable: a link put there (to a file of the user's, or to
// nothing yet) is never followed; the user is told the failures could not be written.
TEST_F(DpcLoadTest, APlantedErrorFileLinkIsNeverWrittenThrough) {
  for (const bool dangling : {false, true}) {
    SCOPED_TRACE(dangling ? "dangling link" : "link to a file");
    const std::string victim = Files() + "victim.txt";
    // Both runs first clear the target and the error path, since create_symlink needs the link
    // name free; the load still writes the matches, leaves the link as it is, never creates or
    // changes its target and offers no view.
    std::filesystem::remove(victim);
    std::filesystem::remove(ErrorFile());
    if (!dangling) {
      Write("victim.txt", "the user's own file");
    }
    std::filesystem::create_symlink(victim, ErrorFile());
    ui.ExpectMessage(Question("A"), kQuestion3, kTitle, MsgAnswer::kNo);
    Choose(Write("exam.dpc", "12345678,70\r\n99999999,1\r\n"));
    // Failures that cannot be written bring a warning with only OK, in place of the view question.
    ui.ExpectMessage(
        "Updated Students: 1\r\nFailed Matches: 1\r\n"
        "The failed matches could not be written to\r\n" +
            ErrorFile(),
        MsgStyle::kExclamation, kTitle, MsgAnswer::kOk);
    Run();
    EXPECT_EQ(Column(1), "70|60|70|80|");
    EXPECT_TRUE(std::filesystem::is_symlink(ErrorFile()));
    if (dangling) {
      EXPECT_FALSE(std::filesystem::exists(victim));
    } else {
      EXPECT_EQ(Read(victim), "the user's own file");
    }
    EXPECT_TRUE(hooks.viewed.empty());
  }
}

TEST_F(DpcLoadTest, OverwriteByUserIdInColumnAB) {
  hooks.column = 28;
  ui.ExpectMessage(Question("AB"), kQuestion3, kTitle, MsgAnswer::kYes);
  // Yes presets every cell of AB to NGR before the matches, so rows 3 and 4 end as NGR. ann and
  // Bob match the first and second students' addresses, while BOB matches none, so case counts; it
  // is listed unquoted.
  Choose(Write("ids.csv", "\"ann\",\"77\"\r\n\"BOB\",\"66\"\r\n\"Bob\",\"55\"\r\n"));
  ui.ExpectMessage("Updated Students: 2\r\nFailed Matches: 1\r\n" + ErrorFile() +
                       " contains failed matches\r\nDo you wish to view this file in NotePad",
                   kReportStyle, kTitle, MsgAnswer::kNo);
  Run(kIdEmailUserId);
  EXPECT_EQ(Column(28), "77|55|NGR|NGR|");
  EXPECT_EQ(Read(ErrorFile()), "BOB,66\r\n");
  EXPECT_TRUE(hooks.viewed.empty());
}

TEST_F(DpcLoadTest, EmptyColumnIsPresetWithoutAskingAndLeavesNoErrorFile) {
  // Column 3 is not in use, so the load presets it to NGR without asking, marks it in use, and
  // with no failures shows a plain report and writes no error file.
  hooks.column = 3;
  Choose(Write("exam.dpc", "20000000,70\r\n"));
  ui.ExpectMessage("Updated Students: 1\r\nFailed Matches: 0", MsgStyle::kInformation, kTitle,
                   MsgAnswer::kOk);
  Run();
  EXPECT_EQ(Column(3), "NGR|70|NGR|NGR|");
  EXPECT_EQ(book.ColInUse[3], kColumnInUse);
  EXPECT_FALSE(std::filesystem::exists(ErrorFile()));
}

TEST_F(DpcLoadTest, OnlyFailingLinesChangeNoCellOnNo) {
  ui.ExpectMessage(Question("A"), kQuestion3, kTitle, MsgAnswer::kNo);
  // "word" is no student number and no student has number 0, so both lines fail, and answering No
  // leaves every cell as it was.
  Choose(Write("bad.dpc", "word,1\r\n0,2\r\n"));
  ui.ExpectMessage("Updated Students: 0\r\nFailed Matches: 2\r\n" + ErrorFile() +
                       " contains failed matches\r\nDo you wish to view this file in NotePad",
                   kReportStyle, kTitle, MsgAnswer::kCancel);
  Run();
  EXPECT_EQ(Column(1), "50|60|70|80|");
  EXPECT_EQ(Read(ErrorFile()), "word,1\r\n0,2\r\n");
}

TEST_F(DpcLoadTest, StopsBeforeChangingAnything) {
  // No students.
  Gradebook empty;
  ui.ExpectMessage("Loading Grades Requires an VLM File to be Open", MsgStyle::kInformation, kTitle,
                   MsgAnswer::kOk);
  DpcLoad(empty, window, ui, clock, hooks, hooks).LoadDPC(false, kIdStudentNumber);
  ui.VerifyAndClear();
  // The column choice cancelled.
  hooks.column = 0;
  // With the choice cancelled the load shows no dialog at all, since none is scripted.
  Run();
  // Cancel at the overwrite question.
  hooks.column = 1;
  ui.ExpectMessage(Question("A"), kQuestion3, kTitle, MsgAnswer::kCancel);
  // Cancel at the question ends the load before the Open dialog, which is not scripted.
  Run();
  // An LF-only file whose repair is declined: the column is not preset.
  ui.ExpectMessage(Question("A"), kQuestion3, kTitle, MsgAnswer::kYes);
  Choose(Write("lf.dpc", "12345678,1\n"));
  ui.ExpectMessage(
      "Unexpected Record Terminators\r\n\r\nWould you like VLM to try to repair this file?",
      MsgStyle::kYesNo + MsgStyle::kCritical, kTitle, MsgAnswer::kNo);
  ui.ExpectMessage("VLM Unable to Complete Request", MsgStyle::kCritical, kTitle, MsgAnswer::kOk);
  Run();
  // Even after Yes to overwrite no cell is preset, so the preset comes only once the file has been
  // read; none of these stops sorts or marks the book modified.
  EXPECT_EQ(Column(1), "50|60|70|80|");
  EXPECT_EQ(hooks.sorts, 0);
  EXPECT_FALSE(book.Modified);
}

// A file past a limit is refused with a message naming it, before anything changes.
TEST_F(DpcLoadTest, AFileOrALinePastItsLimitChangesNothing) {
  constexpr off_t kMiB = 1 << 20;
  // The first file is one 2 MiB line with no CR, past the 1 MB line limit; the second has a CR
  // each 512 KiB, so its lines pass and only the 64 MB size limit trips. Each run answers Yes to
  // overwrite, yet no cell is preset, no sort runs and no error file appears.
  const struct {
    off_t size;
    off_t every;  // a CR after every so many bytes, 0 for none
    const char* message;
  } cases[] = {
      {2 * kMiB, 0, "Error..Line length limit exceeded (1 MB)"},
      {65 * kMiB, kMiB / 2, "Error..File size limit exceeded (64 MB)"},
  };
  for (const auto& c : cases) {
    const std::string path = Files() + "huge.dpc";
    // The same path serves both cases, each file built at its given size.
    ASSERT_TRUE(testing::MakeSparseFile(path, c.size, c.every));
    ui.ExpectMessage(Question("A"), kQuestion3, kTitle, MsgAnswer::kYes);
    Choose(path);
    ui.ExpectMessage(c.message + std::string("\r\n") + path, MsgStyle::kExclamation, kTitle,
                     MsgAnswer::kOk);
    Run();
    EXPECT_EQ(Column(1), "50|60|70|80|") << c.message;
    EXPECT_EQ(hooks.sorts, 0);
    EXPECT_FALSE(book.Modified);
    EXPECT_FALSE(std::filesystem::exists(ErrorFile()));
  }
}

TEST_F(DpcLoadTest, ClipboardFormReadsTheGivenFileWithoutADialog) {
  hooks.column = 3;
  const std::string clip = Write("clip.tmp", "40000000\t91\r\n");
  ui.ExpectMessage("Updated Students: 1\r\nFailed Matches: 0", MsgStyle::kInformation, kTitle,
                   MsgAnswer::kOk);
  // Given true and a path, LoadDPC reads that path with no Open dialog, and column C, being
  // unused, needs no question.
  DpcLoad(book, window, ui, clock, hooks, hooks).LoadDPC(true, kIdStudentNumber, clip);
  ui.VerifyAndClear();
  EXPECT_EQ(book.Grades[4][3], "91");
  EXPECT_TRUE(std::filesystem::exists(clip));  // the caller deletes it
}

// The pair files of the clipboard and the CSV imports are read exactly: a line whose key or
// grade the quote removal and the first-separator split would change is a failed match, listed
// as it stands, never a grade for another student or a changed grade.
TEST_F(DpcLoadTest, ClipboardFormFailsLinesThatDoNotReadBackExactly) {
  ui.ExpectMessage(Question("A"), kQuestion3, kTitle, MsgAnswer::kNo);
  // Lines one to three and five fail the exact reading and are listed byte for byte, quotes and
  // all. Line four gives "85,5" to student 2, since quotes enclose the value and only blanks
  // surround the comma; line six, with blanks only, gives 77 to student 3.
  const std::string clip = Write("clip.tmp",
                                 "\"3000\"\"0000\",\"95\"\r\n"       // a quote in the key
                                 "\"40000000,30000000\",\"96\"\r\n"  // a comma in the key
                                 "\"12345678\",\"8\t5\"\r\n"         // a TAB in the grade
                                 "\"20000000\" , \"85,5\"\r\n"       // a comma in the grade
                                 "40000000\t\"7\"\"\r\n"             // a quote after the grade
                                 "  \" 30000000 \"\t 77 \r\n");      // blanks only
  ui.ExpectMessage("Updated Students: 2\r\nFailed Matches: 4\r\n" + ErrorFile() +
                       " contains failed matches\r\nDo you wish to view this file in NotePad",
                   kReportStyle, kTitle, MsgAnswer::kNo);
  DpcLoad(book, window, ui, clock, hooks, hooks).LoadDPC(true, kIdStudentNumber, clip);
  ui.VerifyAndClear();
  EXPECT_EQ(Column(1), "50|85,5|77|80|");
  EXPECT_EQ(Read(ErrorFile()),
            "\"3000\"\"0000\",\"95\"\r\n\"40000000,30000000\",\"96\"\r\n\"12345678\",\"8\t5\"\r\n"
            "40000000\t\"7\"\"\r\n");
}

// A quoted value may hold a comma but not a TAB, since any TAB becomes the first separator; an
// unquoted value after a TAB may keep later TABs; stray, doubled or unbalanced quotes fail.
TEST(DpcLineTest, ExactReadingsOfAPairLine) {
  const struct {
    const char* raw;
    bool exact;
  } cases[] = {
      {"\"12345678\",\"88\"", true},
      {"12345678\t88", true},
      {"12345678,88", true},
      {" \"12345678\" \t \"88\" ", true},
      {"\"1\",\"85,5\"", true},
      {"1\t85,5", true},
      {"1\t8\t5", true},  // the value keeps its later TABs, as the writer put them
      {"\"1\",\"\"", true},
      {"1,", true},
      {"\"10791\"\"9\",\"95\"", false},
      {"\"115838,107919\",\"95\"", false},
      {"\"1\",\"8\t5\"", false},
      {"1\t\"8\"5", false},
      {"\"1\"\",5", false},
      {"1\"2,5", false},
      {"\"1,5", false},
      {"1,5\"", false},
  };
  for (const auto& c : cases) {
    const DpcLine line = ParseDpcLine(c.raw);
    // Every case has a separator, so exactness is tried only on split lines; the last check shows
    // a line without one is never exact.
    ASSERT_TRUE(line.separated) << c.raw;
    EXPECT_EQ(PairLineIsExact(c.raw, line), c.exact) << c.raw;
  }
  EXPECT_FALSE(PairLineIsExact("nosep", ParseDpcLine("nosep")));
}

}  // namespace
}  // namespace velmar
