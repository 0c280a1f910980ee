// The gradebook reader and writer on their own: a path and a PIN question in, a book or the
// kind of failure out, with no window, Ui or dialog anywhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/clock.h"
#include "model/gradebook_file_support.h"
#include "model/odd_class.h"
#include "model/same_book.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_lock.h"
#include "velmar/model/gradebook_reader.h"
#include "velmar/model/gradebook_writer.h"

namespace velmar::testing {
namespace {

// The file a write of OddClass must match byte for byte; VELMAR_SOURCE_DIR comes from the build.
const std::string kGolden = std::string(VELMAR_SOURCE_DIR) + "/tests/model/data/odd_class.vlm";

// Answers each question with the next of its answers (nothing = cancelled), recording the PINs
// it was shown.
class ScriptedPinQuestion : public PinQuestion {
 public:
  // Answers are used in order, one per call; a std::nullopt entry stands for a cancelled question.
  explicit ScriptedPinQuestion(std::vector<std::optional<std::string>> answers)
      : answers_(std::move(answers)) {}

  // The pins are recorded before answering, so asked.size() counts every call, including one past
  // the script, and size minus 1 indexes the current answer.
  std::optional<std::string> AccessPin(const FilePins& pins) override {
    asked.push_back(pins);
    // A call past the script fails the test and answers as if cancelled.
    if (asked.size() > answers_.size()) {
      ADD_FAILURE() << "asked once more than scripted";
      return std::nullopt;
    }
    return answers_[asked.size() - 1];
  }

  std::vector<FilePins> asked;

 private:
  std::vector<std::optional<std::string>> answers_;
};

// The clock and digits are shared by all writes in a test, so the digits keep cycling from one
// write to the next.
class GradebookReadWriteTest : public ::testing::Test {
 protected:
  ScratchFolder folder;
  FixedClock clock{2026, 12, 16, 8, 0, 0};
  CyclingDigits digits;
};

TEST_F(GradebookReadWriteTest, ABookWrittenToAPathReadsBackTheSame) {
  const std::string path = folder.File("odd.vlm");
  const auto odd = OddClass();
  GradebookLock held;
  // Passing &held makes the writer keep the written file locked in `held` after it returns.
  const GradebookWriteFailure written =
      WriteGradebookFile(*odd, path, SavedStudents::kAll, clock, digits, &held);
  ASSERT_EQ(written.error, GradebookWriteError::kNone) << written.reason;
  // Comparing with == keeps a mismatch from printing both whole files.
  EXPECT_TRUE(ReadBytes(path) == ReadBytes(kGolden)) << "the written bytes differ from " << kGolden;
  // The written file stays held: nobody else opens it.
  EXPECT_TRUE(held.IsHeld());
  ScriptedPinQuestion question({Scrambled("13579")});
  // The read fails on the lock before any question is asked, so the one scripted answer is still
  // unused for the read below.
  EXPECT_EQ(ReadGradebookFile(path, question).failure.error, GradebookReadError::kCannotLock);
  EXPECT_TRUE(question.asked.empty());
  held.Close();

  const auto read = std::make_unique<GradebookReadResult>(ReadGradebookFile(path, question));
  ASSERT_EQ(read->failure.error, GradebookReadError::kNone) << read->failure.reason;
  ExpectSameBook(*odd, read->book);
  // The question is shown the PINs and user names exactly as the book stores them.
  ASSERT_EQ(question.asked.size(), 1U);
  EXPECT_EQ(question.asked[0].PIN1, odd->Pins.InstructorPIN);
  EXPECT_EQ(question.asked[0].PIN2, odd->Pins.DepartmentPIN);
  EXPECT_EQ(question.asked[0].InstructorUsername, odd->Pins.InstructorUsername);
  EXPECT_EQ(question.asked[0].DepartmentUsername, odd->Pins.DepartmentUsername);
  // The reader releases what it locked.
  EXPECT_TRUE(IsFileAvailable(path));
}

TEST_F(GradebookReadWriteTest, ASubsetIsWrittenWithoutItsStatisticsAndNothingStaysOpen) {
  const std::string path = folder.File("flagged.vlm");
  auto book = OddClass();
  // Row 1 alone gets a section starting with '*', and the kFlagged write keeps only that row, as
  // the read below shows.
  const std::string flaggedName = book->StudentInfo[1][Slot::LastName];
  for (int row = 1; row <= book->NumStudents; ++row) {
    book->StudentInfo[row][Slot::Section] = row == 1 ? "*A01" : "A01";
  }
  ASSERT_EQ(WriteGradebookFile(*book, path, SavedStudents::kFlagged, clock, digits).error,
            GradebookWriteError::kNone);
  // Without a lock pointer the writer leaves the file free.
  EXPECT_TRUE(IsFileAvailable(path));
  ScriptedPinQuestion question({Scrambled("13579")});
  const auto read = std::make_unique<GradebookReadResult>(ReadGradebookFile(path, question));
  ASSERT_EQ(read->failure.error, GradebookReadError::kNone) << read->failure.reason;
  EXPECT_EQ(read->book.NumStudents, 1);
  EXPECT_EQ(read->book.StudentInfo[1][Slot::LastName], flaggedName);
  for (int c = 1; c <= kNumColumns; ++c) {
    // A subset is saved without statistics or bar/pie data, so these read back empty.
    EXPECT_EQ(read->book.ColStats[1][c], "") << c;
    EXPECT_EQ(read->book.BarPieData[c], "") << c;
  }
}

// Each failure the reader can meet, with the record it stopped at where there is one (records
// count from the line after the header line; a fixture's first student begins at 794).
TEST_F(GradebookReadWriteTest, ReadFailuresSayWhichAndWhere) {
  // The last record of a two-student file, eof, is cut off along with its CR LF.
  std::string cut = FixtureFile(2);
  cut.resize(cut.size() - Scrambled("7eof").size() - 2);
  std::vector<std::string> records = FixtureRecords(1);
  // Index 853 is record 854 because index 0 is record 1. The fixture's first 793 records lead up
  // to the students, and "begin student note" is the 61st of each student's 63 records, which puts
  // it at 793 + 60. Here the keyword is misspelt "notes".
  records[853] = "begin student notes";  // record 854
  std::string lineFeeds = FixtureFile(1);
  // Erasing each CR leaves its LF at `at`, so the next search starts there and still finds every
  // CR LF in turn.
  for (size_t at = lineFeeds.find("\r\n"); at != std::string::npos;
       at = lineFeeds.find("\r\n", at)) {
    lineFeeds.erase(at, 1);
  }
  const std::string scrambledPin = Scrambled(kFixturePin);
  struct Case {
    const char* what;
    std::string bytes;  // "" for no file at all
    std::vector<std::optional<std::string>> answers;
    GradebookReadError error;
    int record;
    int systemError;
  };
  // "cut before eof" stops at 919, the last record present (student 2's "end student"). One
  // student too many stops at the extra student's first record. Cancelled and wrong-PIN reads stop
  // at 215, the "end colheaders" record, which follows all the header records that carry the PIN.
  // Failures met before any record is read report record 0.
  const Case cases[] = {
      {"no file", "", {}, GradebookReadError::kCannotLock, 0, ENOENT},
      {"no header line", "just text\r\n", {}, GradebookReadError::kDamaged, 0, 0},
      {"line feeds alone", lineFeeds, {}, GradebookReadError::kLineFeedOnly, 0, 0},
      {"cut before eof", cut, {scrambledPin}, GradebookReadError::kDamaged, 793 + 2 * 63, 0},
      {"a keyword misspelt",
       ScrambledFile("VLM SYSTEM FILE False", records, scrambledPin),
       {scrambledPin},
       GradebookReadError::kDamaged,
       854,
       0},
      {"one student too many",
       FixtureFile(kMaxStudents + 1),
       {scrambledPin},
       GradebookReadError::kStudentLimit,
       793 + kMaxStudents * 63 + 1,
       0},
      {"cancelled", FixtureFile(1), {std::nullopt}, GradebookReadError::kCancelled, 215, 0},
      {"a PIN the file does not carry",
       FixtureFile(1),
       {Scrambled("11112222")},
       GradebookReadError::kWrongPin,
       215,
       0},
      {"no PIN at all", FixtureFile(1), {""}, GradebookReadError::kWrongPin, 215, 0},
      {"a line past its limit",
       "VLM SYSTEM FILE False\r\n" + std::string((1 << 20) + 1, '7') + "\r\n",
       {},
       GradebookReadError::kTooLarge,
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.File("case.vlm");
    // The file is removed first so the "no file" case finds nothing; the other cases write new
    // bytes.
    std::remove(path.c_str());
    if (!c.bytes.empty()) {
      WriteBytes(path, c.bytes);
    }
    ScriptedPinQuestion question(c.answers);
    const auto read = std::make_unique<GradebookReadResult>(ReadGradebookFile(path, question));
    EXPECT_EQ(read->failure.error, c.error) << read->failure.reason;
    EXPECT_EQ(read->failure.record, c.record);
    EXPECT_EQ(read->failure.systemError, c.systemError);
    // Each case must ask exactly as many questions as it scripts answers, and none where it
    // scripts none.
    EXPECT_EQ(question.asked.size(), c.answers.size());
    // Whatever the failure, the book comes back with no students and its default settings.
    EXPECT_EQ(read->book.NumStudents, 0);
    EXPECT_EQ(read->book.StudentInfo[1][Slot::LastName], "");
    EXPECT_EQ(read->book.Settings.CourseName, "Course Name");
  }
}

// An old plain file carries no PIN, so the question is never asked.
// An identity record that ends the user name in a bar (found by fuzzing): the name reads as a
// save keeps it, so the book saves and reopens the same.
TEST_F(GradebookReadWriteTest, AUserNameEndingTheRecordInABarReopensTheSame) {
  std::vector<std::string> records = FixtureRecords(1);
  // The record ends in a single bar where the fixture ends in two.
  records[0] = "Fixture Course||Fixture Teacher||32||0||" + Scrambled(kFixtureUser) + "|";
  const std::string path = folder.File("bar.vlm");
  WriteBytes(path, ScrambledFile("VLM SYSTEM FILE False", records, Scrambled(kFixturePin)));
  // Two answers, because the same question also answers the read of the copy below.
  ScriptedPinQuestion question({Scrambled(kFixturePin), Scrambled(kFixturePin)});
  const auto read = std::make_unique<GradebookReadResult>(ReadGradebookFile(path, question));
  ASSERT_EQ(read->failure.error, GradebookReadError::kNone) << read->failure.reason;
  // The user name keeps its scrambled form through the read.
  EXPECT_EQ(read->book.Pins.InstructorUsername, Scrambled(kFixtureUser));

  const std::string copy = folder.File("copy.vlm");
  const GradebookWriteFailure written =
      WriteGradebookFile(read->book, copy, SavedStudents::kAll, clock, digits);
  ASSERT_EQ(written.error, GradebookWriteError::kNone) << written.reason;
  const auto again = std::make_unique<GradebookReadResult>(ReadGradebookFile(copy, question));
  ASSERT_EQ(again->failure.error, GradebookReadError::kNone) << again->failure.reason;
  EXPECT_EQ(again->book.Pins.InstructorUsername, Scrambled(kFixtureUser));
}

TEST_F(GradebookReadWriteTest, APlainFileIsReadWithoutAQuestion) {
  const std::string path = folder.File("plain.vlm");
  std::vector<std::string> lines{"VLM SYSTEM FILE False",
                                 "Old Course||Old Teacher||",
                                 "",
                                 "begin colheaders",
                                 "T1",
                                 "100",
                                 "weight",
                                 "formula",
                                 "end colheaders",
                                 "begin stats",
                                 "end stats",
                                 "begin bar/pie data"};
  // An old file still needs one empty bar/pie line and one empty frequency line for every column;
  // the stats section may be empty.
  for (int c = 1; c <= kNumColumns; ++c) {
    lines.push_back("");
  }
  lines.push_back("end bar/pie data");
  lines.push_back("begin freq data");
  for (int c = 1; c <= kNumColumns; ++c) {
    lines.push_back("");
  }
  lines.push_back("end freq data");
  lines.push_back("eof");
  WriteBytes(path, PlainFile(lines));
  // With no answers scripted, any question at all would fail the test.
  ScriptedPinQuestion question({});
  const auto read = std::make_unique<GradebookReadResult>(ReadGradebookFile(path, question));
  ASSERT_EQ(read->failure.error, GradebookReadError::kNone) << read->failure.reason;
  EXPECT_EQ(read->book.Settings.CourseName, "Old Course");
  EXPECT_EQ(read->book.ColHeaders[HeaderRow::Title][1], "T1");
  // A file without a PIN leaves the book with an empty instructor PIN.
  EXPECT_EQ(read->book.Pins.InstructorPIN, "");
  EXPECT_TRUE(question.asked.empty());
}

TEST_F(GradebookReadWriteTest, WriteFailuresSayWhichAndWhy) {
  auto withoutPin = OddClass();
  // Clearing both PINs is what makes the writer refuse with kNoPin.
  withoutPin->Pins.InstructorPIN.clear();
  withoutPin->Pins.DepartmentPIN.clear();
  const auto odd = OddClass();
  struct Case {
    const char* what;
    const Gradebook& book;
    std::string path;
    GradebookWriteError error;
    int systemError;
  };
  // A bare file name has no folder part and gives kNoFolder, while a folder that does not exist
  // gives kSystem with ENOENT. Either way nothing stays held and no file is created.
  const Case cases[] = {
      {"a book without a PIN", *withoutPin, folder.File("a.vlm"), GradebookWriteError::kNoPin, 0},
      {"a path without a folder", *odd, "a.vlm", GradebookWriteError::kNoFolder, 0},
      {"a folder that is not there", *odd, folder.File("gone/a.vlm"), GradebookWriteError::kSystem,
       ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GradebookLock held;
    const GradebookWriteFailure failure =
        WriteGradebookFile(c.book, c.path, SavedStudents::kAll, clock, digits, &held);
    EXPECT_EQ(failure.error, c.error);
    EXPECT_EQ(failure.systemError, c.systemError);
    EXPECT_FALSE(held.IsHeld());
    EXPECT_FALSE(std::filesystem::exists(c.path));
  }
}

// The reader takes a line of at most 1 MiB and a file of at most 64 MiB, and every character
// is written as four digits after a one-character prefix: a note of 262,143 characters fills a
// line of 1,048,576 digits. A book past either limit is not written at all, so the file it was
// to replace stays as it was and can still be opened.
TEST_F(GradebookReadWriteTest, ABookTheReaderCouldNotTakeBackIsNotWritten) {
  const std::string path = folder.File("book.vlm");
  {
    auto longest = OddClass();
    longest->StudentNotes[2] = std::string(262143, 'n');
    // The CR LF inside the note must survive the round trip even though the reader ends lines at
    // CR.
    longest->StudentNotes[2][1000] = '\r';  // a pasted note keeps its line ends
    longest->StudentNotes[2][1001] = '\n';
    ASSERT_EQ(WriteGradebookFile(*longest, path, SavedStudents::kAll, clock, digits).error,
              GradebookWriteError::kNone);
    ScriptedPinQuestion question({Scrambled("13579")});
    const auto read = std::make_unique<GradebookReadResult>(ReadGradebookFile(path, question));
    ASSERT_EQ(read->failure.error, GradebookReadError::kNone) << read->failure.reason;
    EXPECT_TRUE(read->book.StudentNotes[2] == longest->StudentNotes[2]);
    ExpectSameBook(*longest, read->book);
    // Written again with the same digits, the book read back gives the same bytes.
    CyclingDigits sameDigits;
    const std::string again = folder.File("again.vlm");
    ASSERT_EQ(WriteGradebookFile(read->book, again, SavedStudents::kAll, clock, sameDigits).error,
              GradebookWriteError::kNone);
    EXPECT_TRUE(ReadBytes(again) == ReadBytes(path));
    // Removed so the folder holds only `path` when the cases below count its entries.
    std::filesystem::remove(again);
  }
  // Kept to prove that each refused write below leaves the file exactly as it was.
  const std::string old = ReadBytes(path);

  auto overNote = OddClass();
  // One character more than the longest note written above.
  overNote->StudentNotes[2] = std::string(262144, 'n');
  auto overGrade = OddClass();
  // A grade cell is measured the same way; it fails as row 3 with `note` false.
  overGrade->Grades[3][7] = std::string(262144, '9');
  auto overTitle = OddClass();
  // A column title is not a student row, so the failure reports row 0.
  overTitle->ColHeaders[HeaderRow::Title][52] = std::string(262144, 'T');
  // 64 notes of 262,143 characters alone make 64 lines of 1,048,578 bytes: 67,108,992 bytes.
  auto overFile = OddClass();
  for (int row = 1; row <= 64; ++row) {
    overFile->StudentInfo[row][Slot::LastName] = "S" + std::to_string(row);
    overFile->StudentNotes[row] = std::string(262143, 'n');
  }
  // Raises the count to at least 64, so all 64 long notes are saved.
  overFile->NumStudents = std::max(overFile->NumStudents, 64);
  struct Case {
    const char* what;
    const Gradebook& book;
    SavedStudents students;
    GradebookWriteError error;
    int row;
    bool note;
  };
  const Case cases[] = {
      {"a note one character too long", *overNote, SavedStudents::kAll,
       GradebookWriteError::kLineTooLong, 2, true},
      {"a grade cell too long", *overGrade, SavedStudents::kAll, GradebookWriteError::kLineTooLong,
       3, false},
      {"a column title too long", *overTitle, SavedStudents::kAll,
       GradebookWriteError::kLineTooLong, 0, false},
      {"a file past 64 MiB", *overFile, SavedStudents::kAll, GradebookWriteError::kFileTooLarge, 0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GradebookLock held;
    const GradebookWriteFailure failure =
        WriteGradebookFile(c.book, path, c.students, clock, digits, &held);
    EXPECT_EQ(failure.error, c.error);
    EXPECT_EQ(failure.row, c.row);
    EXPECT_EQ(failure.note, c.note);
    EXPECT_EQ(failure.systemError, 0);
    // The refused write keeps the old file. The single directory entry checked below shows no
    // other file is left in the folder.
    EXPECT_TRUE(failure.fileKept);
    EXPECT_FALSE(held.IsHeld());
    EXPECT_TRUE(ReadBytes(path) == old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
  }

  // A subset is measured as written: without the student of the long note it is saved.
  for (int row = 1; row <= overNote->NumStudents; ++row) {
    // Every row but 2 is flagged, so kFlagged leaves out the long note and succeeds, while
    // kNotFlagged writes only row 2 and is refused.
    overNote->StudentInfo[row][Slot::Section] = row == 2 ? "A01" : "*A01";
  }
  const std::string subset = folder.File("subset.vlm");
  EXPECT_EQ(WriteGradebookFile(*overNote, subset, SavedStudents::kFlagged, clock, digits).error,
            GradebookWriteError::kNone);
  const GradebookWriteFailure refused =
      WriteGradebookFile(*overNote, subset, SavedStudents::kNotFlagged, clock, digits);
  EXPECT_EQ(refused.error, GradebookWriteError::kLineTooLong);
  EXPECT_EQ(refused.row, 2);
}

}  // namespace
}  // namespace velmar::testing
