/*
 * Tests the Registrar class list load. RegistrarCodeCheck normalises status codes,
 * RegistrarClassList splits records into fields, and RegistrarLoad is driven end to end through a
 * scripted UI. The fixture holds the gradebook, the file state, a recording window, a ScriptedUi
 * whose dialogs must be queued in the order they are shown (the file chooser first) and Hooks that
 * log callbacks. Each Run builds a new RegistrarLoad over that shared state and clicks it. The
 * tests check fresh loads against updates of an existing class, along with the codes, the Modified
 * flag, the current file and its lock, and the window labels. Some tests save and reopen the book
 * to confirm that what the load shows survives a round trip.
 */
#include "velmar/exchange/registrar/registrar_load.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/clock.h"
#include "common/scrambler.h"
#include "exchange/temp_home.h"
#include "model/recording_window.h"
#include "platform/fake/scripted_ui.h"
#include "support/sparse_file.h"
#include "velmar/exchange/loads/input_file.h"
#include "velmar/model/current_directory.h"
#include "velmar/model/gradebook_lock.h"
#include "velmar/model/gradebook_reader.h"
#include "velmar/model/gradebook_writer.h"
#include "velmar/model/message_box.h"

namespace velmar {
namespace {

constexpr const char* kTitle = kMessageBoxTitle;
// Message styles add up as flags. The question uses three buttons with a question icon, and
// failures that offer the viewer use the same buttons with an exclamation icon.
constexpr int kQuestion3 = MsgStyle::kYesNoCancel + MsgStyle::kQuestion;
constexpr int kFailureStyle = MsgStyle::kYesNoCancel + MsgStyle::kExclamation;
constexpr const char* kMixed = "Multiple Registrar Codes Detected...Proceed?";
constexpr const char* kUpdateQuestion = "Update and Add into Current Class?";
// The short-record test also gets this text, so it covers more than a code mismatch.
constexpr const char* kMismatch =
    "Fatal Error..Registrar Code Mismatch\r\nDo you wish to view this file in NotePad";

// A quoted comma, a quoted CR LF, blanks around unquoted fields, statuses "F" and "wdn", and a
// third record under another Registrar code.
const std::string kList =
    "\"09\",\"A\",\"ABC\",\"101\",\"UGRD\",\"01\",\"1234\",\"S1\",\"12345678\",\"Smith, Jr\","
    "\"Ann\",\"F\",\"SCI\",\"ann@x.ca\"\r\n"
    "09, A ,ABC,101,GRAD,01,1234,S2, 20000000 ,Lee,\"Bob\r\nJoe\",wdn,ART,\r\n"
    "\"09\",\"A\",\"ABC\",\"101\",\"UGRD\",\"01\",\"9999\",\"S1\",\"30000000\",\"Ng\","
    "\"Cy\",\"AUD\",\"\",\"cy@x.ca\"\r\n";

// Records each callback name in the order it is called. FileLostWarning always answers No, which
// the tests use as declining to save first. ViewFile only records the path instead of opening
// anything.
class Hooks : public RegistrarLoadWindow {
 public:
  int FileLostWarning() override {
    calls.push_back("FileLostWarning");
    return MsgAnswer::kNo;
  }
  void StudentNumberSort() override { calls.push_back("StudentNumberSort"); }
  void UncheckLastUsed() override { calls.push_back("UncheckLastUsed"); }
  void ViewFile(const std::string& path) override { viewed.push_back(path); }
  std::vector<std::string> calls;
  std::vector<std::string> viewed;
};

// Answers every PIN question with one fixed string, whatever FilePins it is given, so reading a
// saved book needs no user.
class GivenPin : public PinQuestion {
 public:
  explicit GivenPin(std::string pin) : pin_(std::move(pin)) {}
  std::optional<std::string> AccessPin(const FilePins&) override { return pin_; }

 private:
  std::string pin_;
};

class RegistrarLoadTest : public testing::TempHome {
 protected:
  // The file dialog comes first: call before queueing the messages.
  void Choose(const std::string& path) { ui.ExpectOpenFile("Open", path); }
  // A new RegistrarLoad is built on every call, so anything carried between two runs lives in
  // book, file, window, ui or hooks. VerifyAndClear runs after each click, so the next Run starts
  // from an empty script.
  void Run() {
    RegistrarLoad(book, file, window, ui, hooks).RegistrarLoad_Click();
    ui.VerifyAndClear();
  }
  // The count is incremented before it is used, so rows start at 1. The "Old" last name and the
  // grade "77" let later checks tell old rows from loaded ones.
  void AddStudent(const std::string& number, const std::string& section, const std::string& email) {
    const int row = ++book.NumStudents;
    book.StudentInfo[row][Slot::LastName] = "Old" + number;
    book.StudentInfo[row][Slot::StudentNumber] = number;
    book.StudentInfo[row][Slot::Section] = section;
    book.StudentInfo[row][Slot::EMail] = email;
    book.Grades[row][1] = "77";
  }
  const std::string& Info(int row, int slot) const { return book.StudentInfo[row][slot]; }
  // The book as a save under PIN 12345678 writes it and an open reads it back.
  std::unique_ptr<GradebookReadResult> SaveAndReopen() {
    book.Pins.InstructorPIN = Encrypt("E", "12345678");
    // A fixed clock drives VbRandomDigits, so the file that is written comes out the same on every
    // run.
    FixedClock clock{2026, 12, 16, 8, 0, 0};
    VbRandomDigits digits(clock);
    const std::string saved =
        Write("saved.vlm", GradebookFileText(book, SavedStudents::kAll, digits));
    // The question answers with the stored encrypted PIN string, the same value that was written
    // into the file.
    GivenPin question(book.Pins.InstructorPIN);
    return std::make_unique<GradebookReadResult>(ReadGradebookFile(saved, question));
  }

  Gradebook book;
  GradebookFileState file;
  RecordingWindow window;
  ScriptedUi ui;
  Hooks hooks;
};

// Only the listed uppercase codes survive, and "F" becomes "WDF". Lowercase codes, a leading
// blank, an empty string and unknown codes all become empty.
TEST(RegistrarCodeCheckTest, KeepsOnlyTheKnownStatuses) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"F", "WDF"},   {"WDF", "WDF"}, {"SPC", "SPC"}, {"WDN", "WDN"},
               {"AUD", "AUD"}, {"INC", "INC"}, {"IPR", "IPR"}, {"wdn", ""},
               {"f", ""},      {" AUD", ""},   {"", ""},       {"XYZ", ""}};
  for (const auto& c : cases) {
    std::string status = c.in;
    RegistrarCodeCheck(status);
    EXPECT_EQ(status, c.out) << c.in;
  }
}

// The first line has only 13 fields, so the record continues onto the next line and "12" becomes
// field 14, with fields counted from 1. The second record ends with a comma, which leaves field 14
// empty. A line holding only a blank, followed by an empty line, then ends the file.
TEST(RegistrarClassListTest, RecordsSpanLinesAndTrailingLineEndsEndTheFile) {
  RegistrarClassList list(
      "09,A,1,2,3,4,5,6,7,8,9,10,11\r\n12\r\n"
      "\"09\" x,A,1,2,3,4,5,6,7,8,9,10,11,\r\n \r\n\r\n");
  RegistrarFields f;
  ASSERT_EQ(list.Next(f), RegistrarClassList::Read::kRecord);
  EXPECT_EQ(f[13], "11");
  EXPECT_EQ(f[14], "12");
  ASSERT_EQ(list.Next(f), RegistrarClassList::Read::kRecord);
  EXPECT_EQ(f[1], "09");  // what follows the closing quote is dropped
  EXPECT_EQ(f[14], "");
  EXPECT_EQ(list.Next(f), RegistrarClassList::Read::kEnd);

  // The file ends after 5 fields, so the result is kShort. Fields read so far are kept, and the
  // rest are cleared: f[6] was "4" from the previous record and is now empty.
  RegistrarClassList cut("09,A,1,2,3\r\n");
  ASSERT_EQ(cut.Next(f), RegistrarClassList::Read::kShort);
  EXPECT_EQ(f[5], "3");
  EXPECT_EQ(f[6], "");
  // A comma at the very end still promises an empty last field.
  RegistrarClassList last("09,A,1,2,3,4,5,6,7,8,9,10,11,");
  EXPECT_EQ(last.Next(f), RegistrarClassList::Read::kRecord);
}

// Each combination resets the book and the hooks. kList's third record has 9999 where the first
// two have 1234, which raises the mixed-code question. In an update, Ann's number 12345678 matches
// the first old row, giving 1 matched and 2 added.
TEST_F(RegistrarLoadTest, FreshLoadAndUpdateUnderBothAnswersToMixedCodes) {
  for (const bool update : {false, true}) {
    for (const int answer : {MsgAnswer::kYes, MsgAnswer::kNo, MsgAnswer::kCancel}) {
      SCOPED_TRACE(std::string(update ? "update " : "fresh ") + std::to_string(answer));
      book = Gradebook();
      hooks = Hooks();
      Choose(Write("class.rcl", kList));
      if (update) {
        // A class without a code: every record differs from it, so the question comes first.
        AddStudent("12345678", "*S9", "old@x.ca");
        AddStudent("15000000", "S3", "keep@x.ca");
        ui.ExpectMessage(kUpdateQuestion, kQuestion3, kTitle, MsgAnswer::kYes);
      }
      ui.ExpectMessage(kMixed, kQuestion3, kTitle, answer);
      if (answer != MsgAnswer::kYes)
        ui.ExpectMessage(kMismatch, kFailureStyle, kTitle, MsgAnswer::kNo);
      if (update && answer == MsgAnswer::kYes)
        ui.ExpectMessage(
            "Matched Students:  1\r\nStudents Added:  2\r\nnote: added students are forced to "
            "the end\r\nof the file for review. Use Sort to reorder.",
            MsgStyle::kInformation, kTitle, MsgAnswer::kOk);
      Run();

      // Declining the mixed-code question leaves the book unmodified. A fresh load ends with no
      // students at all, and an update keeps the old rows untouched.
      if (answer != MsgAnswer::kYes) {
        if (update) {
          // Nothing was applied: the question came at the first record.
          EXPECT_EQ(book.NumStudents, 2);
          EXPECT_EQ(Info(1, Slot::Section), "*S9");
        } else {
          EXPECT_EQ(book.NumStudents, 0);
        }
        EXPECT_FALSE(book.Modified);
        continue;
      }
      EXPECT_TRUE(book.Modified);
      // A fresh load gives 3 rows. An update overwrites Ann in row 1, keeps 15000000 in row 2 and
      // appends Bob and Cy as rows 3 and 4.
      EXPECT_EQ(book.NumStudents, 3 + (update ? 1 : 0));
      // The fresh load keeps the list's order; the update appends after the class.
      const int ann = 1;
      const int bob = update ? 3 : 2;
      const int cy = update ? 4 : 3;
      EXPECT_EQ(Info(ann, Slot::LastName), "Smith, Jr");
      EXPECT_EQ(Info(ann, Slot::Status), "WDF");
      EXPECT_EQ(Info(ann, Slot::Section), "S1");  // the flag is gone
      // Career codes are field 5, a blank and field 13, so Cy's empty field 13 gives "UGRD ". The
      // student code is fields 3, 4, 6 and 7, and the class code adds fields 1 and 2 in front.
      EXPECT_EQ(Info(ann, Slot::CareerCodes), "UGRD SCI");
      EXPECT_EQ(Info(ann, Slot::EMail), "ann@x.ca");
      EXPECT_EQ(book.StudentRegistrarCode[ann], "ABC 101 01 1234");
      // The quoted CR LF inside Bob's given name becomes one blank, and the blanks around his
      // number are trimmed. His lowercase "wdn" fails the status check and becomes empty.
      EXPECT_EQ(Info(bob, Slot::GivenName), "Bob Joe");
      EXPECT_EQ(Info(bob, Slot::StudentNumber), "20000000");
      EXPECT_EQ(Info(bob, Slot::Status), "");
      EXPECT_EQ(Info(bob, Slot::EMail), "");
      EXPECT_EQ(Info(cy, Slot::CareerCodes), "UGRD ");
      EXPECT_EQ(book.StudentRegistrarCode[cy], "ABC 101 01 9999");
      if (update) {
        EXPECT_EQ(book.Settings.RegistrarCode, "");  // an update never sets the class code
        EXPECT_EQ(book.Grades[1][1], "77");
        EXPECT_EQ(Info(2, Slot::EMail), "keep@x.ca");
        // An update sorts by student number, while a fresh load unchecks the last-used entry.
        EXPECT_EQ(hooks.calls, (std::vector<std::string>{"StudentNumberSort"}));
      } else {
        EXPECT_EQ(book.Settings.RegistrarCode, "09 A ABC 101 01 1234");
        EXPECT_EQ(hooks.calls, (std::vector<std::string>{"UncheckLastUsed"}));
      }
      // The load ends with four window calls: the two labels, the scroll maximum and the grid
      // refresh.
      ASSERT_GE(window.calls.size(), 4u);
      const std::vector<std::string> tail(window.calls.end() - 4, window.calls.end());
      EXPECT_EQ(tail, (std::vector<std::string>{
                          "Label1(2)=Registrar Code: " + book.Settings.RegistrarCode,
                          "Label1(3)=Number\r\nof\r\nStudents\r\n\r\n " +
                              std::to_string(book.NumStudents),
                          "SetVscrollMax", "GridRefresh(3)"}));
      // Clearing the calls here means the next combination's last four calls are its own.
      window.calls.clear();
    }
  }
}

// Control characters in the class code become one blank a run, as the gradebook reader takes
// them: records of one code still agree, and a saved book opens with the same code.
TEST_F(RegistrarLoadTest, TheClassCodeKeepsNoControlCharacterAndReopensTheSame) {
  // The NUL is added as a std::string because a NUL inside a literal would end the C string there.
  // The literal is split after "\x02" because hex escapes take every following hex digit, so
  // "\x021" would be a single character.
  const std::string record = "09,A,\"AB\rC\",\"10" + std::string(1, '\0') +
                             "1\",UGRD,\"0\x01\x02"
                             "1\",1234,S1,";
  // After clean-up both records carry the same code, so no mixed-code question is queued.
  Choose(Write("class.rcl", record + "1,L,G,,SCI,\r\n" + record + "2,M,H,,SCI,\r\n"));
  Run();
  EXPECT_EQ(book.NumStudents, 2);
  // "AB\rC" gives "AB C", the NUL gives "10 1", and the run of \x01\x02 collapses to a single
  // blank in "0 1".
  EXPECT_EQ(book.Settings.RegistrarCode, "09 A AB C 10 1 0 1 1234");
  EXPECT_EQ(window.calls[window.calls.size() - 4],
            "Label1(2)=Registrar Code: 09 A AB C 10 1 0 1 1234");

  const auto again = SaveAndReopen();
  ASSERT_EQ(again->failure.error, GradebookReadError::kNone) << again->failure.reason;
  EXPECT_EQ(again->book.Settings.RegistrarCode, "09 A AB C 10 1 0 1 1234");
}

// The career codes and the student's Registrar code share one record of the gradebook file,
// split at "||": each run of bars becomes one bar, and no bar ends the career codes, so that
// what the load shows is what a save keeps.
TEST_F(RegistrarLoadTest, CareerCodesAndStudentCodeKeepTheSeparatorOutAndReopenTheSame) {
  // The fields are 1 "09", 2 "A", 3 "A||B" and 4 "1", then the career in field 5, then 6 "0|", 7
  // "|||9", 8 "S1" and then the number.
  const std::string code = "09,A,A||B,1,";
  const std::string rest = ",0|,|||9,S1,";
  Choose(Write("class.rcl", code + "U||G" + rest + "1,L||N,G||H,,SCI|,e||f@x\r\n" + code + "|" +
                                rest + "2,M,H,,||,\r\n" + code + "UGRD" + rest + "3,P,Q,,,\r\n"));
  Run();
  ASSERT_EQ(book.NumStudents, 3);
  // The class code keeps its bar runs exactly as read. Only the per-student fields are collapsed.
  EXPECT_EQ(book.Settings.RegistrarCode, "09 A A||B 1 0| |||9");
  const struct {
    int row;
    const char* careers;
  } cases[] = {{1, "U|G SCI"}, {2, "| "}, {3, "UGRD "}};
  const auto again = SaveAndReopen();
  ASSERT_EQ(again->failure.error, GradebookReadError::kNone) << again->failure.reason;
  ASSERT_EQ(again->book.NumStudents, 3);
  for (const auto& c : cases) {
    EXPECT_EQ(Info(c.row, Slot::CareerCodes), c.careers) << c.row;
    // The student code fields 3, 4, 6 and 7 collapse to "A|B 1 0| |9".
    EXPECT_EQ(book.StudentRegistrarCode[c.row], "A|B 1 0| |9") << c.row;
    EXPECT_EQ(again->book.StudentInfo[c.row][Slot::CareerCodes], c.careers) << c.row;
    EXPECT_EQ(again->book.StudentRegistrarCode[c.row], "A|B 1 0| |9") << c.row;
  }
  // Fields of records of their own keep their bars.
  EXPECT_EQ(Info(1, Slot::LastName), "L||N");
  EXPECT_EQ(again->book.StudentInfo[1][Slot::LastName], "L||N");
  EXPECT_EQ(again->book.StudentInfo[1][Slot::GivenName], "G||H");
  EXPECT_EQ(again->book.StudentInfo[1][Slot::EMail], "e||f@x");
  EXPECT_EQ(again->book.Settings.RegistrarCode, "09 A A||B 1 0| |||9");
}

TEST_F(RegistrarLoadTest, EmptyListSaysSoAndOffersTheViewer) {
  // A list holding only this quoted placeholder line counts as empty. Answering Yes to the offer
  // passes the path to ViewFile.
  const std::string path = Write("empty.rcl", "\"** No Data Found to Extract **\"\r\n");
  Choose(path);
  ui.ExpectMessage(
      "Fatal Error..Registrar Class List Empty\r\nDo you wish to view this file in NotePad",
      kFailureStyle, kTitle, MsgAnswer::kYes);
  Run();
  // The first dialog shown is the file chooser, so its request shows the starting folder, the
  // filter and the must-exist flag.
  const FileDialogRequest& request = ui.Shown()[0].request;
  EXPECT_EQ(request.initialFolder, CurrentDirectory());
  EXPECT_EQ(request.filter, "(*.rcl) (*.rcl);;(*.*) (*)");
  EXPECT_TRUE(request.mustExist);
  EXPECT_EQ(book.NumStudents, 0);
  EXPECT_EQ(hooks.viewed, (std::vector<std::string>{path}));
}

// The earlier book is locked and named as current. Answering No to the update question makes this
// a fresh load. The list is cut just before "wdn", so the second record is short and raises the
// failure message.
TEST_F(RegistrarLoadTest, ShortRecordHalfWayReleasesTheEarlierBook) {
  const std::string book_path = Write("earlier.vlm", "the earlier book");
  ASSERT_TRUE(LockGradebookFile(book_path, file.LockFnum));
  file.CurrentFile = book_path;
  AddStudent("1", "", "");
  const std::string path = Write("cut.rcl", kList.substr(0, kList.find("wdn")));
  Choose(path);
  ui.ExpectMessage(kUpdateQuestion, kQuestion3, kTitle, MsgAnswer::kNo);
  ui.ExpectMessage(kMismatch, kFailureStyle, kTitle, MsgAnswer::kNo);
  Run();
  // The first record stays in memory, but the class no longer names the earlier book.
  EXPECT_EQ(book.NumStudents, 1);
  EXPECT_EQ(Info(1, Slot::LastName), "Smith, Jr");
  EXPECT_EQ(file.CurrentFile, "");
  EXPECT_FALSE(file.LockFnum.IsHeld());
  EXPECT_TRUE(IsFileAvailable(book_path));
  EXPECT_EQ(Read(book_path), "the earlier book");
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"UncheckLastUsed"}));
  EXPECT_TRUE(hooks.viewed.empty());
}

// The first run loads three students with mixed codes accepted. The second run finds a changed
// book and calls FileLostWarning, then reloads from scratch. The Yes given in the first run is not
// remembered.
TEST_F(RegistrarLoadTest, MixedCodesAreAskedAgainByTheNextCommand) {
  const std::string path = Write("class.rcl", kList);
  Choose(path);
  ui.ExpectMessage(kMixed, kQuestion3, kTitle, MsgAnswer::kYes);
  Run();
  Choose(path);
  // The hooks answer the save-first question No; the class is read afresh and asks again.
  ui.ExpectMessage(kUpdateQuestion, kQuestion3, kTitle, MsgAnswer::kNo);
  ui.ExpectMessage(kMixed, kQuestion3, kTitle, MsgAnswer::kYes);
  Run();
  EXPECT_EQ(book.NumStudents, 3);
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"UncheckLastUsed", "FileLostWarning",
                                                   "UncheckLastUsed", "UncheckLastUsed"}));
}

// The class already has a code matching the list, and neither record matches the existing student.
// Both copies of 55555555 are therefore appended, giving 0 matched and 2 added, and equal numbers
// within the list are not merged.
TEST_F(RegistrarLoadTest, UpdateAppendsTwoRecordsOfOneNewNumber) {
  book.Settings.RegistrarCode = "09 A ABC 101 01 1234";
  AddStudent("12345678", "", "");
  const std::string record = "09,A,ABC,101,UGRD,01,1234,S1,55555555,New,Kid,,SCI,kid@x.ca\r\n";
  Choose(Write("twice.rcl", record + record));
  ui.ExpectMessage(kUpdateQuestion, kQuestion3, kTitle, MsgAnswer::kYes);
  ui.ExpectMessage(
      "Matched Students:  0\r\nStudents Added:  2\r\nnote: added students are forced to the "
      "end\r\nof the file for review. Use Sort to reorder.",
      MsgStyle::kInformation, kTitle, MsgAnswer::kOk);
  Run();
  EXPECT_EQ(book.NumStudents, 3);
  EXPECT_EQ(Info(2, Slot::StudentNumber), "55555555");
  EXPECT_EQ(Info(3, Slot::StudentNumber), "55555555");
}

// Rows 2 and 3 hold leftovers beyond NumStudents. Appended rows must start with cleared grades and
// notes. When the "10" record stops the update, the count returns to 1 and rows 2 and 3 are
// emptied completely, including row 3's stale last name.
TEST_F(RegistrarLoadTest, AppendedStudentsStartEmptyAndAStoppedUpdateLeavesNoneBehind) {
  const std::string added = "09,A,ABC,101,UGRD,01,1234,S1,55555555,New,Kid,,SCI,kid@x.ca\r\n";
  const std::string mismatch = "10,A,ABC,101,UGRD,01,1234,S1,66666666,Bad,Row,,SCI,\r\n";
  for (const bool stops : {false, true}) {
    SCOPED_TRACE(stops ? "stops on a mismatch" : "reaches the end");
    book = Gradebook();
    book.Settings.RegistrarCode = "09 A ABC 101 01 1234";
    AddStudent("12345678", "", "");
    // What some earlier road left past the class.
    book.Grades[2][1] = "93";
    book.Grades[2][52] = "EXCU";
    book.StudentNotes[2] = "stale note";
    book.StudentInfo[3][Slot::LastName] = "Stale";
    Choose(Write("append.rcl", added + added + (stops ? mismatch : "")));
    ui.ExpectMessage(kUpdateQuestion, kQuestion3, kTitle, MsgAnswer::kYes);
    if (stops) {
      ui.ExpectMessage(kMismatch, kFailureStyle, kTitle, MsgAnswer::kNo);
    } else {
      ui.ExpectMessage(
          "Matched Students:  0\r\nStudents Added:  2\r\nnote: added students are forced to the "
          "end\r\nof the file for review. Use Sort to reorder.",
          MsgStyle::kInformation, kTitle, MsgAnswer::kOk);
    }
    Run();
    EXPECT_EQ(book.Grades[1][1], "77");  // the class keeps its grades
    for (int row = 2; row <= 3; ++row) {
      EXPECT_EQ(book.Grades[row][1], "") << row;
      EXPECT_EQ(book.Grades[row][52], "") << row;
      EXPECT_EQ(book.StudentNotes[row], "") << row;
    }
    if (stops) {
      EXPECT_EQ(book.NumStudents, 1);
      for (int row = 2; row <= 3; ++row) {
        EXPECT_EQ(Info(row, Slot::LastName), "") << row;
        EXPECT_EQ(Info(row, Slot::StudentNumber), "") << row;
        EXPECT_EQ(book.StudentRegistrarCode[row], "") << row;
      }
    } else {
      EXPECT_EQ(book.NumStudents, 3);
      EXPECT_EQ(Info(2, Slot::LastName), "New");
      EXPECT_EQ(Info(3, Slot::EMail), "kid@x.ca");
      EXPECT_EQ(book.StudentRegistrarCode[3], "ABC 101 01 1234");
    }
  }
}

// Of 2501 records only the first 2500 are kept, so the last kept number is 10000000 + 2500 =
// "10002500". The limit message is shown, and the book is still marked modified.
TEST_F(RegistrarLoadTest, StudentLimitStopsTheFreshLoadAt2500) {
  std::string list;
  for (int k = 1; k <= 2501; ++k)
    list += "09,A,ABC,101,UGRD,01,1234,S1," + std::to_string(10000000 + k) + ",L,G,,SCI,\r\n";
  Choose(Write("big.rcl", list + "\r\n\r\n"));
  ui.ExpectMessage("Error..VLM student limit exceeded", MsgStyle::kExclamation, kTitle,
                   MsgAnswer::kOk);
  Run();
  EXPECT_EQ(book.NumStudents, 2500);
  EXPECT_EQ(Info(2500, Slot::StudentNumber), "10002500");
  EXPECT_TRUE(book.Modified);
}

// Only a LF ends the record. The update question is asked before the terminator check. Declining
// the repair ends the load with the class, the current file and the hooks unchanged.
TEST_F(RegistrarLoadTest, LineFeedListDeclinedChangesNothing) {
  AddStudent("1", "", "");
  file.CurrentFile = Files() + "kept.vlm";
  const std::string path = Write("lf.rcl", "09,A,ABC,101,UGRD,01,1234,S1,2,L,G,,SCI,\n");
  Choose(path);
  ui.ExpectMessage(kUpdateQuestion, kQuestion3, kTitle, MsgAnswer::kNo);
  ui.ExpectMessage(
      "Unexpected Record Terminators\r\n\r\nWould you like VLM to try to repair this file?",
      MsgStyle::kYesNo + MsgStyle::kCritical, kTitle, MsgAnswer::kNo);
  ui.ExpectMessage("VLM Unable to Complete Request", MsgStyle::kCritical, kTitle, MsgAnswer::kOk);
  Run();
  EXPECT_EQ(book.NumStudents, 1);
  EXPECT_EQ(file.CurrentFile, Files() + "kept.vlm");
  EXPECT_TRUE(hooks.calls.empty());
}

// A class list past a limit is refused with a message naming it before the class is touched,
// even where a fresh load would have emptied it.
TEST_F(RegistrarLoadTest, AFileOrALinePastItsLimitChangesNothing) {
  AddStudent("1", "", "");
  book.Modified = true;
  file.CurrentFile = Files() + "kept.vlm";
  // A file of 2 MiB with no CR trips the line limit. A 1024 MiB file trips the size limit first. A
  // 65 MiB file with a CR every half MiB has short lines but is still too large.
  constexpr off_t kMiB = 1 << 20;
  const struct {
    off_t size;
    off_t every;  // a CR after every so many bytes, 0 for none
    const char* message;
  } cases[] = {
      {2 * kMiB, 0, "Error..Line length limit exceeded (1 MB)"},
      {1024 * kMiB, 0, "Error..File size limit exceeded (64 MB)"},
      {65 * kMiB, kMiB / 2, "Error..File size limit exceeded (64 MB)"},
  };
  for (const auto& c : cases) {
    const std::string path = Files() + "huge.rcl";
    ASSERT_TRUE(testing::MakeSparseFile(path, c.size, c.every));
    Choose(path);
    // The message is the limit text, a CR LF and the path. No update question or save-first
    // warning is queued, even though the book has students and is modified, so the limits are
    // checked before either.
    ui.ExpectMessage(c.message + std::string("\r\n") + path, MsgStyle::kExclamation, kTitle,
                     MsgAnswer::kOk);
    Run();
    EXPECT_EQ(book.NumStudents, 1) << c.message;
    EXPECT_EQ(Info(1, Slot::LastName), "Old1");
    EXPECT_EQ(file.CurrentFile, Files() + "kept.vlm");
    EXPECT_TRUE(book.Modified);
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_TRUE(hooks.viewed.empty());
  }
}

// ReadRepairedInput is called directly here, with no file dialog. Accepting the repair keeps the
// original bytes in path + ".problem" and turns each LF into CR LF.
TEST_F(RegistrarLoadTest, RepairedFileKeepsItsPrivateMode) {
  const std::string path = Write("marks.dpc", "1,80\n2,90\n");
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  ui.ExpectMessage(
      "Unexpected Record Terminators\r\n\r\nWould you like VLM to try to repair this file?",
      MsgStyle::kYesNo + MsgStyle::kCritical, kTitle, MsgAnswer::kYes);
  ui.ExpectMessage("Original Contents Retained in: \r\n\r\n" + path + ".problem",
                   MsgStyle::kInformation, kTitle, MsgAnswer::kOk);
  std::string bytes;
  EXPECT_EQ(ReadRepairedInput(ui, path, bytes), InputRead::kRead);
  // The repair ends the last line once more: the readers skip an empty last line.
  EXPECT_EQ(bytes, "1,80\r\n2,90\r\n\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // Masking with 0777 keeps only the permission bits, which must still be 0600 after the repair
  // rewrote the file.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // A path that does not exist gives kFailed rather than kRead.
  EXPECT_EQ(ReadRepairedInput(ui, Files() + "missing.dpc", bytes), InputRead::kFailed);
}

}  // namespace
}  // namespace velmar
