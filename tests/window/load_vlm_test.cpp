/*
 * Checks LoadVLM against book files written to a scratch folder. It covers scrambled and plain
 * formats, junk before the header, column header blocks, the student limit, broken structure, size
 * limits, identity and mail fields, relative paths, the file lock, the repair of line-feed-only
 * files, and the PIN gate with its remote reveal. GradebookReaderTest writes bytes and loads them
 * through the fixture's Load; ExpectFatal and ExpectAbandoned state the message and end state
 * every failure must give. The scripted ui, dialogs and authenticator expect their prompts in
 * order, and RecordingWindow keeps what the load showed. A test that loads one file successfully
 * and then loads again closes LockFnum in between.
 */
#include "velmar/window/commands/load_vlm.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/scrambler.h"
#include "support/sparse_file.h"
#include "velmar/model/gradebook_lock.h"
#include "velmar/model/pin_gate.h"
#include "window/gradebook_file_fixture.h"

namespace velmar::testing {
namespace {

// Every load here uses one path and one book pointer, so ExpectFatal's message and the checks
// after a load all refer to the same file and book.
class GradebookReaderTest : public GradebookFileTest {
 protected:
  // Writes bytes as a book file and loads it.
  bool LoadBytes(const std::string& bytes, const std::string& entered = kFixturePin) {
    // Always the same name, so a later load overwrites the file and FatalText names the right
    // path.
    path = folder.File("book.vlm");
    WriteBytes(path, bytes);
    // With kFixturePin already entered, the fixture files pass the PIN gate without any prompt.
    return Load(path, book, state, entered);
  }

  // Registered before the load, because the scripted ui checks messages in the order they are
  // expected.
  void ExpectFatal() { ui.ExpectMessage(FatalText(path), MsgStyle::kExclamation, kTitle, 1); }

  // A failed load leaves an empty book, no lock and no file name to save over.
  void ExpectAbandoned() {
    // These are the defaults a fresh Gradebook shows, so an abandoned load must leave none of the
    // file's content behind.
    EXPECT_EQ(book->NumStudents, 0);
    EXPECT_EQ(book->Settings.CourseName, "Course Name");
    EXPECT_EQ(book->ColHeaders[HeaderRow::Title][1], "TitleA");
    EXPECT_TRUE(book->Pins.InstructorPIN.empty());
    // The lock is released and the name cleared, so a later save cannot write over the file that
    // failed.
    EXPECT_FALSE(state.LockFnum.IsHeld());
    EXPECT_EQ(state.CurrentFile, "");
    EXPECT_TRUE(IsFileAvailable(path));
    // A failed load must not leave the ui marked busy.
    EXPECT_FALSE(ui.Busy());
  }

  bool WindowGot(const std::string& call) const {
    return std::find(window.calls.begin(), window.calls.end(), call) != window.calls.end();
  }

  std::string path;
  std::unique_ptr<Gradebook> book;
  GradebookFileState state;
};

// A successful load keeps the lock, so the file is unavailable to others until LockFnum is closed.
TEST_F(GradebookReaderTest, LoadsAScrambledFileAndKeepsItLocked) {
  ASSERT_TRUE(LoadBytes(FixtureFile(2)));
  const Gradebook& b = *book;
  EXPECT_EQ(b.Settings.CourseName, "Fixture Course");
  EXPECT_EQ(b.Settings.InstructorName, "Fixture Teacher");
  EXPECT_FALSE(b.Settings.CalculateRecommended);
  EXPECT_EQ(b.Settings.SmtpServer, "smtp.example.org");
  EXPECT_EQ(b.Pins.InstructorPIN, Scrambled(kFixturePin));
  EXPECT_EQ(b.Pins.InstructorUsername, Scrambled(kFixtureUser));
  EXPECT_EQ(b.Pins.DepartmentPIN, "");
  EXPECT_EQ(b.ColHeaders[HeaderRow::Title][52], "T52");
  EXPECT_EQ(b.ColStats[1][3], " 3");
  EXPECT_EQ(b.BarPieData[1], "bars");
  EXPECT_EQ(b.FreqData[1], "freq");
  ASSERT_EQ(b.NumStudents, 2);
  EXPECT_EQ(b.StudentInfo[2][Slot::LastName], "Last2");
  EXPECT_EQ(b.StudentInfo[2][Slot::CareerCodes], "BSC");
  EXPECT_EQ(b.StudentInfo[2][Slot::EMail], "s2@example.org");
  EXPECT_EQ(b.Grades[2][1], "2");
  EXPECT_EQ(b.StudentNotes[2], "note 2");
  EXPECT_EQ(b.ColInUse[1], kColumnInUse);
  EXPECT_TRUE(WindowGot("Label1(0)=Fixture Course"));
  // The student count goes into Label1(3) after a blank line and with a leading space: " 2".
  EXPECT_TRUE(WindowGot("Label1(3)=Number\r\nof\r\nStudents\r\n\r\n 2"));
  EXPECT_TRUE(WindowGot("MailSend(6)=SMTP Mail Server: smtp.example.org"));
  // Menu item 1 is checked because the file holds an instructor PIN; item 2 is unchecked because
  // it holds no department PIN.
  EXPECT_TRUE(WindowGot("mnuPasswordType(1)=checked"));
  EXPECT_TRUE(WindowGot("mnuPasswordType(2)=unchecked"));
  EXPECT_EQ(state.CurrentFile, path);
  EXPECT_TRUE(state.LockFnum.IsHeld());
  EXPECT_FALSE(IsFileAvailable(path));
  EXPECT_FALSE(ui.Busy());
}

// An old plain file has no PIN and loads with nothing entered. Mail settings the file lacks come
// out as HTML and "No", and its header ending in True comes with CalculateRecommended set.
TEST_F(GradebookReaderTest, OldPlainFileOpensWithoutPin) {
  std::vector<std::string> lines{"VLM SYSTEM FILE True",
                                 "Old Course||Old Teacher||",
                                 "",
                                 "begin colheaders",
                                 "Quiz",
                                 "10",
                                 "weight",
                                 "formula",
                                 "end colheaders",
                                 "begin stats",
                                 "end stats",
                                 "begin histogram"};
  // The first of the 156 lines reads "end histogram" yet is skipped as data. The block ends only
  // at the "end histogram" that follows all 156.
  for (int i = 0; i < 156; ++i) {
    lines.push_back(i == 0 ? "end histogram" : "42");  // skipped without a look
  }
  // Six student fields, with status "INC" last, then 52 grades of which only column 1 holds one.
  Append(lines, {"end histogram", "begin student new", "Old", "Student", "123", "BA", "02", "INC"});
  for (int c = 1; c <= 52; ++c) {
    lines.push_back(c == 1 ? "9" : "");
  }
  // Each note line, the empty one included, comes back ending in CR LF, giving
  // "first\r\n\r\nsecond\r\n".
  Append(lines, {"begin student note", "first", "", "second", "end student", "eof"});
  ASSERT_TRUE(LoadBytes(PlainFile(lines), ""));
  const Gradebook& b = *book;
  EXPECT_TRUE(b.Settings.CalculateRecommended);
  EXPECT_EQ(b.Settings.CourseName, "Old Course");
  EXPECT_EQ(b.Settings.MailFormat, "HTML");
  EXPECT_EQ(b.Settings.SmtpAuth, "No");
  EXPECT_EQ(b.Pins.InstructorPIN, "");
  EXPECT_EQ(b.Pins.DepartmentPIN, "");
  EXPECT_EQ(b.ColHeaders[HeaderRow::Title][1], "Quiz");
  EXPECT_EQ(b.ColHeaders[HeaderRow::Title][2], "TitleB");
  EXPECT_EQ(b.ColInUse[1], kColumnInUse);
  // Column 2 keeps its default title "TitleB" and is empty, while column 1 is in use.
  EXPECT_EQ(b.ColInUse[2], kColumnEmpty);
  ASSERT_EQ(b.NumStudents, 1);
  EXPECT_EQ(b.StudentInfo[1][Slot::Status], "INC");
  EXPECT_EQ(b.StudentInfo[1][Slot::EMail], "");
  EXPECT_EQ(b.StudentNotes[1], "first\r\n\r\nsecond\r\n");
  EXPECT_TRUE(WindowGot("mnuPasswordType(1)=unchecked"));
}

// Lines before the header are skipped, even one that reads "VLM SYSTEM", which is only the start
// of the header text.
TEST_F(GradebookReaderTest, JunkBeforeTheHeaderIsSkipped) {
  ASSERT_TRUE(LoadBytes("\r\nsaved by hand\r\nVLM SYSTEM\r\n" + FixtureFile(1)));
  EXPECT_EQ(book->NumStudents, 1);
}

TEST_F(GradebookReaderTest, HeaderBlockEndingAfterThreeColumnsKeepsTheOtherDefaults) {
  std::vector<std::string> lines{"VLM SYSTEM FILE False", "C||I", "", "begin colheaders"};
  // Each column header takes four lines: title, perfect, weight and formula.
  for (int c = 1; c <= 3; ++c) {
    Append(lines, {"Q" + std::to_string(c), "10", "1", "formula"});
  }
  // The bar/pie and freq blocks each hold one line per column, 52 lines.
  Append(lines, {"end colheaders", "begin stats", "end stats", "begin bar/pie data"});
  for (int c = 1; c <= 52; ++c) {
    lines.push_back("");
  }
  Append(lines, {"end bar/pie data", "begin freq data"});
  for (int c = 1; c <= 52; ++c) {
    lines.push_back("");
  }
  Append(lines, {"end freq data", "eof"});
  ASSERT_TRUE(LoadBytes(PlainFile(lines), ""));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Title][3], "Q3");
  EXPECT_EQ(book->ColHeaders[HeaderRow::Weight][3], "1");
  // Columns past the third keep the defaults and count as empty.
  for (int c = 4; c <= 52; ++c) {
    EXPECT_EQ(book->ColHeaders[HeaderRow::Perfect][c], "perfect") << c;
    EXPECT_EQ(book->ColInUse[c], kColumnEmpty) << c;
  }
  EXPECT_EQ(book->NumStudents, 0);
}

// Exactly kMaxStudents loads; one more is refused with the limit message, followed by the fatal
// message.
TEST_F(GradebookReaderTest, StudentLimit) {
  ASSERT_TRUE(LoadBytes(FixtureFile(kMaxStudents)));
  EXPECT_EQ(book->NumStudents, kMaxStudents);
  EXPECT_EQ(book->StudentInfo[kMaxStudents][Slot::LastName], "Last2500");
  // The first load still holds the lock, and the second load reuses the same path.
  state.LockFnum.Close();

  ui.ExpectMessage("Error..VLM student limit exceeded", MsgStyle::kExclamation, kTitle, 1);
  path = folder.File("book.vlm");
  ExpectFatal();
  EXPECT_FALSE(LoadBytes(FixtureFile(kMaxStudents + 1)));
  ExpectAbandoned();
}

// Files cut short or with a broken structure give the fatal message and an empty book.
TEST_F(GradebookReaderTest, DamagedFilesAreFatal) {
  // Each case below gets one damaged copy of the two-student fixture's records; it should give the
  // fatal message and an abandoned book.
  struct Case {
    const char* what;
    std::vector<std::string> records;
  };
  std::vector<std::string> whole = FixtureRecords(2);
  // Removes count records starting at from, so a file can be cut at any point.
  auto without = [&](size_t from, size_t count) {
    std::vector<std::string> r = whole;
    r.erase(r.begin() + static_cast<long>(from), r.begin() + static_cast<long>(from + count));
    return r;
  };
  auto replaced = [&](size_t at, const std::string& with) {
    std::vector<std::string> r = whole;
    r[at] = with;
    return r;
  };
  // Record 5 is "begin colheaders", and 52 columns of four lines fill records 6 to 213. Index 214
  // is "end colheaders", so inserting four lines there adds a 53rd column.
  std::vector<std::string> fiftyThree = whole;
  fiftyThree.insert(fiftyThree.begin() + 214, {"extra", "1", "2", "3"});
  const std::vector<Case> cases{
      {"cut before eof", without(whole.size() - 1, 1)},
      {"cut inside a student", without(whole.size() - 30, 30)},
      {"cut inside the headers", without(100, whole.size() - 100)},
      {"no begin colheaders", replaced(5, "begin headers")},
      {"53 columns", fiftyThree},
      {"no begin stats", replaced(215, "")},
      {"unknown chart block", replaced(685, "begin chart")},
      {"no end freq data", replaced(792, "end freq")},
      {"unknown student record", replaced(793, "begin student new8")},
      {"no note keyword", replaced(793 + 60, "note")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    path = folder.File("book.vlm");
    ExpectFatal();
    EXPECT_FALSE(
        LoadBytes(ScrambledFile("VLM SYSTEM FILE False", c.records, Scrambled(kFixturePin))));
    // Verifying per case keeps each case's expected message from being met by another case's load.
    ui.VerifyAndClear();
    ExpectAbandoned();
  }
  path = folder.File("book.vlm");
  ExpectFatal();
  // A file with no header line at all is fatal too.
  EXPECT_FALSE(LoadBytes("no header here\r\n"));
  ExpectAbandoned();
}

// A file from outside past a limit is given up as soon as the limit is passed, holding no more
// of it, with a message that says which limit, then the fatal message.
TEST_F(GradebookReaderTest, AFileOrALinePastItsLimitIsFatal) {
  // One MiB is 1,048,576 bytes. The cases make sparse files, so hundreds of MiB take no real disk
  // space.
  constexpr off_t kMiB = 1 << 20;
  // The first case has no CR at all, so the 1 MB line limit is passed long before the file ends.
  // The second has a CR every half MiB, so no line passes 1 MB while the file passes 64 MB.
  const struct {
    off_t size;
    off_t every;  // a CR after every so many bytes, 0 for none
    const char* message;
  } cases[] = {
      {256 * kMiB, 0, "Error..Line length limit exceeded (1 MB)"},
      {65 * kMiB, kMiB / 2, "Error..File size limit exceeded (64 MB)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    path = folder.File("huge.vlm");
    ASSERT_TRUE(MakeSparseFile(path, c.size, c.every));
    ui.ExpectMessage(c.message, MsgStyle::kExclamation, kTitle, 1);
    ExpectFatal();
    EXPECT_FALSE(Load(path, book, state, kFixturePin));
    ui.VerifyAndClear();
    ExpectAbandoned();
  }
}

TEST_F(GradebookReaderTest, IdentityRecordShapes) {
  struct Case {
    std::string identity;
    bool scrambled;
    bool loads;
    std::string course;
    std::string instructorUser;
  };
  const std::string user = Scrambled(kFixtureUser);
  const std::vector<Case> cases{
      {"A||B||C", false, true, "A", ""},                // three fields: an old plain file
      {"A||B", false, true, "A", ""},                   // two fields: plain too
      {"", false, true, "Course Name", ""},             // no field at all: plain, defaults
      {"A", true, false, "", ""},                       // one field
      {"A||B||32||0", true, false, "", ""},             // four fields
      {"A||B||32||0||" + user, true, true, "A", user},  // five fields: instructor name only
      {"A||B||32||0||" + user + "||", true, true, "A", user},
      {"A||B||0||0||" + user + "||", true, false, "", ""},       // no PIN at all
      {"A||B||x||0||" + user + "||", true, false, "", ""},       // L1 not a number: 0
      {"A||B||31.6||0||" + user + "||", true, true, "A", user},  // rounded to 32
      {"A||B||99999||0||" + user + "||", true, false, "", ""},   // too large: a run-time error
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identity);
    std::vector<std::string> records;
    if (c.scrambled) {
      records = FixtureRecords(1);
      records[0] = c.identity;
    } else {
      records = {c.identity,    "",          "begin colheaders", "end colheaders",
                 "begin stats", "end stats", "begin histogram"};
      // The 156 histogram lines a plain file needs, as the old plain file test shows.
      records.resize(records.size() + 156, "x");
      Append(records, {"end histogram", "eof"});
    }
    std::string bytes =
        c.scrambled ? ScrambledFile("VLM SYSTEM FILE False", records, Scrambled(kFixturePin))
                    : PlainFile([&] {
                        std::vector<std::string> l{"VLM SYSTEM FILE False"};
                        Append(l, records);
                        return l;
                      }());
    path = folder.File("book.vlm");
    // The fatal message is only expected for shapes that must fail, so a wrong success or failure
    // shows up at VerifyAndClear.
    if (!c.loads) {
      ExpectFatal();
    }
    EXPECT_EQ(LoadBytes(bytes), c.loads);
    ui.VerifyAndClear();
    if (c.loads) {
      EXPECT_EQ(book->Settings.CourseName, c.course);
      EXPECT_EQ(book->Pins.InstructorUsername, c.instructorUser);
      // Frees the lock so the next case can load the same path.
      state.LockFnum.Close();
    } else {
      ExpectAbandoned();
    }
  }
}

TEST_F(GradebookReaderTest, MailSettings) {
  struct Case {
    std::string format, from, server;
    std::string wantFormat, wantFrom, wantServer, wantAuth;
  };
  // The server field is "host,auth". For example, "smtp.x.org,Yes" gives server smtp.x.org and
  // auth Yes. An empty server falls back to the book's DefaultSmtpServer, a lower-case "html" or
  // an empty format gives "HTML", and the From address is trimmed.
  const std::vector<Case> cases{
      {"Text", " me@x.org ", "smtp.x.org,Yes", "Text", "me@x.org", "smtp.x.org", "Yes"},
      {"html", "", "smtp.x.org", "HTML", "", "smtp.x.org", "No"},
      // Authentication is exactly "Yes" or "No"; anything else is "No", which asks no login.
      {"", "a@b", " s,Yes,extra ", "HTML", "a@b", "s", "No"},
      {"HTML", "a@b", "s,yes", "HTML", "a@b", "s", "No"},
      {"HTML", "a@b", "s,No/GradeSubmit", "HTML", "a@b", "s", "No"},
      {"HTML", "a@b", "", "HTML", "a@b", "default.smtp", "No"},
      // Control characters: a format falls back to HTML, the From address loses them, a
      // server holding one is not taken.
      {"Text\r\n", "a@b", "s,No", "HTML", "a@b", "s", "No"},
      {"Text", " me@x.org\r\nBcc: all@x.org\t", "s,No", "Text", "me@x.org Bcc: all@x.org", "s",
       "No"},
      {"HTML", "a@b", "evil.test\r\nsmtp.x.org,Yes", "HTML", "a@b", "default.smtp", "Yes"},
      {"HTML", "a@b", "evil.test\x7F", "HTML", "a@b", "default.smtp", "No"},
      {"HTML", "a@b",
       "evil.test,No/GradeSubmit\r\n\r\n\r\n/tmp\r\nProf <p@evil.test>\r\nGrades\r\n"
       "text/html\r\n/home/victim/secret_key",
       "HTML", "a@b", "evil.test", "No"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server);
    // Records 2, 3 and 4 of the fixture hold the mail format, From address and server.
    std::vector<std::string> records = FixtureRecords(0);
    records[2] = c.format;
    records[3] = c.from;
    records[4] = c.server;
    path = folder.File("book.vlm");
    WriteBytes(path, ScrambledFile("VLM SYSTEM FILE False", records, Scrambled(kFixturePin)));
    // The book is built by hand instead of through Load so DefaultSmtpServer can be set before the
    // load.
    book = std::make_unique<Gradebook>();
    book->DefaultSmtpServer = "default.smtp";
    book->Settings.SmtpServer = "default.smtp";
    book->Pins.EnteredPIN = Scrambled(kFixturePin);
    state.CurrentFile = path;
    ASSERT_TRUE(LoadVLM(*book, state, window, ui, dialogs, authenticator));
    EXPECT_EQ(book->Settings.MailFormat, c.wantFormat);
    EXPECT_EQ(book->Settings.MailFrom, c.wantFrom);
    EXPECT_EQ(book->Settings.SmtpServer, c.wantServer);
    EXPECT_EQ(book->Settings.SmtpAuth, c.wantAuth);
    state.LockFnum.Close();
  }
}

// The course, instructor and Registrar code are shown and passed on as one line each: they
// lose their control characters and keep the rest, which the user can still edit.
TEST_F(GradebookReaderTest, IdentityFieldsLoseTheirControlCharacters) {
  // Control characters become spaces, with CR LF giving one space. "Math\r\n101\x01" becomes "Math
  // 101 ", and the tab and the 0x9D byte in the instructor name each become a space.
  std::vector<std::string> records = FixtureRecords(0);
  // A "|" each side of a control character must not become the field separator "||".
  records[0] = "Math\r\n101\x01||Prof|\t|Quill\x9D||32||0||" + Scrambled(kFixtureUser) + "||";
  // Record 1 is the Registrar code. "\r\n" and "\n" each give one space, so "X\n 01" becomes "X
  // 01" with two spaces.
  records[1] = "09 A\r\nMATH 101 X\n 01";
  path = folder.File("book.vlm");
  WriteBytes(path, ScrambledFile("VLM SYSTEM FILE False", records, Scrambled(kFixturePin)));
  ASSERT_TRUE(Load(path, book, state, kFixturePin));
  EXPECT_EQ(book->Settings.CourseName, "Math 101 ");
  EXPECT_EQ(book->Settings.InstructorName, "Prof| |Quill ");
  EXPECT_EQ(book->Settings.RegistrarCode, "09 A MATH 101 X  01");
  EXPECT_TRUE(WindowGot("Label1(0)=Math 101 "));
}

TEST_F(GradebookReaderTest, RelativePathIsMadeAbsolute) {
  WriteBytes(folder.File("rel.vlm"), FixtureFile(1));
  const auto before = std::filesystem::current_path();
  // The working directory changes so that "rel.vlm" resolves inside the scratch folder.
  std::filesystem::current_path(folder.Path());
  book = std::make_unique<Gradebook>();
  book->Pins.EnteredPIN = Scrambled(kFixturePin);
  state.CurrentFile = "rel.vlm";
  bool loaded = LoadVLM(*book, state, window, ui, dialogs, authenticator);
  // The directory is restored before any assertion, so a failure cannot leave the process in the
  // scratch folder.
  std::filesystem::current_path(before);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(std::filesystem::canonical(state.CurrentFile),
            std::filesystem::canonical(folder.File("rel.vlm")));
  // The stored name is absolute, so a later save reaches the same file whatever the working
  // directory then is.
  EXPECT_EQ(state.CurrentFile[0], '/');
}

TEST_F(GradebookReaderTest, FileHeldElsewhereCannotBeLoaded) {
  path = folder.File("book.vlm");
  WriteBytes(path, FixtureFile(1));
  // A second lock on the same file stands for another opener holding it.
  GradebookLock other;
  ASSERT_TRUE(LockGradebookFile(path, other));
  // A lock failure gives its own critical message, then the fatal message.
  ui.ExpectMessage("Unable to Lock File?", MsgStyle::kCritical, kTitle, 1);
  ExpectFatal();
  EXPECT_FALSE(Load(path, book, state, kFixturePin));
  EXPECT_FALSE(state.LockFnum.IsHeld());
  EXPECT_EQ(state.CurrentFile, "");
  // The failed load must not free or take over the other opener's lock.
  EXPECT_FALSE(IsFileAvailable(path));  // still held by the other opener
}

TEST_F(GradebookReaderTest, LineFeedOnlyFileRepairedOrDeclined) {
  // Dropping every CR gives a file whose records end in LF alone.
  std::string crlf = FixtureFile(1);
  std::string lf;
  for (char ch : crlf) {
    if (ch != '\r') {
      lf += ch;
    }
  }
  // Declined: nothing loaded, the file as it was, no lock.
  path = folder.File("book.vlm");
  const std::string question =
      "Unexpected Record Terminators\r\n\r\nWould you like VLM to try to repair this file?";
  // Declining the repair gives a second critical message and loads nothing.
  ui.ExpectMessage(question, MsgStyle::kYesNo + MsgStyle::kCritical, kTitle, MsgAnswer::kNo);
  ui.ExpectMessage("VLM Unable to Complete Request", MsgStyle::kCritical, kTitle, 1);
  EXPECT_FALSE(LoadBytes(lf));
  ui.VerifyAndClear();
  ExpectAbandoned();
  // Declining writes nothing: the file is unchanged and no other file appears in the folder.
  EXPECT_EQ(ReadBytes(path), lf);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"book.vlm"});

  // Accepted: the original under ".problem", a CR LF copy loaded under the file's own name.
  ui.ExpectMessage(question, MsgStyle::kYesNo + MsgStyle::kCritical, kTitle, MsgAnswer::kYes);
  // Accepting moves the original to ".problem" and reports that name; the CR LF copy then loads
  // under the file's own name.
  ui.ExpectMessage("Original Contents Retained in: \r\n\r\n" + path + ".problem",
                   MsgStyle::kInformation, kTitle, 1);
  ASSERT_TRUE(LoadBytes(lf));
  EXPECT_EQ(book->NumStudents, 1);
  EXPECT_EQ(ReadBytes(path + ".problem"), lf);
  EXPECT_EQ(ReadBytes(path), crlf + "\r\n");  // the last line feed ended a line too
  // No other file is left behind, so the intermediate ".fixed" copy is gone.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"book.vlm", "book.vlm.problem"}));
  // The repaired file stays locked after the load, as any loaded file does.
  EXPECT_FALSE(IsFileAvailable(path));
}

// An existing ".problem" file stops the repair, and the message names the file that holds the data
// and the one in the way.
TEST_F(GradebookReaderTest, FailedRepairSaysWhereTheDataIs) {
  path = folder.File("book.vlm");
  WriteBytes(path + ".problem", "an older original");
  const std::string lf = "VLM SYSTEM FILE False\nmore\n";
  ui.ExpectMessage(
      "Unexpected Record Terminators\r\n\r\nWould you like VLM to try to repair this file?",
      MsgStyle::kYesNo + MsgStyle::kCritical, kTitle, MsgAnswer::kYes);
  ui.ExpectMessage("VLM Unable to Complete Request\r\n\r\nOriginal Contents Retained in: \r\n\r\n" +
                       path + "\r\n\r\n" + path +
                       ".problem exists already: move or remove it and try again.",
                   MsgStyle::kCritical, kTitle, 1);
  EXPECT_FALSE(LoadBytes(lf));
  EXPECT_EQ(ReadBytes(path), lf);
  // Neither the book file nor the older ".problem" contents are touched.
  EXPECT_EQ(ReadBytes(path + ".problem"), "an older original");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"book.vlm", "book.vlm.problem"}));
}

// In a folder others can write, a link put under the repair's ".fixed" name is never followed,
// written or removed: the repair stops and says where the data is.
TEST_F(GradebookReaderTest, RepairNeverWritesThroughAPlantedFixedLink) {
  const std::string lf = "VLM SYSTEM FILE False\nmore\n";
  // The same checks run for a link to an existing file and for a link to nothing.
  for (const bool dangling : {false, true}) {
    SCOPED_TRACE(dangling ? "dangling link" : "link to a file");
    // Emptying the folder lets each case start without the other case's files and link.
    folder.Empty();
    path = folder.File("book.vlm");
    const std::string victim = folder.File("victim.txt");
    if (!dangling) {
      WriteBytes(victim, "the user's own file");
    }
    // The link sits under the name the repair would write its ".fixed" copy to.
    std::filesystem::create_symlink(victim, path + ".fixed");
    ui.ExpectMessage(
        "Unexpected Record Terminators\r\n\r\nWould you like VLM to try to repair this file?",
        MsgStyle::kYesNo + MsgStyle::kCritical, kTitle, MsgAnswer::kYes);
    ui.ExpectMessage(
        "VLM Unable to Complete Request\r\n\r\nOriginal Contents Retained in: \r\n\r\n" + path +
            "\r\n\r\n" + path + ".fixed exists already: move or remove it and try again.",
        MsgStyle::kCritical, kTitle, 1);
    EXPECT_FALSE(LoadBytes(lf));
    ui.VerifyAndClear();
    // The book file keeps its LF-only contents.
    EXPECT_EQ(ReadBytes(path), lf);
    if (dangling) {
      // A dangling link's target is never created.
      EXPECT_FALSE(std::filesystem::exists(victim));
      EXPECT_EQ(folder.Names(), (std::vector<std::string>{"book.vlm", "book.vlm.fixed"}));
    } else {
      EXPECT_EQ(ReadBytes(victim), "the user's own file");
      EXPECT_EQ(folder.Names(),
                (std::vector<std::string>{"book.vlm", "book.vlm.fixed", "victim.txt"}));
    }
    // The link and the book file both stay as they were, and the book file is never turned into a
    // link.
    EXPECT_TRUE(std::filesystem::is_symlink(path + ".fixed"));
    EXPECT_FALSE(std::filesystem::is_symlink(path));
  }
}

// ---- The PIN gate ----

const std::string kGetPin = kEnterAccessPinRequest;
// A department PIN other than the fixture's instructor PIN, so the tests can tell which PIN opened
// the file.
const std::string kDeptPin = "555566667777";
const std::string kRevealQuestion =
    "Would you like to use remote authentication to recall your VLM PIN?";

// The fixture book with a department PIN and user as well.
std::string TwoPinFile() {
  // The identity record gains a department username after the instructor's. The PIN field carries
  // both scrambled PINs, the instructor's first.
  std::vector<std::string> records = FixtureRecords(1);
  records[0] = "Fixture Course||Fixture Teacher||32||48||" + Scrambled(kFixtureUser) + "||" +
               Scrambled("dchair");
  return ScrambledFile("VLM SYSTEM FILE False", records,
                       Scrambled(kFixturePin) + Scrambled(kDeptPin));
}

// The tag the scripted PIN dialog hands back, with the PIN between CR LF pairs; "CANCEL" is used
// instead to cancel the prompt.
std::string PinAnswer(const std::string& pin) {
  return "\r\n" + pin + "\r\n";
}

TEST_F(GradebookReaderTest, GateCachedPinOpensWithoutPrompt) {
  // The department PIN entered earlier opens the file just as the instructor PIN would, and no
  // form is shown.
  ASSERT_TRUE(LoadBytes(TwoPinFile(), kDeptPin));
  EXPECT_EQ(dialogs.ShownForms().size(), 0u);
  EXPECT_EQ(book->Pins.DepartmentPIN, Scrambled(kDeptPin));
  EXPECT_EQ(book->Pins.DepartmentUsername, Scrambled("dchair"));
  EXPECT_TRUE(WindowGot("mnuPasswordType(2)=checked"));
}

TEST_F(GradebookReaderTest, GateWrongThenRightPin) {
  // One wrong PIN still leaves a second try, and the PIN that opens the file becomes the entered
  // PIN.
  dialogs.Expect(kAuthenticateForm, kGetPin, PinAnswer("11112222"))
      .Expect(kAuthenticateForm, kGetPin, PinAnswer(kFixturePin));
  ASSERT_TRUE(LoadBytes(TwoPinFile(), "99990000"));
  EXPECT_EQ(book->Pins.EnteredPIN, Scrambled(kFixturePin));
}

// After two wrong PINs the gate offers a remote reveal. Logging in as the department user named in
// the file shows the department PIN and opens the book.
TEST_F(GradebookReaderTest, GateTwoWrongPinsThenRevealByDepartmentUser) {
  dialogs.Expect(kAuthenticateForm, kGetPin, PinAnswer("11112222"))
      .Expect(kAuthenticateForm, kGetPin, PinAnswer("33334444"));
  ui.ExpectMessage(kRevealQuestion, MsgStyle::kOkCancel + MsgStyle::kQuestion, kTitle,
                   MsgAnswer::kOk);
  authenticator.ExpectSuccess("", "dchair", "secret");
  ui.ExpectMessage("The Department PIN is: " + kDeptPin, MsgStyle::kInformation, kTitle, 1);
  ASSERT_TRUE(LoadBytes(TwoPinFile(), ""));
  EXPECT_EQ(book->NumStudents, 1);
  // The last wrong PIN stays as the entered PIN even though the reveal opened the file.
  EXPECT_EQ(book->Pins.EnteredPIN, Scrambled("33334444"));  // the reveal leaves it
  EXPECT_TRUE(state.LockFnum.IsHeld());
}

TEST_F(GradebookReaderTest, GateRevealByInstructorUser) {
  dialogs.Expect(kAuthenticateForm, kGetPin, PinAnswer("1"))
      .Expect(kAuthenticateForm, kGetPin, PinAnswer("2"));
  ui.ExpectMessage(kRevealQuestion, MsgStyle::kOkCancel + MsgStyle::kQuestion, kTitle,
                   MsgAnswer::kOk);
  // Logging in as the instructor user shows the instructor PIN instead.
  authenticator.ExpectSuccess("", kFixtureUser, "pw");
  ui.ExpectMessage(std::string("The Instructor PIN is: ") + kFixturePin, MsgStyle::kInformation,
                   kTitle, 1);
  ASSERT_TRUE(LoadBytes(TwoPinFile(), ""));
}

// Ok with an empty box is asked again with a word and uses none of the two tries.
TEST_F(GradebookReaderTest, GateEmptyPinIsAskedAgainWithoutUsingATry) {
  const char* const required = "PIN Required to Open this File, Please enter";
  // Answers: empty, wrong, empty, right. Only one wrong try is counted, so no reveal is offered
  // before the right PIN.
  dialogs.Expect(kAuthenticateForm, kGetPin, PinAnswer(""))
      .Expect(kAuthenticateForm, kGetPin, PinAnswer("11112222"))
      .Expect(kAuthenticateForm, kGetPin, PinAnswer(""))
      .Expect(kAuthenticateForm, kGetPin, PinAnswer(kFixturePin));
  ui.ExpectMessage(required, MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  ui.ExpectMessage(required, MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  ASSERT_TRUE(LoadBytes(TwoPinFile(), "99990000"));
  EXPECT_EQ(book->Pins.EnteredPIN, Scrambled(kFixturePin));
  ui.VerifyAndClear();
  dialogs.VerifyAndClear();

  // An empty answer leaves the PIN typed before it, and a cancel after it still abandons.
  dialogs.Expect(kAuthenticateForm, kGetPin, PinAnswer("11112222"))
      .Expect(kAuthenticateForm, kGetPin, PinAnswer(""))
      .Expect(kAuthenticateForm, kGetPin, "CANCEL");
  ui.ExpectMessage(required, MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  // The "11112222" typed before the empty answer stays the entered PIN when the next prompt is
  // cancelled.
  EXPECT_FALSE(LoadBytes(TwoPinFile(), ""));
  ExpectAbandoned();
  EXPECT_EQ(book->Pins.EnteredPIN, Scrambled("11112222"));
}

// Every way out of the gate short of a PIN leaves an empty book, no lock and the last PIN.
TEST_F(GradebookReaderTest, GateAbandoned) {
  // Each case ends the gate one way: cancel at the first or second prompt, cancel at the reveal
  // question, giving up the remote login, or logging in as a user the file does not name.
  struct Case {
    const char* what;
    int pinAnswers;  // wrong PINs typed before the way out
    bool cancelPrompt;
    int revealAnswer;
    int authentication;  // 0 not asked, 1 gives up, 2 succeeds as a stranger
  };
  const std::vector<Case> cases{
      {"cancel at the PIN prompt", 0, true, 0, 0},
      {"cancel at the second prompt", 1, true, 0, 0},
      {"cancel at the reveal question", 2, false, MsgAnswer::kCancel, 0},
      {"remote login given up", 2, false, MsgAnswer::kOk, 1},
      {"user not named in the file", 2, false, MsgAnswer::kOk, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Wrong PINs are "12341230", "12341231" and so on; the last one typed should remain the
    // entered PIN.
    for (int i = 0; i < c.pinAnswers; ++i) {
      dialogs.Expect(kAuthenticateForm, kGetPin, PinAnswer("1234123" + std::to_string(i)));
    }
    // Without a cancel there are two wrong PINs, so the reveal question is asked.
    if (c.cancelPrompt) {
      dialogs.Expect(kAuthenticateForm, kGetPin, "CANCEL");
    } else {
      ui.ExpectMessage(kRevealQuestion, MsgStyle::kOkCancel + MsgStyle::kQuestion, kTitle,
                       c.revealAnswer);
    }
    if (c.authentication == 1) {
      authenticator.ExpectGiveUp("");
    } else if (c.authentication == 2) {
      // A login as "stranger" succeeds but matches neither username in the file, so the reveal is
      // refused with a message.
      authenticator.ExpectSuccess("", "stranger", "pw");
      ui.ExpectMessage("Your username is not valid for a PIN reveal", MsgStyle::kOk, kTitle, 1);
    }
    path = folder.File("book.vlm");
    EXPECT_FALSE(LoadBytes(TwoPinFile(), ""));
    ui.VerifyAndClear();
    dialogs.VerifyAndClear();
    authenticator.VerifyAndClear();
    ExpectAbandoned();
    EXPECT_EQ(book->Pins.EnteredPIN,
              c.pinAnswers == 0 ? "" : Scrambled("1234123" + std::to_string(c.pinAnswers - 1)));
  }
}

// Nothing from the file is sent to the window before the PIN is given: the spy copies the window's
// calls at the moment the prompt is shown, then cancels.
TEST_F(GradebookReaderTest, NothingOfTheBookShowsBehindThePinPrompt) {
  std::vector<std::string> callsAtPrompt;
  struct Spy : public DialogRunner {
    RecordingWindow* window;
    std::vector<std::string>* seen;
    // The copy is taken inside ShowForm, so it holds exactly what the window had received by the
    // time of the prompt.
    void ShowForm(int, std::string& tag) override {
      *seen = window->calls;
      tag = "CANCEL";
    }
  } spy;
  spy.window = &window;
  spy.seen = &callsAtPrompt;
  path = folder.File("book.vlm");
  WriteBytes(path, TwoPinFile());
  // A fresh book with no entered PIN makes the gate show its prompt.
  book = std::make_unique<Gradebook>();
  state.CurrentFile = path;
  EXPECT_FALSE(LoadVLM(*book, state, window, ui, spy, authenticator));
  EXPECT_TRUE(callsAtPrompt.empty());
}

}  // namespace
}  // namespace velmar::testing
