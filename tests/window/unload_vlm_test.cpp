#include "velmar/window/commands/unload_vlm.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/scrambler.h"
#include "common/text_file.h"
#include "support/wait_until.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/model/gradebook_lock.h"
#include "window/gradebook_file_fixture.h"

namespace velmar::testing {
namespace {

const std::string kInstructorPin = "12345678";
const std::string kDepartmentPin = "123456789012";

// Two students, one flagged, a note with CR LF, both PINs, an empty title on column 1 (whose
// four header records carry PIN characters), a 1252 accented letter.
std::unique_ptr<Gradebook> SampleBook() {
  auto book = std::make_unique<Gradebook>();
  Gradebook& b = *book;
  b.Settings.CalculateRecommended = true;
  b.Settings.CourseName = "Algebra 1";
  b.Settings.InstructorName = "Dr. K. Quill";
  b.Settings.RegistrarCode = "09 A MATH 101 001 2026W";
  b.Settings.MailFormat = "Text";
  b.Settings.MailFrom = "kquill@example.org";
  b.Settings.SmtpServer = "smtp.example.org";
  b.Settings.SmtpAuth = "Yes";
  b.Pins.InstructorPIN = Scrambled(kInstructorPin);
  b.Pins.DepartmentPIN = Scrambled(kDepartmentPin);
  b.Pins.InstructorUsername = Scrambled("kquill");
  b.Pins.DepartmentUsername = Scrambled("dchair");
  b.ColHeaders[HeaderRow::Title][1] = "";
  b.ColHeaders[HeaderRow::Perfect][1] = "100";
  b.ColHeaders[HeaderRow::Title][2] = "Quiz \xE9t\xE9";
  b.ColHeaders[HeaderRow::Perfect][2] = "10";
  b.ColHeaders[HeaderRow::Weight][2] = "0.25";
  b.ColHeaders[HeaderRow::Title][3] = "Final";
  b.ColHeaders[HeaderRow::Formula][3] = "A+B";
  for (int k = 1; k <= kNumColStats; ++k) {
    b.ColStats[k][2] = " " + std::to_string(k) + ".5";
  }
  b.BarPieData[2] = "1,2,3";
  b.FreqData[2] = "4 5 6";
  b.NumStudents = 2;
  b.StudentInfo[1] = {"", "Adams", "Ann", "123456789", "BSC", "*01", "", "ann@example.org"};
  b.Grades[1][2] = "8.5";
  b.Grades[1][3] = "NGR";
  b.StudentNotes[1] = "Line one\r\nLine two";
  b.StudentRegistrarCode[1] = "MATH 101 002 2026W";
  b.StudentInfo[2] = {"", "Brown", "Bob", "987654321", "", "02", "AUD", ""};
  b.Grades[2][2] = "7";
  b.Grades[2][52] = "EXCU";
  return book;
}

// The records the format prescribes for SampleBook, written out from the format table.
std::vector<std::string> SampleRecords(const Gradebook& b) {
  std::vector<std::string> r{
      "Algebra 1||Dr. K. Quill||32||48||" + Scrambled("kquill") + "||" + Scrambled("dchair"),
      "09 A MATH 101 001 2026W",
      "Text",
      "kquill@example.org",
      "smtp.example.org,Yes",
      "begin colheaders"};
  for (int c = 1; c <= 52; ++c) {
    for (int j = 1; j <= 4; ++j) {
      r.push_back(b.ColHeaders[j][c]);
    }
  }
  Append(r, {"end colheaders", "begin stats"});
  for (int c = 1; c <= 52; ++c) {
    for (int k = 1; k <= 9; ++k) {
      r.push_back(c == 2 ? " " + std::to_string(k) + ".5" : "");
    }
  }
  Append(r, {"end stats", "begin bar/pie data"});
  for (int c = 1; c <= 52; ++c) {
    r.push_back(c == 2 ? "1,2,3" : "");
  }
  Append(r, {"end bar/pie data", "begin freq data"});
  for (int c = 1; c <= 52; ++c) {
    r.push_back(c == 2 ? "4 5 6" : "");
  }
  Append(r, {"end freq data"});
  Append(r, {"begin student new7", "Adams", "Ann", "123456789", "BSC||MATH 101 002 2026W", "*01",
             "", "ann@example.org"});
  for (int c = 1; c <= 52; ++c) {
    r.push_back(c == 2 ? "8.5" : c == 3 ? "NGR" : "");
  }
  Append(r, {"begin student note", "Line one\r\nLine two", "end student"});
  Append(r, {"begin student new7", "Brown", "Bob", "987654321", "||", "02", "AUD", ""});
  for (int c = 1; c <= 52; ++c) {
    r.push_back(c == 2 ? "7" : c == 52 ? "EXCU" : "");
  }
  Append(r, {"begin student note", "", "end student", "eof"});
  return r;
}

bool IsDigits(const std::string& s) {
  return s.find_first_not_of("0123456789") == std::string::npos;
}

struct Decoded {
  std::string prefix;
  std::string content;
};

// Line 1 and the records of a saved file, each with its prefix.
std::vector<Decoded> Decode(const std::string& bytes, std::string& line1) {
  std::vector<std::string> lines = SplitLines(bytes);
  line1 = lines.empty() ? "" : lines[0];
  std::vector<Decoded> records;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    EXPECT_TRUE(IsDigits(l) && l.size() % 4 == 0) << "line " << i + 1 << ": " << l;
    if (l.empty()) {
      records.push_back({"", ""});
    } else {
      std::string d = Encrypt("D", l);
      records.push_back({d.substr(0, 1), d.substr(1)});
    }
  }
  return records;
}

class GradebookWriterTest : public GradebookFileTest {};

TEST_F(GradebookWriterTest, GoldenRoundTrip) {
  auto book = SampleBook();
  GradebookFileState state;
  state.CurrentFile = folder.File("algebra.vlm");
  ASSERT_TRUE(Save(*book, state));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"algebra.vlm"});  // no temporary left
  EXPECT_FALSE(ui.Busy());

  const std::string bytes = ReadBytes(state.CurrentFile);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  std::string line1;
  std::vector<Decoded> got = Decode(bytes, line1);
  EXPECT_EQ(line1, "VLM SYSTEM FILE True");

  std::vector<std::string> want = SampleRecords(*book);
  ASSERT_EQ(got.size(), want.size());
  const std::string carried = book->Pins.InstructorPIN + book->Pins.DepartmentPIN;
  ASSERT_EQ(carried.size(), 80u);
  for (size_t i = 0; i < want.size(); ++i) {
    const size_t record = i + 1;
    EXPECT_EQ(got[i].content, want[i]) << "record " << record;
    if (record >= 7 && record < 7 + carried.size()) {
      EXPECT_EQ(got[i].prefix, std::string(1, carried[record - 7])) << "record " << record;
    } else if (!want[i].empty()) {
      ASSERT_EQ(got[i].prefix.size(), 1u);
      EXPECT_TRUE(IsDigits(got[i].prefix)) << "record " << record;
    }
  }
  // The empty title of column 1 still carries its PIN character.
  EXPECT_EQ(SplitLines(bytes)[7].size(), 4u);

  // The saved file stays locked, for this process too.
  std::unique_ptr<Gradebook> loaded;
  GradebookFileState loadState;
  EXPECT_FALSE(IsFileAvailable(state.CurrentFile));
  state.LockFnum.Close();
  ASSERT_TRUE(Load(state.CurrentFile, loaded, loadState, kDepartmentPin));
  ExpectSameBook(*book, *loaded);
  for (int c = 1; c <= kNumColumns; ++c) {
    EXPECT_EQ(loaded->ColInUse[c], c <= 3 || c == 52 ? kColumnInUse : kColumnEmpty) << c;
  }

  // A second save draws other digits: other bytes, the same book.
  loadState.LockFnum.Close();
  ASSERT_TRUE(Save(*book, state));
  state.LockFnum.Close();
  const std::string again = ReadBytes(state.CurrentFile);
  EXPECT_NE(again, bytes);
  ASSERT_TRUE(Load(state.CurrentFile, loaded, loadState, kInstructorPin));
  ExpectSameBook(*book, *loaded);
}

TEST_F(GradebookWriterTest, InstructorPinAloneFillsTheFirstHeaderPrefixes) {
  auto book = SampleBook();
  book->Pins.DepartmentPIN.clear();
  book->Pins.DepartmentUsername.clear();
  GradebookFileState state;
  state.CurrentFile = folder.File("one-pin.vlm");
  ASSERT_TRUE(Save(*book, state));
  std::string line1;
  std::vector<Decoded> got = Decode(ReadBytes(state.CurrentFile), line1);
  EXPECT_EQ(got[0].content, "Algebra 1||Dr. K. Quill||32||0||" + Scrambled("kquill") + "||");
  std::string prefixes;
  for (size_t i = 6; i < 6 + 32; ++i) {
    prefixes += got[i].prefix;
  }
  EXPECT_EQ(prefixes, book->Pins.InstructorPIN);
}

TEST_F(GradebookWriterTest, SubsetSavesWriteTheirStudentsAndEmptyStatistics) {
  struct Case {
    int flaged;
    std::vector<std::string> lastNames;
  };
  for (const Case& c : {Case{1, {"Adams"}}, Case{2, {"Brown"}}, Case{0, {"Adams", "Brown"}}}) {
    SCOPED_TRACE(c.flaged);
    auto book = SampleBook();
    GradebookFileState state;
    state.CurrentFile = folder.File("subset" + std::to_string(c.flaged) + ".vlm");
    ASSERT_TRUE(Save(*book, state, c.flaged));
    std::string line1;
    std::vector<Decoded> got = Decode(ReadBytes(state.CurrentFile), line1);
    ASSERT_EQ(got.size(), 793u + 63u * c.lastNames.size() + 1u);
    EXPECT_EQ(got[215].content, "begin stats");
    EXPECT_EQ(got[216 + 9].content, c.flaged == 0 ? " 1.5" : "");  // column 2, slot 1
    EXPECT_EQ(got[216 + 17].content, c.flaged == 0 ? " 9.5" : "");
    EXPECT_EQ(got[687].content, c.flaged == 0 ? "1,2,3" : "");  // bar/pie of column 2
    for (size_t s = 0; s < c.lastNames.size(); ++s) {
      EXPECT_EQ(got[793 + 63 * s + 1].content, c.lastNames[s]);
    }
    EXPECT_EQ(got.back().content, "eof");
    // A subset file is another file: it is not what the lock holds.
    EXPECT_EQ(state.LockFnum.IsHeld(), c.flaged == 0);
  }
}

TEST_F(GradebookWriterTest, FlaggedSaveWithNoneFlaggedWritesNoStudent) {
  auto book = SampleBook();
  book->StudentInfo[1][Slot::Section] = "01";
  GradebookFileState state;
  state.CurrentFile = folder.File("none.vlm");
  ASSERT_TRUE(Save(*book, state, SaveStudents::kFlagged));
  std::string line1;
  std::vector<Decoded> got = Decode(ReadBytes(state.CurrentFile), line1);
  ASSERT_EQ(got.size(), 794u);
  EXPECT_EQ(got[792].content, "end freq data");
  EXPECT_EQ(got[793].content, "eof");
}

// Texts that would split a record or end a block early still give a file that reads back.
TEST_F(GradebookWriterTest, SeparatorsAndKeywordsInTheDataKeepTheFileReadable) {
  auto book = SampleBook();
  book->Settings.CourseName = "Math||Stats|";
  book->Settings.InstructorName = "|Quill|||";
  book->StudentInfo[1][Slot::CareerCodes] = "BSC||BA|";
  book->StudentRegistrarCode[1] = "A||B";
  book->ColHeaders[HeaderRow::Title][4] = "end colheaders";
  book->ColStats[1][5] = "end stats";
  book->StudentNotes[1] = "end student";
  book->StudentNotes[2] = "end colheaders";
  GradebookFileState state;
  state.CurrentFile = folder.File("traps.vlm");
  ASSERT_TRUE(Save(*book, state));
  state.LockFnum.Close();

  std::unique_ptr<Gradebook> loaded;
  GradebookFileState loadState;
  ASSERT_TRUE(Load(state.CurrentFile, loaded, loadState, kInstructorPin));
  EXPECT_EQ(loaded->Settings.CourseName, "Math|Stats");
  EXPECT_EQ(loaded->Settings.InstructorName, "|Quill");
  EXPECT_EQ(loaded->StudentInfo[1][Slot::CareerCodes], "BSC|BA");
  EXPECT_EQ(loaded->StudentRegistrarCode[1], "A|B");
  EXPECT_EQ(loaded->ColHeaders[HeaderRow::Title][4], "end colheaders ");
  EXPECT_EQ(loaded->ColHeaders[HeaderRow::Title][5],
            "Title"
            "E");
  EXPECT_EQ(loaded->ColStats[1][5], "end stats ");
  EXPECT_EQ(loaded->StudentNotes[1], "end student");  // whole, as two records
  EXPECT_EQ(loaded->StudentNotes[2], "end colheaders");
  EXPECT_EQ(loaded->Pins.InstructorPIN, book->Pins.InstructorPIN);
  EXPECT_EQ(loaded->Pins.DepartmentPIN, book->Pins.DepartmentPIN);
}

// The same bar kept or lost by whether a Registrar code follows the career codes.
TEST_F(GradebookWriterTest, ACareerCodeEndingInABarKeepsItUnlessARegistrarCodeFollows) {
  struct Case {
    const char* career;
    const char* registrarCode;
    const char* careerRead;
    const char* registrarCodeRead;
  };
  const Case cases[] = {
      {"BA|", "", "BA|", ""}, {"BSC|BA|", "", "BSC|BA|", ""}, {"BA|", "X1", "BA", "X1"},
      {"|", "", "|", ""},     {"BA", "", "BA", ""},
  };
  for (const Case& c : cases) {
    auto book = SampleBook();
    book->StudentInfo[2][Slot::CareerCodes] = c.career;
    book->StudentRegistrarCode[2] = c.registrarCode;
    GradebookFileState state;
    state.CurrentFile = folder.File("career.vlm");
    ::unlink(state.CurrentFile.c_str());
    ASSERT_TRUE(Save(*book, state)) << c.career;
    state.LockFnum.Close();

    std::unique_ptr<Gradebook> loaded;
    GradebookFileState loadState;
    ASSERT_TRUE(Load(state.CurrentFile, loaded, loadState, kInstructorPin)) << c.career;
    EXPECT_EQ(loaded->StudentInfo[2][Slot::CareerCodes], c.careerRead) << c.career;
    EXPECT_EQ(loaded->StudentRegistrarCode[2], c.registrarCodeRead) << c.career;
    loadState.LockFnum.Close();
  }
}

// Runs f in a child process and returns its exit code (f's result), so that a test can drop
// privileges or limit file sizes without touching this process.
template <typename F>
int InChild(F f) {
  pid_t pid = ::fork();
  if (pid == 0) {
    int code = f();
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

class GradebookSaveFailureTest : public GradebookWriterTest {
 protected:
  void SetUp() override {
    book = SampleBook();
    state.CurrentFile = folder.File("book.vlm");
    WriteBytes(state.CurrentFile, "the old file\r\n");
    ASSERT_TRUE(LockGradebookFile(state.CurrentFile, state.LockFnum));
  }

  // The save as seen in a child: 0 when it failed, silently, for the reason given and said
  // whether the file under the name was kept.
  int FailedSaveCode(int error, bool kept) {
    const SaveResult result = UnloadVLM(*book, state, 0, ui, clock, digits);
    ui.VerifyAndClear();
    if (result.written || ::testing::Test::HasFailure()) {
      return 1;
    }
    return result.error == error && result.fileKept == kept ? 0 : 10 + result.error;
  }

  void ExpectOldFileKept() {
    EXPECT_EQ(ReadBytes(state.CurrentFile), "the old file\r\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"book.vlm"});
    EXPECT_TRUE(state.LockFnum.IsHeld());
    EXPECT_FALSE(IsFileAvailable(state.CurrentFile));
  }

  std::unique_ptr<Gradebook> book;
  GradebookFileState state;
};

TEST_F(GradebookSaveFailureTest, FolderNotWritable) {
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
  int code = InChild([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      return 3;
    }
    return FailedSaveCode(EACCES, true);
  });
  ::chmod(folder.Path().c_str(), 0700);
  EXPECT_EQ(code, 0);
  ExpectOldFileKept();
}

TEST_F(GradebookSaveFailureTest, DiskFullWhileWriting) {
  // At the first chunk, and after several megabytes already sent on to the disk.
  for (rlim_t bytes : {rlim_t{4096}, rlim_t{3} * 1024 * 1024}) {
    SCOPED_TRACE(bytes);
    if (bytes > 4096) {
      book->NumStudents = kMaxStudents;
      for (int row = 1; row <= kMaxStudents; ++row) {
        book->StudentInfo[row][Slot::LastName] = "Student " + std::to_string(row);
        book->StudentNotes[row] = std::string(500, 'n');
      }
    }
    int code = InChild([&] {
      std::signal(SIGXFSZ, SIG_IGN);
      struct rlimit limit {
        bytes, bytes
      };
      ::setrlimit(RLIMIT_FSIZE, &limit);
      return FailedSaveCode(EFBIG, true);
    });
    EXPECT_EQ(code, 0);
    ExpectOldFileKept();
  }
}

TEST_F(GradebookSaveFailureTest, ReplacingFails) {
  // A folder under the book's name cannot be replaced by a file.
  state.LockFnum.Close();
  std::filesystem::remove(state.CurrentFile);
  std::filesystem::create_directory(state.CurrentFile);
  WriteBytes(state.CurrentFile + "/inside", "x");
  EXPECT_EQ(FailedSaveCode(EISDIR, false), 0);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"book.vlm"});
  EXPECT_FALSE(state.LockFnum.IsHeld());
}

TEST_F(GradebookSaveFailureTest, FolderRemovedWhileTheBookIsOpen) {
  // The book's folder went away (a removed USB stick's folder, a deleted share): the save
  // reports it, makes no folder and keeps the lock on the open book.
  const std::string gone = folder.File("gone");
  std::filesystem::create_directory(gone);
  state.LockFnum.Close();
  state.CurrentFile = gone + "/book.vlm";
  WriteBytes(state.CurrentFile, "the old file\r\n");
  ASSERT_TRUE(LockGradebookFile(state.CurrentFile, state.LockFnum));
  std::filesystem::remove_all(gone);
  EXPECT_EQ(FailedSaveCode(ENOENT, false), 0);
  EXPECT_FALSE(std::filesystem::exists(gone));
  EXPECT_TRUE(state.LockFnum.IsHeld());
  EXPECT_EQ(ReadAllBytes(state.LockFnum.Descriptor()), "the old file\r\n");
}

TEST_F(GradebookSaveFailureTest, PathWithoutFolderAndBookWithoutPin) {
  // Reasons of the program's own: no errno.
  state.CurrentFile = "book.vlm";
  EXPECT_EQ(FailedSaveCode(0, false), 0);
  state.CurrentFile = folder.File("book.vlm");
  book->Pins.InstructorPIN.clear();
  book->Pins.DepartmentPIN.clear();
  EXPECT_EQ(FailedSaveCode(0, false), 0);
  ExpectOldFileKept();
}

TEST_F(GradebookWriterTest, SaveKeepsTheBookLockedAndTakesAFreeTemporaryName) {
  auto book = SampleBook();
  GradebookFileState state;
  state.CurrentFile = folder.File("book.vlm");
  WriteBytes(state.CurrentFile, "old\r\n");
  ASSERT_TRUE(LockGradebookFile(state.CurrentFile, state.LockFnum));
  // 08:00:00 gives ".vlmsave-28800.ENC"; one that another save holds is left alone, and so is
  // a file of the user's named as the temporaries once were.
  WriteBytes(folder.File("28800.ENC"), "VLM SYSTEM FILE True\r\n");
  WriteBytes(folder.File(".vlmsave-28800.ENC"), "VLM SYSTEM FILE True\r\n");
  GradebookLock other;
  ASSERT_TRUE(LockGradebookFile(folder.File(".vlmsave-28800.ENC"), other));
  clock.SetStep(1);
  ASSERT_TRUE(Save(*book, state));
  EXPECT_EQ(ReadBytes(folder.File(".vlmsave-28800.ENC")), "VLM SYSTEM FILE True\r\n");
  EXPECT_EQ(folder.Names(),
            (std::vector<std::string>{".vlmsave-28800.ENC", "28800.ENC", "book.vlm"}));
  EXPECT_TRUE(state.LockFnum.IsHeld());
  EXPECT_FALSE(IsFileAvailable(state.CurrentFile));
  EXPECT_EQ(ReadBytes(state.CurrentFile).substr(0, 20), "VLM SYSTEM FILE True");
  state.LockFnum.Close();
  EXPECT_TRUE(IsFileAvailable(state.CurrentFile));
}

// A save first removes what killed saves left in its folder: only files of the program's own
// temporary name that nobody holds and that begin as a gradebook does.
TEST_F(GradebookWriterTest, SaveRemovesTheTemporariesOfKilledSavesOnly) {
  auto book = SampleBook();
  GradebookFileState state;
  state.CurrentFile = folder.File("book.vlm");
  const std::string start = "VLM SYSTEM FILE True\r\n1234";
  WriteBytes(folder.File(".vlmsave-3600.ENC"), start);  // killed while writing
  WriteBytes(folder.File(".vlmsave-7.ENC"), "");        // killed before writing
  WriteBytes(folder.File(".vlmsave-.ENC"), "VLM SY");   // just after midnight
  WriteBytes(folder.File(".vlmsave-3601.ENC"), "the user's notes");
  WriteBytes(folder.File(".vlmsave-360000.ENC"), start);  // no time of day
  WriteBytes(folder.File(".vlmsave-36x.ENC"), start);
  WriteBytes(folder.File("3602.ENC"), start);
  WriteBytes(folder.File("victim.vlm"), start);
  std::filesystem::create_symlink(folder.File("victim.vlm"), folder.File(".vlmsave-3603.ENC"));
  WriteBytes(folder.File("kept.vlm"), start);
  std::filesystem::create_hard_link(folder.File("kept.vlm"), folder.File(".vlmsave-3604.ENC"));
  WriteBytes(folder.File(".vlmsave-3605.ENC"), start);
  GradebookLock held;
  ASSERT_TRUE(LockGradebookFile(folder.File(".vlmsave-3605.ENC"), held));
  ASSERT_TRUE(Save(*book, state));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{
                                ".vlmsave-360000.ENC", ".vlmsave-3601.ENC", ".vlmsave-3603.ENC",
                                ".vlmsave-3604.ENC", ".vlmsave-3605.ENC", ".vlmsave-36x.ENC",
                                "3602.ENC", "book.vlm", "kept.vlm", "victim.vlm"}));
  EXPECT_EQ(ReadBytes(folder.File("victim.vlm")), start);
  EXPECT_EQ(ReadBytes(folder.File("kept.vlm")), start);
}

// The descriptors this process holds on files in `folder` (removed ones too): other tests'
// replaced files may still be closing in the background, so the whole count proves nothing.
int DescriptorsInto(const std::string& folder) {
  const std::string prefix = std::filesystem::canonical(folder).string() + "/";
  int count = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    if (std::filesystem::read_symlink(entry.path(), ec).string().starts_with(prefix)) {
      ++count;
    }
  }
  return count;
}

// Each save of a locked book hands the lock to the new file and lets go of the replaced one,
// which is closed off the save's own path: after a few saves no descriptor is left over.
TEST_F(GradebookWriterTest, RepeatedSavesLeaveOnlyTheLockOpen) {
  auto book = SampleBook();
  GradebookFileState state;
  state.CurrentFile = folder.File("book.vlm");
  WriteBytes(state.CurrentFile, "old\r\n");
  ASSERT_EQ(DescriptorsInto(folder.Path()), 0);
  ASSERT_TRUE(LockGradebookFile(state.CurrentFile, state.LockFnum));
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(Save(*book, state));
    EXPECT_TRUE(state.LockFnum.IsHeld());
    EXPECT_FALSE(IsFileAvailable(state.CurrentFile));
  }
  // The replaced files' descriptors close on threads of their own, as their blocks are freed.
  testing::WaitUntil([&] { return DescriptorsInto(folder.Path()) == 1; });
  EXPECT_EQ(DescriptorsInto(folder.Path()), 1);
  state.LockFnum.Close();
  EXPECT_EQ(DescriptorsInto(folder.Path()), 0);
  EXPECT_TRUE(IsFileAvailable(state.CurrentFile));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"book.vlm"});
}

TEST_F(GradebookWriterTest, SavedFileKeepsTheBooksPermissions) {
  auto book = SampleBook();
  GradebookFileState state;
  state.CurrentFile = folder.File("private.vlm");
  WriteBytes(state.CurrentFile, "old\r\n");
  ASSERT_EQ(::chmod(state.CurrentFile.c_str(), 0640), 0);
  ASSERT_TRUE(Save(*book, state));
  struct stat st {};
  ASSERT_EQ(::stat(state.CurrentFile.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  mode_t mask = ::umask(022);
  state.CurrentFile = folder.File("new.vlm");
  ASSERT_TRUE(Save(*book, state));
  ::umask(mask);
  ASSERT_EQ(::stat(state.CurrentFile.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);  // a new book is its owner's alone
}

}  // namespace
}  // namespace velmar::testing
