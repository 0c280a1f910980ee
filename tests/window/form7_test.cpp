// The CSV column dialog: the header read at load, the column choice and the pair file.

#include "velmar/window/csv/form7.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/text_file.h"
#include "platform/fake/scripted_ui.h"
#include "support/sparse_file.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/model/message_box.h"

namespace velmar {
namespace {

// Compose joins the three fields with bare commas. The round trip still recovers the path with its
// two commas, so Parse does not split on every comma.
TEST(CsvColumnRequestTest, ThePathMayHoldCommas) {
  const CsvColumnRequest request{"STUDENT NUMBER", "/home/a,b/marks, final.csv", "/run/v/p.tmp"};
  EXPECT_EQ(request.Compose(), "STUDENT NUMBER,/home/a,b/marks, final.csv,/run/v/p.tmp");
  const CsvColumnRequest back = CsvColumnRequest::Parse(request.Compose());
  EXPECT_EQ(back.keyName, "STUDENT NUMBER");
  EXPECT_EQ(back.csvPath, "/home/a,b/marks, final.csv");
  EXPECT_EQ(back.pairFilePath, "/run/v/p.tmp");
}

// Each test gets a fresh temporary directory. The CSV name holds a comma and a space, so every
// request this fixture composes carries a path with a comma.
class Form7Test : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velmar-form7-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, so after the call pattern names the created directory.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    csv_ = dir_ + "/marks, term 1.csv";
    pairs_ = dir_ + "/pairs.tmp";
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps teardown from throwing when the directory is already gone.
    std::filesystem::remove_all(dir_, ec);
  }

  // Loads the dialog on a CSV file holding bytes.
  Form7& Load(const std::string& bytes, const std::string& key = kCsvKeyStudentNumber) {
    ReplaceFile(csv_, bytes);
    // A new Form7 replaces any earlier one, so no list or tag state carries over between loads
    // within a test.
    form_ = std::make_unique<Form7>(ui);
    // The tag carries the request into the dialog and its answer, OK or CANCEL, back out.
    form_->tag = CsvColumnRequest{key, csv_, pairs_}.Compose();
    form_->Form_Load();
    return *form_;
  }
  // Chooses list row `row` and presses OK.
  void Choose(int row) {
    // The row is set on the field directly, so no Click event runs; -1 means no row is chosen.
    form_->Ctl("List1").listIndex = row;
    // Index 0 of Command1 is OK; index 1 is Cancel, as CancelWritesNothing shows.
    form_->Command1_Click(0);
  }
  std::string Pairs() const {
    // "(none)" keeps a missing pair file apart from an empty one.
    return std::filesystem::exists(pairs_) ? ReadFileBytes(pairs_) : "(none)";
  }

  std::string dir_;
  std::string csv_;
  std::string pairs_;
  ScriptedUi ui;
  std::unique_ptr<Form7> form_;
};

// The key is matched without regard to case, blank lines and records lacking the chosen field are
// skipped, and each surviving record gives one quoted key,grade pair ending in CRLF.
TEST_F(Form7Test, TheHeaderFillsTheListAndTheChosenColumnGoesToThePairFile) {
  Form7& f = Load(
      "Name,student number,Quiz 1\r\n"
      "\"Doe, Jane\",111,78.5\r\n"
      "\r\n"                   // a blank line gives no pair
      "Roe,222\r\n"            // nor a record without the grade field
      "Poe,333,\"9\"\"\"\r\n"  // a doubled quote
      "Moe,444,EOF\r\n"        // "EOF" is a grade like any
      "Zoe,555,61");           // the last line needs no line feed
  EXPECT_EQ(f.Ctl("List1").list, (std::vector<std::string>{"Name", "student number", "Quiz 1"}));
  // KeyFieldIndex counts from one, so 2 is "student number", list row 1.
  EXPECT_EQ(f.KeyFieldIndex, 2);
  // Until OK succeeds the answer stays CANCEL.
  EXPECT_EQ(f.tag, "CANCEL");
  EXPECT_FALSE(f.TakeRequests().unloadRequested);

  ui.ExpectMessage("STUDENT NUMBER is used for matching\r\nPlease select a grade column",
                   MsgStyle::kInformation, kMessageBoxTitle, MsgAnswer::kOk);
  // Row 1 is the key column itself, so the dialog asks for a grade column and stays open.
  Choose(1);
  ui.ExpectMessage("Please click a grade column to load", MsgStyle::kInformation, kMessageBoxTitle,
                   MsgAnswer::kOk);
  // Row -1 means nothing is chosen, which also leaves the dialog open.
  Choose(-1);
  EXPECT_FALSE(f.TakeRequests().unloadRequested);

  // Row 2 is "Quiz 1". Records "Roe,222" and the blank line give no pair, and "Zoe,555,61" is
  // taken even without a final line feed.
  Choose(2);
  EXPECT_EQ(f.tag, "OK");
  EXPECT_TRUE(f.TakeRequests().unloadRequested);
  EXPECT_EQ(Pairs(),
            "\"111\",\"78.5\"\r\n\"333\",\"9\"\"\r\n\"444\",\"EOF\"\r\n\"555\",\"61\"\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(pairs_.c_str(), &st), 0);
  // The pair file is created readable and writable by its owner only.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Form7Test, TheLastOfSeveralKeyColumnsInAnyCaseIsTheKey) {
  // The leading byte-order mark is stripped from the first header. Both first and third headers
  // match the key, and the last one wins: KeyFieldIndex is 3, so row 0, the first column, is a
  // valid grade column.
  Form7& f = Load("\xEF\xBB\xBFStudent Number,A,STUDENT number\n1,2,3\n");
  EXPECT_EQ(f.KeyFieldIndex, 3);
  EXPECT_EQ(f.HeaderFieldCount, 3);
  Choose(0);
  // The key comes from the third field, "3", and the grade from the first, "1".
  EXPECT_EQ(Pairs(), "\"3\",\"1\"\r\n");
}

TEST_F(Form7Test, AHeaderWithoutTheKeyCancelsTheLoad) {
  // Cases in order: no key column, the key as the only column, an empty file, and a header with a
  // stray quote. Each cancels at load with a question-style message and an empty title.
  const std::string headers[] = {"Name,Quiz\n1,2\n", "Student Number\n1\n", "", "a\"b,c\n"};
  for (const std::string& header : headers) {
    ui.ExpectMessage("Missing STUDENT NUMBER field...Load Cancelled\r\n" + csv_,
                     MsgStyle::kQuestion, "", MsgAnswer::kOk);
    Form7& f = Load(header);
    EXPECT_TRUE(f.TakeRequests().unloadRequested) << header;
    EXPECT_EQ(f.tag, "CANCEL");
  }
  // "Student Number" plus 500 ",x" makes 501 fields, one past the 500-field limit, so this header
  // is refused even though it holds the key.
  std::string wide = "Student Number";
  for (int i = 0; i < 500; ++i) {
    wide += ",x";
  }
  ui.ExpectMessage("Missing STUDENT NUMBER field...Load Cancelled\r\n" + csv_, MsgStyle::kQuestion,
                   "", MsgAnswer::kOk);
  EXPECT_TRUE(Load(wide + "\n").TakeRequests().unloadRequested);
}

// A file or a record past a limit stops the import with a message naming the file: at the
// dialog's load for the file or its header, at OK for a later record (no pair file then).
TEST_F(Form7Test, AFileOrARecordPastItsLimitCancelsTheLoad) {
  // One MiB is 1048576 bytes. The cases are a 65 MiB file with line feeds every half MiB, a 2 MiB
  // file with no line feed at all, and that same file behind a valid header.
  constexpr off_t kMiB = 1 << 20;
  const struct {
    const char* head;  // the start of the file, then zeros up to size
    off_t size;
    off_t every;  // a line feed after every so many bytes, 0 for none
    bool atLoad;
    const char* message;
  } cases[] = {
      {"", 65 * kMiB, kMiB / 2, true, "Error..File size limit exceeded (64 MB)"},
      {"", 2 * kMiB, 0, true, "Error..Line length limit exceeded (1 MB)"},
      {"Student Number,Quiz\n", 2 * kMiB, 0, false, "Error..Line length limit exceeded (1 MB)"},
  };
  for (const auto& c : cases) {
    // Only the first and last cases trip at load. The third case's header is short and valid, so
    // its oversized record is met only when OK reads the file.
    ASSERT_TRUE(testing::MakeSparseFile(csv_, c.size, c.every, '\n'));
    const std::string head = c.head;
    const int fd = ::open(csv_.c_str(), O_WRONLY | O_CLOEXEC);
    // pwrite at offset 0 overwrites the start of the zero-filled file with the case's head.
    ASSERT_EQ(::pwrite(fd, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
    ::close(fd);
    // A stale pair file is planted so that the failed import can be shown to remove it rather than
    // leave old pairs behind.
    ReplaceFile(pairs_, "old pairs");
    const std::string text = c.message + std::string("...Load Cancelled\r\n") + csv_;
    form_ = std::make_unique<Form7>(ui);
    form_->tag = CsvColumnRequest{kCsvKeyStudentNumber, csv_, pairs_}.Compose();
    if (c.atLoad) {
      ui.ExpectMessage(text, MsgStyle::kExclamation, "", MsgAnswer::kOk);
    }
    form_->Form_Load();
    if (!c.atLoad) {
      EXPECT_FALSE(form_->TakeRequests().unloadRequested);
      ui.ExpectMessage(text, MsgStyle::kExclamation, "", MsgAnswer::kOk);
      Choose(1);
      EXPECT_FALSE(std::filesystem::exists(pairs_)) << c.message;
    }
    // VerifyAndClear fails the test if an expected message was not shown.
    ui.VerifyAndClear();
    EXPECT_TRUE(form_->TakeRequests().unloadRequested) << c.message;
    EXPECT_EQ(form_->tag, "CANCEL");
  }
}

TEST_F(Form7Test, ABadRecordAbandonsThePairFile) {
  ReplaceFile(pairs_, "old pairs");
  // In record 2 a closing quote is followed by "0" instead of a comma or the end of the line.
  // Record 1 parses, yet the whole pair file is dropped, the planted one included.
  Form7& f = Load("Student Number,Quiz\n1,50\n2,\"6\"0\n3,70\n");
  ui.ExpectMessage("Bad CSV Record..Aborted\r\n2,\"6\"0", MsgStyle::kExclamation, "",
                   MsgAnswer::kOk);
  Choose(1);
  EXPECT_EQ(f.tag, "CANCEL");
  EXPECT_FALSE(std::filesystem::exists(pairs_));

  // A long bad record is shown whole.
  const std::string longBad = "2,\"" + std::string(400, 'x') + "\"0";
  Load("Student Number,Quiz\n" + longBad + "\n");
  ui.ExpectMessage("Bad CSV Record..Aborted\r\n" + longBad, MsgStyle::kExclamation, "",
                   MsgAnswer::kOk);
  Choose(1);
  EXPECT_EQ(form_->tag, "CANCEL");

  // "9" plus 500 ",1" gives 501 fields. This message shows only the first 300 characters and then
  // "...", while the bad-quote record above, over 400 characters long, is shown whole.
  std::string wide = "9";
  for (int i = 0; i < 500; ++i) {
    wide += ",1";
  }
  Load("Student Number,Quiz\n" + wide + "\n");
  ui.ExpectMessage(
      "Bad CSV Record..More than 500 Fields..Aborted\r\n" + wide.substr(0, 300) + "...",
      MsgStyle::kExclamation, "", MsgAnswer::kOk);
  Choose(1);
  EXPECT_EQ(form_->tag, "CANCEL");
}

TEST_F(Form7Test, AWebctRecordNeedsTheHeadersFieldCount) {
  // With the user-id key the import is held to the header's field count: two headers against three
  // fields abandons it.
  Form7& f = Load("User Id,Quiz\njdoe,50,extra\n", kCsvKeyUserId);
  ui.ExpectMessage(
      "Import Abandoned Bad WebCT CSV Record..Inconsistent Number of Fields\r\njdoe,50,extra",
      MsgStyle::kExclamation, "", MsgAnswer::kOk);
  Choose(1);
  EXPECT_EQ(f.tag, "CANCEL");
  EXPECT_FALSE(std::filesystem::exists(pairs_));
  // A CSV import takes the same record.
  Load("Student Number,Quiz\n111,50,extra\n");
  Choose(1);
  EXPECT_EQ(Pairs(), "\"111\",\"50\"\r\n");
}

// OK before any row is clicked: neither the first column (names here) nor the key is taken.
TEST_F(Form7Test, OkWithoutAChosenRowAsksForOneAndStays) {
  const struct {
    const char* file;
    const char* key;
  } cases[] = {
      {"Last Name,Student Number,Quiz\nDoe,111,50\n", kCsvKeyStudentNumber},
      {"User Id,Quiz\njdoe,50\n", kCsvKeyUserId},
  };
  for (const auto& c : cases) {
    Form7& f = Load(c.file, c.key);
    // Load leaves no row chosen, even though row 0 is a plain name column in the first case.
    EXPECT_EQ(f.Ctl("List1").listIndex, -1) << c.key;
    ui.ExpectMessage("Please click a grade column to load", MsgStyle::kInformation,
                     kMessageBoxTitle, MsgAnswer::kOk);
    // OK with no row shows the request, keeps the answer CANCEL and the dialog open, and writes no
    // pair file.
    f.Command1_Click(0);
    EXPECT_EQ(f.tag, "CANCEL") << c.key;
    EXPECT_FALSE(f.TakeRequests().unloadRequested) << c.key;
    EXPECT_FALSE(std::filesystem::exists(pairs_)) << c.key;
    ui.VerifyAndClear();
  }
}

TEST_F(Form7Test, CancelWritesNothing) {
  Form7& f = Load("Student Number,Quiz\n1,50\n");
  // Cancel closes the dialog without reading the records or creating a pair file.
  f.Command1_Click(1);
  EXPECT_EQ(f.tag, "CANCEL");
  EXPECT_TRUE(f.TakeRequests().unloadRequested);
  EXPECT_FALSE(std::filesystem::exists(pairs_));
}

}  // namespace
}  // namespace velmar
