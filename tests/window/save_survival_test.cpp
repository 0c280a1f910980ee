// A save that is killed half-way, or that runs out of disk, never costs the book: the file
// always reads back as the old or the new book.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/clock.h"
#include "support/small_file_system.h"
#include "velmar/model/gradebook_lock.h"
#include "velmar/model/pin_gate.h"
#include "window/gradebook_file_fixture.h"

namespace velmar::testing {
namespace {

const std::string kPin = "13572468";

// A full class; `tag` makes the old and the new book differ in every student.
std::unique_ptr<Gradebook> FullClass(const std::string& tag) {
  auto book = std::make_unique<Gradebook>();
  Gradebook& b = *book;
  b.Settings.CourseName = "Course " + tag;
  b.Settings.InstructorName = "Dr. K. Quill";
  b.Pins.InstructorPIN = Scrambled(kPin);
  b.Pins.InstructorUsername = Scrambled("kquill");
  b.ColHeaders[HeaderRow::Title][1] = "Quiz " + tag;
  b.ColHeaders[HeaderRow::Perfect][1] = "10";
  b.ColHeaders[HeaderRow::Title][2] = "Final";
  b.ColHeaders[HeaderRow::Perfect][2] = "100";
  b.NumStudents = kMaxStudents;
  for (int row = 1; row <= kMaxStudents; ++row) {
    const std::string n = std::to_string(row);
    b.StudentInfo[row] = {"", "Last" + n, "Given" + n, "9" + n, "BSC", "01", "", n + "@x.org"};
    b.Grades[row][1] = tag + n;
    b.Grades[row][2] = std::to_string(row % 101);
    b.StudentNotes[row] = "note " + tag + n;
  }
  return book;
}

// Messages cannot be answered in the saving child: any message ends it with status 3.
class DyingUi : public Ui {
 public:
  int MessageBox(const std::string&, int, const std::string&) override { ::_exit(3); }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override {
    ::_exit(3);
  }
  std::string OpenFileName(const FileDialogRequest&) override { ::_exit(3); }
  std::string SaveFileName(const FileDialogRequest&) override { ::_exit(3); }
  std::string BrowseFolder(const std::string&) override { ::_exit(3); }
  void SetBusy(bool) override {}
  void ProcessPendingEvents() override {}
};

// The same digits at every save, so that each book always gives the same bytes.
class RepeatingDigits : public RandomDigitSource {
 public:
  void Seed() override { next_ = 0; }
  std::string RandomDigit() override {
    return std::string(1, static_cast<char>('0' + next_++ % 10));
  }

 private:
  int next_ = 0;
};

// A child that saves the two books in turn, `saves` times (forever when 0), with the machine's
// clock. Exit status 0 when every save succeeded.
pid_t StartSaver(const std::string& path, const Gradebook& first, const Gradebook& second,
                 int saves) {
  pid_t pid = ::fork();
  if (pid != 0) {
    return pid;
  }
  DyingUi ui;
  SystemClock clock;
  RepeatingDigits digits;
  GradebookFileState state;
  state.CurrentFile = path;
  for (int i = 0; saves == 0 || i < saves; ++i) {
    if (!UnloadVLM(i % 2 == 0 ? first : second, state, 0, ui, clock, digits)) {
      ::_exit(4);
    }
  }
  ::_exit(0);
}

int WaitFor(pid_t pid) {
  int status = 0;
  EXPECT_EQ(::waitpid(pid, &status, 0), pid);
  return status;
}

class GradebookSaveSurvivalTest : public GradebookFileTest {
 protected:
  // Opens the book through the PIN prompt and checks that it is exactly one of the two.
  void ExpectOneOf(const std::string& path, const Gradebook& a, const Gradebook& b) {
    dialogs.Expect(kAuthenticateForm, kEnterAccessPinRequest, "\r\n" + kPin + "\r\n");
    std::unique_ptr<Gradebook> loaded;
    GradebookFileState state;
    ASSERT_TRUE(Load(path, loaded, state));
    dialogs.VerifyAndClear();
    const Gradebook& want = loaded->Settings.CourseName == a.Settings.CourseName ? a : b;
    ExpectSameBook(want, *loaded);
  }
};

// Whatever is left in the folder besides the book lies under a temporary name the program
// makes, "." + "vlmsave-" + seconds + ".ENC"; each save removes those a killed one left, so at
// most one is left over.
void ExpectOnlyTemporaryLeftovers(const ScratchFolder& folder) {
  int leftovers = 0;
  for (const std::string& name : folder.Names()) {
    if (name == "book.vlm") {
      continue;
    }
    const std::string seconds = name.size() > 13 ? name.substr(9, name.size() - 13) : "x";
    const bool temporary = name.rfind(".vlmsave-", 0) == 0 &&
                           name.substr(name.size() - 4) == ".ENC" &&
                           seconds.find_first_not_of("0123456789") == std::string::npos;
    EXPECT_TRUE(temporary) << "left over: " << name;
    ++leftovers;
  }
  EXPECT_LE(leftovers, 1);
}

TEST_F(GradebookSaveSurvivalTest, KilledAtFiftyMomentsTheBookIsOldOrNew) {
  auto oldBook = FullClass("old");
  auto newBook = FullClass("new");
  const std::string path = folder.File("book.vlm");

  // Each book's whole file, as its saves write it; each opens with the PIN as that book.
  std::string oldBytes;
  std::string newBytes;
  std::chrono::microseconds oneSave{0};
  for (const Gradebook* book : {newBook.get(), oldBook.get()}) {
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(WIFEXITED(WaitFor(StartSaver(path, *book, *book, 1))));
    // The time one save takes, within which the kills fall.
    oneSave = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    (book == oldBook.get() ? oldBytes : newBytes) = ReadBytes(path);
    ExpectOneOf(path, *book, *book);
  }
  ASSERT_NE(oldBytes, newBytes);

  std::mt19937 random(29);
  std::uniform_int_distribution<long long> moment(0, oneSave.count());
  for (int kill = 1; kill <= 50; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    pid_t saver = StartSaver(path, *newBook, *oldBook, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ASSERT_EQ(::kill(saver, SIGKILL), 0);
    const int status = WaitFor(saver);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself, status " << status;
    const std::string bytes = ReadBytes(path);
    ASSERT_TRUE(bytes == oldBytes || bytes == newBytes) << "the book is neither old nor new";
    if (kill % 10 == 0) {
      ExpectOneOf(path, *oldBook, *newBook);
    }
    ExpectOnlyTemporaryLeftovers(folder);
  }
  // The next save, in a process of its own with the program's own random digits.
  pid_t next = ::fork();
  if (next == 0) {
    DyingUi ui;
    SystemClock clock;
    VbRandomDigits digits(clock);
    GradebookFileState state;
    state.CurrentFile = path;
    ::_exit(UnloadVLM(*newBook, state, 0, ui, clock, digits) ? 0 : 4);
  }
  const int status = WaitFor(next);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  ExpectOneOf(path, *newBook, *newBook);
  // It took away what the killed saves left.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"book.vlm"});
}

TEST_F(GradebookSaveSurvivalTest, FullDiskAndReadOnlyFileSystemKeepTheOldFile) {
  for (bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only file system" : "full disk");
    SmallFileSystem disk(folder.File(readOnly ? "ro" : "full"));
    if (!disk.Mounted()) {
      GTEST_SKIP() << "cannot mount a small file system here (" << disk.Why()
                   << "); the test needs root";
    }
    const std::string path = folder.File(readOnly ? "ro/book.vlm" : "full/book.vlm");
    // The old book fits; the full class does not fit beside it.
    auto oldBook = std::make_unique<Gradebook>();
    oldBook->Pins.InstructorPIN = Scrambled(kPin);
    oldBook->Settings.CourseName = "Small";
    GradebookFileState state;
    state.CurrentFile = path;
    ASSERT_TRUE(Save(*oldBook, state));
    state.LockFnum.Close();
    const std::string oldBytes = ReadBytes(path);
    ASSERT_TRUE(LockGradebookFile(path, state.LockFnum));
    if (readOnly) {
      ASSERT_TRUE(disk.MakeReadOnly()) << std::strerror(errno);
    }

    // No message of its own: the reason and the kept file go to the caller.
    const SaveResult result = UnloadVLM(*FullClass("new"), state, 0, ui, clock, digits);
    ui.VerifyAndClear();
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.error, readOnly ? EROFS : ENOSPC) << std::strerror(result.error);
    EXPECT_TRUE(result.fileKept);
    EXPECT_EQ(ReadBytes(path), oldBytes);
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(folder.File(readOnly ? "ro" : "full"))) {
      names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"book.vlm"});
    EXPECT_TRUE(state.LockFnum.IsHeld());
    state.LockFnum.Close();
  }
}

}  // namespace
}  // namespace velmar::testing
