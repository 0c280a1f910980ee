/*
 * Drives the File menu commands (new, open, save, save as, subset saves and the recent list)
 * against a scripted UI, a scratch folder and a fake form. It then checks what each command leaves
 * in the book, its file state, the file lock and the recent entries. One FileCommands object holds
 * references to the fixture's members, so tests steer it by writing book, file, NumLastUsed and
 * menu captions directly. Scripted messages and dialogs must be queued before the command that
 * shows them. ReadBack reopens a written file through LoadVLM to prove what was saved. Tests close
 * the lock first, because the lock refuses a second open.
 */
#include "velmar/window/commands/file_commands.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/scope_exit.h"
#include "common/scrambler.h"
#include "model/gradebook_file_support.h"
#include "model/recording_window.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "support/small_file_system.h"
#include "velmar/model/gradebook_lock.h"
#include "velmar/model/reject_unc_path.h"
#include "velmar/window/commands/load_vlm.h"

namespace velmar {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;

// kTitle is the caption every File message is expected under. kPin is the plain PIN that
// GiveBookAPin encrypts and ReadBack enters, so a saved file opens again.
constexpr const char* kTitle = "Velmar System";
const std::string kPin = "24681357";

// Authenticator given to the commands. It fails the test if any remote login is tried, and it
// returns false so no login can succeed.
class NoLogin : public RemoteAuthenticator {
 public:
  bool RemoteAuthenticate(std::string&, std::string&, const std::string&) override {
    ADD_FAILURE() << "no remote login expected";
    return false;
  }
};

// The File menu's recent entries and what the commands start elsewhere in the window.
class FileForm : public Form, public FileCommandsWindow {
 public:
  // Builds a File menu with four hidden "LastUsed" entries. Index 0 is the "-" separator; indexes
  // 1 to 3 hold the recent paths that Recent() reads.
  FileForm() : Form("Form1") {
    MenuItem& file = AddMenu(nullptr, "mnuFile", kNoIndex, "&File");
    for (int k = 0; k <= 3; ++k) {
      AddMenu(&file, "LastUsed", k, k == 0 ? "-" : "").visible = false;
    }
  }
  // Records the book's PIN note header at the moment the read-me is shown, so a test can see which
  // header the command set before asking for it.
  void ShowPinReadMe() override { readMeHeaders.push_back(pinNoteHeader()); }
  // Counts requests to load a registrar class list; no list is actually loaded.
  void RegistrarLoad() override { ++registrarLoads; }

  // Set by the fixture, so the form reads the book's header at call time without owning the book.
  std::function<std::string()> pinNoteHeader;
  std::vector<std::string> readMeHeaders;
  int registrarLoads = 0;
};

class FileCommandsTest : public ::testing::Test {
 protected:
  // The lambda reads book through this, so it returns whatever header the book holds when called.
  // The working folder is saved because reopening a recent file moves into that file's folder. The
  // call log is cleared after GridReset, so each test starts from an empty log.
  FileCommandsTest() {
    form.pinNoteHeader = [this] { return book.Pins.PinNoteHeader; };
    savedFolder_ = std::filesystem::current_path();
    GridReset(book, window);
    window.calls.clear();
  }
  // Restores the working folder, so a test that changed it cannot shift the relative paths of the
  // next test.
  ~FileCommandsTest() override { std::filesystem::current_path(savedFolder_); }

  // A book without a PIN writes nothing (see NoPinWritesNothing). Giving both PINs the same
  // encrypted value lets saves go ahead.
  void GiveBookAPin() {
    book.Pins.InstructorPIN = Encrypt("E", kPin);
    book.Pins.EnteredPIN = book.Pins.InstructorPIN;  // reopening asks nothing
  }
  // Rows start at 1; NumStudents is raised first so the new student lands in the next free row.
  // Modified is set as an edit would set it.
  void AddStudent(const std::string& lastName, const std::string& section) {
    ++book.NumStudents;
    book.StudentInfo[book.NumStudents][Slot::LastName] = lastName;
    book.StudentInfo[book.NumStudents][Slot::Section] = section;
    book.Modified = true;
  }
  // Returns the captions of the first NumLastUsed entries in menu order, entry 1 first; hidden
  // trailing entries are left out.
  std::vector<std::string> Recent() {
    std::vector<std::string> out;
    for (int k = 1; k <= NumLastUsed; ++k)
      out.push_back(form.Menu("LastUsed", k).caption);
    return out;
  }
  // The OK message after a menu save, with the saved path on its second line.
  void ExpectSaved(const std::string& path) {
    ui.ExpectMessage("File Saved...\r\n" + path, MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  }
  // The save error with the system's reason and, when given, the file left unchanged.
  void ExpectSaveError(const std::string& reason, const std::string& kept = "") {
    std::string text = "Unexpected Save Error\r\nPossible Data Loss\r\n\r\n" + reason;
    // An empty kept leaves out the second part, as for a book that has no file of its own yet.
    if (!kept.empty())
      text += "\r\nThe file on disk is unchanged:\r\n" + kept;
    ui.ExpectMessage(text, MsgStyle::kExclamation, kTitle, MsgAnswer::kOk);
  }
  // Reads a saved file into a fresh book.
  Gradebook ReadBack(const std::string& path) {
    // A separate book and recording window keep the read from touching the fixture's book or call
    // log. Entering the same encrypted PIN lets LoadVLM open the file without asking. EXPECT_TRUE
    // flags a failed load, but the book is returned anyway.
    Gradebook other;
    RecordingWindow w;
    GridReset(other, w);
    other.Pins.EnteredPIN = Encrypt("E", kPin);
    GradebookFileState state;
    state.CurrentFile = path;
    ScriptedDialogRunner noDialogs;
    EXPECT_TRUE(LoadVLM(other, state, w, ui, noDialogs, login));
    return other;
  }

  ScratchFolder folder;
  ScriptedUi ui;
  ScriptedDialogRunner dialogs;
  NoLogin login;
  // The fixed clock and cycling digits keep whatever the commands draw from them the same on every
  // run.
  FixedClock clock{2026, 12, 16, 9, 30};
  testing::CyclingDigits digits;
  RecordingWindow window;
  FileForm form;
  Gradebook book;
  GradebookFileState file;
  // NumLastUsed counts the visible recent entries and SaveSucceeded reports each save. Both are
  // shared by reference with files, so tests read and set them directly.
  int NumLastUsed = 0;
  bool SaveSucceeded = false;
  // Members are built in declaration order, so files must come after everything it refers to. form
  // is passed twice: as the Form owning the menu, and as the FileCommandsWindow whose
  // ShowPinReadMe and RegistrarLoad it calls.
  FileCommands files{form,
                     book,
                     file,
                     window,
                     FileCommandsServices{ui, dialogs, login, clock, digits},
                     form,
                     NumLastUsed,
                     SaveSucceeded};

 private:
  std::filesystem::path savedFolder_;
};

// From the cases: a path already at entry 1 leaves the order alone. A known path further down
// trades places with entry 1, so C in A,B,C gives C,B,A. A new path goes on top and shifts the
// rest down, so D in A,B,C gives D,A,B and C drops, since there are only three entries.
TEST_F(FileCommandsTest, UpdateMenuSwapsAKnownPathAndPushesANewOne) {
  struct Case {
    std::vector<std::string> before;
    std::string arg;
    std::vector<std::string> after;
  };
  const std::vector<Case> cases = {
      {{}, "A", {"A"}},
      {{"A"}, "B", {"B", "A"}},
      {{"A", "B"}, "B", {"B", "A"}},
      {{"A", "B", "C"}, "A", {"A", "B", "C"}},
      {{"A", "B", "C"}, "C", {"C", "B", "A"}},  // swapped with entry 1, not moved to the top
      {{"A", "B", "C"}, "D", {"D", "A", "B"}},  // C falls off
      {{"A", "B", "C"}, "a", {"a", "A", "B"}},  // compared exactly
  };
  // Each case rebuilds the menu from its before list, hiding and unchecking unused entries. The
  // separator is hidden so the later check proves UpdateMenu shows it.
  for (const Case& c : cases) {
    NumLastUsed = static_cast<int>(c.before.size());
    for (int k = 1; k <= 3; ++k) {
      MenuItem& entry = form.Menu("LastUsed", k);
      entry.caption = k <= NumLastUsed ? c.before[k - 1] : "";
      entry.visible = k <= NumLastUsed;
      entry.checked = false;
    }
    form.Menu("LastUsed", 0).visible = false;
    files.UpdateMenu(c.arg);
    EXPECT_EQ(Recent(), c.after) << c.arg;
    EXPECT_TRUE(form.Menu("LastUsed", 0).visible);
    EXPECT_TRUE(form.Menu("LastUsed", 1).checked);
    // Visibility follows the new count. For example, {} with "A" makes NumLastUsed 1, so entry 1
    // is shown and entries 2 and 3 stay hidden.
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(form.Menu("LastUsed", k).visible, k <= NumLastUsed) << c.arg << " entry " << k;
    }
  }
}

// Twelve runs: three answers, each with and without a PIN, each with a writable or missing folder.
// Only Yes on a book with a PIN saves. Yes without a PIN shows the not-saved read-me and returns
// Cancel; Yes with a failed write returns Cancel.
TEST_F(FileCommandsTest, FileLostWarningMatrix) {
  for (int answer : {MsgAnswer::kYes, MsgAnswer::kNo, MsgAnswer::kCancel}) {
    for (bool pin : {true, false}) {
      for (bool writeWorks : {true, false}) {
        // A fresh folder per run keeps a file saved in one run from existing in the next. "gone"
        // is never created, so that write fails with the missing-folder reason.
        ScratchFolder where;
        GridReset(book, window);
        // Pins are cleared so the no-PIN runs really have none.
        book.Pins = PinSet{};
        if (pin)
          GiveBookAPin();
        AddStudent("Mbeki", "A");
        // Releases the lock a previous run's successful save may still hold.
        file.LockFnum.Close();
        file.CurrentFile = writeWorks ? where.File("class.vlm") : where.File("gone/class.vlm");
        form.readMeHeaders.clear();
        const std::string what = "answer " + std::to_string(answer) + (pin ? ", PIN" : "") +
                                 (writeWorks ? ", write works" : ", write fails");

        ui.ExpectMessage("Save First ? (changes will be lost)", 35, kTitle, answer);
        const bool saves = answer == MsgAnswer::kYes && pin;
        if (saves && !writeWorks)
          ExpectSaveError("The folder no longer exists.");
        // Traced: No or Cancel come back as given; Yes comes back as Yes only if the book has a
        // PIN and the write worked, otherwise Cancel.
        const int expected = answer != MsgAnswer::kYes ? answer
                             : saves && writeWorks     ? MsgAnswer::kYes
                                                       : MsgAnswer::kCancel;

        EXPECT_EQ(files.FileLostWarning(), expected) << what;
        ui.VerifyAndClear();
        EXPECT_EQ(book.Modified, !(saves && writeWorks)) << what;
        // The file exists and its lock is held only after a successful save.
        EXPECT_EQ(std::filesystem::exists(file.CurrentFile), saves && writeWorks) << what;
        EXPECT_EQ(file.LockFnum.IsHeld(), saves && writeWorks) << what;
        const bool readMe = answer == MsgAnswer::kYes && !pin;
        EXPECT_EQ(form.readMeHeaders, readMe ? std::vector<std::string>{kFileNotSavedHeader}
                                             : std::vector<std::string>{})
            << what;
        // The read-me saw kFileNotSavedHeader, yet the book's header is empty afterwards, so the
        // header is only set while the read-me is shown.
        EXPECT_EQ(book.Pins.PinNoteHeader, "") << what;
        file.LockFnum.Close();
      }
    }
  }
}

// Index 1 on a book with no file name opens the Save As dialog. The test checks the dialog's
// filter and overwrite question, then the new name, the lock and the recent list.
TEST_F(FileCommandsTest, SaveOfANeverSavedBookGoesToSaveAs) {
  GiveBookAPin();
  AddStudent("Sato", "A");
  const std::string path = folder.File("new.vlm");
  ui.ExpectSaveFile("Save As", path);
  ExpectSaved(path);

  files.SaveVLM_Click(1);

  // Two items were shown: the Save As dialog and the saved message.
  ASSERT_EQ(ui.Shown().size(), 2u);
  const FileDialogRequest& request = ui.Shown()[0].request;
  EXPECT_EQ(request.filter, "VLM Files (*.vlm) (*.vlm *.VLM);;All (*.*) (*)");
  EXPECT_TRUE(request.confirmOverwrite);
  EXPECT_TRUE(SaveSucceeded);
  EXPECT_FALSE(book.Modified);
  EXPECT_EQ(file.CurrentFile, path);
  EXPECT_TRUE(file.LockFnum.IsHeld());
  EXPECT_EQ(Recent(), std::vector<std::string>{path});
  file.LockFnum.Close();  // our own lock denies every second open
  EXPECT_EQ(ReadBack(path).StudentInfo[1][Slot::LastName], "Sato");
}

// Under umask 022 a book that makes a new file (the first save after New, a Save As to a new
// name) is its owner's alone; a Save As over an existing file keeps that file's mode.
TEST_F(FileCommandsTest, ANewBookFileIsPrivateAndAReplacedOneKeepsItsMode) {
  testing::WriteBytes(folder.File("shared.vlm"), "old\r\n");
  ASSERT_EQ(::chmod(folder.File("shared.vlm").c_str(), 0644), 0);
  // With umask 022 a new file would get 0644 by default, so 0600 has to come from the save itself.
  // ScopeExit puts the old mask back even if an assertion returns early.
  const mode_t mask = ::umask(022);
  ScopeExit restore([mask] { ::umask(mask); });
  ui.ExpectMessage("Initialize Student Information from a Registrar Class List?", 36, kTitle,
                   MsgAnswer::kNo);
  // Answering No to the class-list question gives an empty, nameless book, so index 1 goes to Save
  // As.
  files.NewFile_Click();
  GiveBookAPin();
  AddStudent("Sato", "A");
  struct Case {
    const char* name;
    int index;  // 1 the first save of the new book, 2 Save As
    unsigned mode;
  } cases[] = {{"new.vlm", 1, 0600}, {"other.vlm", 2, 0600}, {"shared.vlm", 2, 0644}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.ExpectSaveFile("Save As", folder.File(c.name));
    ExpectSaved(folder.File(c.name));
    files.SaveVLM_Click(c.index);
    EXPECT_TRUE(SaveSucceeded);
    struct stat st {};
    ASSERT_EQ(::stat(folder.File(c.name).c_str(), &st), 0);
    // The mask 07777 drops the file type bits and keeps permission, setuid, setgid and sticky
    // bits.
    EXPECT_EQ(st.st_mode & 07777, c.mode);
  }
  file.LockFnum.Close();
}

// Only the index 1 save queues a saved message; none is queued for index 0.
TEST_F(FileCommandsTest, SaveWritesTheCurrentFileAndOnlyMenuSaveSaysSo) {
  GiveBookAPin();
  AddStudent("Sato", "A");
  file.CurrentFile = folder.File("book.vlm");
  ExpectSaved(file.CurrentFile);
  files.SaveVLM_Click(1);
  EXPECT_TRUE(SaveSucceeded);
  EXPECT_FALSE(book.Modified);

  AddStudent("Ito", "A");
  files.SaveVLM_Click(0);  // the close question's save: no message
  EXPECT_TRUE(SaveSucceeded);
  EXPECT_TRUE(file.LockFnum.IsHeld());
  file.LockFnum.Close();
  // Reading back two students shows that the silent index 0 save did write.
  EXPECT_EQ(ReadBack(file.CurrentFile).NumStudents, 2);
}

TEST_F(FileCommandsTest, FailedWritesLeaveTheBookModifiedAndItsFileName) {
  GiveBookAPin();
  AddStudent("Sato", "A");
  // The missing folder is never created, so the write fails and leaves the book modified.
  file.CurrentFile = folder.File("missing/book.vlm");
  ExpectSaveError("The folder no longer exists.");
  files.SaveVLM_Click(1);
  EXPECT_FALSE(SaveSucceeded);
  EXPECT_TRUE(book.Modified);
  // Checks that the queued error was shown, then empties the queue for the Save As case.
  ui.VerifyAndClear();

  // Save as into a folder that cannot be written keeps the old name too.
  std::filesystem::create_directory(folder.File("locked"));
  // The owner can list and enter the folder but not create files in it.
  std::filesystem::permissions(folder.File("locked"), std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
  // Root ignores these permission bits, so the read-only folder case runs only for other users.
  if (::geteuid() != 0) {
    ui.ExpectSaveFile("Save As", folder.File("locked/copy.vlm"));
    ExpectSaveError("The folder is read-only: you have no permission to write in it.");
    files.SaveVLM_Click(2);
    EXPECT_FALSE(SaveSucceeded);
    EXPECT_TRUE(book.Modified);
    // A failed Save As keeps the old name and adds nothing to the recent list.
    EXPECT_EQ(file.CurrentFile, folder.File("missing/book.vlm"));
    EXPECT_EQ(NumLastUsed, 0);
  }
}

// A save onto a full disk and a Save as onto a read-only one say why, and name the file that
// still holds the last saved class.
TEST_F(FileCommandsTest, AFailedSaveSaysWhyAndThatTheFileOnDiskIsUnchanged) {
  // Two small mounted file systems: one to fill, one to make read-only. Mounting needs root, hence
  // the skip.
  testing::SmallFileSystem full(folder.File("full"));
  testing::SmallFileSystem readOnly(folder.File("ro"));
  if (!full.Mounted() || !readOnly.MakeReadOnly()) {
    GTEST_SKIP() << "cannot mount a small file system here (" << full.Why()
                 << "); the test needs root";
  }
  GiveBookAPin();
  AddStudent("Sato", "A");
  const std::string path = folder.File("full/book.vlm");
  file.CurrentFile = path;
  // A first silent save gives a file whose bytes must survive both failures below.
  files.SaveVLM_Click(0);
  ASSERT_TRUE(SaveSucceeded);
  const std::string old = ReadBytes(path);
  // 40 notes of 2,000 characters take 320 KiB scrambled, more than the disk holds.
  for (int k = 0; k < 40; ++k) {
    AddStudent("Student", "A");
    book.StudentNotes[book.NumStudents] = std::string(2000, 'n');
  }

  ExpectSaveError("The disk is full.", path);
  files.SaveVLM_Click(1);
  ui.VerifyAndClear();
  EXPECT_FALSE(SaveSucceeded);
  EXPECT_TRUE(book.Modified);
  // The failed write left the earlier file byte for byte as it was.
  EXPECT_EQ(ReadBytes(path), old);

  ui.ExpectSaveFile("Save As", folder.File("ro/copy.vlm"));
  // The error names the book's own file, not the copy that Save As tried to write.
  ExpectSaveError("The disk is read-only.", path);
  files.SaveVLM_Click(2);
  ui.VerifyAndClear();
  EXPECT_FALSE(SaveSucceeded);
  EXPECT_EQ(file.CurrentFile, path);
  EXPECT_EQ(ReadBytes(path), old);
  // Both failures leave the lock on the book's own file in place.
  EXPECT_TRUE(file.LockFnum.IsHeld());
  file.LockFnum.Close();
}

// A chosen name the system cannot even look up fails every chosen-file save with the system's
// reason; nothing is written and the book stays modified under its own name. Neither cause is
// one that root gets past.
TEST_F(FileCommandsTest, AChosenNameTheSystemCannotLookUpFailsTheSaveAndSaysWhy) {
  // The table shows which message names the kept file. Only Save As (index 2) of a book already
  // saved names it. A Save As from the close question (index 0) or from index 1 on a never-saved
  // book, and the subset saves 3 and 4, do not.
  const std::string tooLong = "The system says: File name too long.";
  const std::string loop = "The system says: Too many levels of symbolic links.";
  struct Case {
    int index;  // 0: the close question's save
    bool saved;
    const char* name;
    const std::string& reason;
    bool namesOwnFile;
  };
  const std::vector<Case> cases = {
      {0, false, "long", tooLong, false}, {1, false, "loop", loop, false},
      {2, true, "long", tooLong, true},   {2, true, "loop", loop, true},
      {3, true, "loop", loop, false},     {4, false, "long", tooLong, false},
  };
  for (const Case& c : cases) {
    ScratchFolder where;
    // A symlink named "loop" points at itself, so "loop/book.vlm" cannot be looked up. A
    // 256-character name plus ".vlm" is longer than the 255-byte name limit of common file
    // systems.
    std::filesystem::create_symlink("loop", where.File("loop"));
    const std::string path = std::string(c.name) == "long"
                                 ? where.File(std::string(256, 'n') + ".vlm")
                                 : where.File("loop/book.vlm");
    GridReset(book, window);
    GiveBookAPin();
    // The "*" prefix flags Sato, so a flagged-subset save has a student to write.
    AddStudent("Sato", "*A");
    // Resets the name, lock and recent count left by the previous case.
    file.LockFnum.Close();
    file.CurrentFile = "";
    NumLastUsed = 0;
    std::string old;
    // Saved cases write book.vlm silently first, then add a student so the book is modified again.
    if (c.saved) {
      file.CurrentFile = where.File("book.vlm");
      files.SaveVLM_Click(0);
      ASSERT_TRUE(SaveSucceeded);
      old = ReadBytes(file.CurrentFile);
      AddStudent("Ito", "A");
    }
    const std::string own = file.CurrentFile;
    const std::string what = "index " + std::to_string(c.index) + ", " + c.name;

    if (c.index == 0)
      ui.ExpectMessage("Save First ? (changes will be lost)", 35, kTitle, MsgAnswer::kYes);
    ui.ExpectSaveFile("Save As", path);
    ExpectSaveError(c.reason, c.namesOwnFile ? own : "");
    if (c.index == 0)
      EXPECT_EQ(files.FileLostWarning(), MsgAnswer::kCancel) << what;
    else
      files.SaveVLM_Click(c.index);
    ui.VerifyAndClear();

    EXPECT_FALSE(SaveSucceeded) << what;
    EXPECT_TRUE(book.Modified) << what;
    EXPECT_EQ(file.CurrentFile, own) << what;
    EXPECT_EQ(NumLastUsed, 0) << what;
    // The lock is held only where the earlier save to the book's own file took it.
    EXPECT_EQ(file.LockFnum.IsHeld(), c.saved) << what;
    file.LockFnum.Close();
    if (c.saved) {
      EXPECT_EQ(ReadBytes(own), old) << what;
    }
  }
}

// A note too long for the reader to take back, or a book too large for it, is refused with
// what to shorten; the last saved file stays as it was and still opens.
TEST_F(FileCommandsTest, ASaveTheReaderCouldNotOpenAgainIsRefusedAndSaysWhy) {
  GiveBookAPin();
  AddStudent("Sato", "A");
  AddStudent("Okafor", "A");
  book.StudentInfo[2][Slot::GivenName] = "Ada";
  // A student with no last name, named "the student in row 3" in the message below.
  AddStudent("", "A");
  book.StudentNotes[2] = std::string(262143, 'x');  // four digits each and a prefix: 1 MiB
  const std::string path = folder.File("book.vlm");
  file.CurrentFile = path;
  files.SaveVLM_Click(0);
  ASSERT_TRUE(SaveSucceeded);
  file.LockFnum.Close();
  const std::string old = ReadBytes(path);
  // A note of exactly 262,143 characters still round-trips; this is the limit the cases below
  // cross.
  EXPECT_TRUE(ReadBack(path).StudentNotes[2] == book.StudentNotes[2]);
  // The lock is retaken as the window would hold it, so the refusals are checked with the lock in
  // place.
  ASSERT_TRUE(LockGradebookFile(path, file.LockFnum));  // as the window holds it

  // Each change is undone by the next case.
  struct Case {
    const char* what;
    std::function<void()> change;
    int Index;
    std::string reason;
  };
  // Traced: a 262,144-character note is refused on a plain save. A 300,000-digit grade on row 3 is
  // refused on the close question's save. Sixty-four more notes of about 1 MiB each push the book
  // past 64 MB, and that is refused on Save As.
  const Case cases[] = {
      {"a note one character longer", [this] { book.StudentNotes[2] += "x"; }, 1,
       "The note of student Okafor, Ada is too long to be read back: it may hold at most 262,143 "
       "characters."},
      {"a grade of a student without a name",
       [this] {
         book.StudentNotes[2].pop_back();
         book.Grades[3][1] = std::string(300000, '9');
       },
       0,
       "A field of the student in row 3 is too long to be read back: it may hold at most 262,143 "
       "characters."},
      {"64 notes of 262,143 characters, saved as another file",
       [this] {
         book.Grades[3][1].clear();
         for (int k = 0; k < 64; ++k) {
           AddStudent("Student", "A");
           book.StudentNotes[book.NumStudents] = std::string(262143, 'n');
         }
       },
       2, "The book would be larger than 64 MB, more than can be read back."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    // The changes write fields directly and do not mark the book, so Modified is set here.
    book.Modified = true;
    if (c.Index == 2) {
      ui.ExpectSaveFile("Save As", folder.File("copy.vlm"));
    }
    ExpectSaveError(c.reason, path);
    files.SaveVLM_Click(c.Index);
    ui.VerifyAndClear();
    EXPECT_FALSE(SaveSucceeded);
    EXPECT_TRUE(book.Modified);
    EXPECT_EQ(file.CurrentFile, path);
    EXPECT_TRUE(ReadBytes(path) == old);
    // copy.vlm never appears, so the refusal happens before anything is written.
    EXPECT_FALSE(std::filesystem::exists(folder.File("copy.vlm")));
  }
  file.LockFnum.Close();
  // The last saved file still opens with its original full-length note.
  EXPECT_TRUE(ReadBack(path).StudentNotes[2] == std::string(262143, 'x'));
}

// Without a PIN the save writes nothing, keeps the book modified and shows the not-saved read-me.
TEST_F(FileCommandsTest, NoPinWritesNothing) {
  AddStudent("Sato", "A");
  file.CurrentFile = folder.File("book.vlm");
  files.SaveVLM_Click(1);
  EXPECT_FALSE(SaveSucceeded);
  EXPECT_TRUE(book.Modified);
  EXPECT_EQ(form.readMeHeaders, std::vector<std::string>{kFileNotSavedHeader});
  EXPECT_FALSE(std::filesystem::exists(file.CurrentFile));
}

TEST_F(FileCommandsTest, CancelledOrRefusedSaveDialogSavesNothing) {
  GiveBookAPin();
  AddStudent("Sato", "A");
  // An empty name stands for a cancelled dialog.
  ui.ExpectSaveFile("Save As", "");
  files.SaveVLM_Click(2);
  EXPECT_FALSE(SaveSucceeded);
  // A relative name is refused with kRejectUncPathMessage, and the book keeps no file name.
  ui.ExpectSaveFile("Save As", "relative.vlm");
  ui.ExpectMessage(kRejectUncPathMessage, MsgStyle::kOk, kApplicationTitle, MsgAnswer::kOk);
  files.SaveVLM_Click(2);
  EXPECT_FALSE(SaveSucceeded);
  EXPECT_TRUE(book.Modified);
  EXPECT_EQ(file.CurrentFile, "");
}

// Index 3 writes the students whose section starts with "*", and index 4 writes the rest. Neither
// adopts the new file: the book keeps no name, stays modified, adds nothing to the recent list and
// takes no lock. Here flagged.vlm gets "Flagged" and "Flagged too", and plain.vlm gets "Plain".
TEST_F(FileCommandsTest, SubsetSaveKeepsTheBooksFileStateEvenWhenNeverSaved) {
  GiveBookAPin();
  AddStudent("Flagged", "*A");
  AddStudent("Plain", "A");
  AddStudent("Flagged too", "*B");
  const std::string flagged = folder.File("flagged.vlm");
  const std::string plain = folder.File("plain.vlm");
  ui.ExpectSaveFile("Save As", flagged);
  ExpectSaved(flagged);
  files.SaveVLM_Click(3);
  EXPECT_TRUE(SaveSucceeded);  // written, and no file of the book's own to lock
  ui.ExpectSaveFile("Save As", plain);
  ExpectSaved(plain);
  files.SaveVLM_Click(4);
  EXPECT_TRUE(SaveSucceeded);

  EXPECT_EQ(file.CurrentFile, "");
  EXPECT_TRUE(book.Modified);
  EXPECT_EQ(NumLastUsed, 0);
  EXPECT_FALSE(file.LockFnum.IsHeld());
  Gradebook f = ReadBack(flagged);
  EXPECT_EQ(f.NumStudents, 2);
  EXPECT_EQ(f.StudentInfo[2][Slot::LastName], "Flagged too");
  Gradebook p = ReadBack(plain);
  EXPECT_EQ(p.NumStudents, 1);
  EXPECT_EQ(p.StudentInfo[1][Slot::LastName], "Plain");
}

TEST_F(FileCommandsTest, SubsetSaveOfASavedBookKeepsItsLock) {
  GiveBookAPin();
  AddStudent("Flagged", "*A");
  file.CurrentFile = folder.File("book.vlm");
  // A silent save gives the book its own file and lock before the subset save.
  files.SaveVLM_Click(0);
  book.Modified = true;
  ui.ExpectSaveFile("Save As", folder.File("subset.vlm"));
  ExpectSaved(folder.File("subset.vlm"));
  files.SaveVLM_Click(3);
  EXPECT_TRUE(SaveSucceeded);
  EXPECT_EQ(file.CurrentFile, folder.File("book.vlm"));
  EXPECT_TRUE(book.Modified);
  EXPECT_FALSE(IsFileAvailable(folder.File("book.vlm")));  // still ours
}

// The open book's own file is refused through Open, the recent entry and Save As, each with its
// own wording.
TEST_F(FileCommandsTest, TheOpenBookIsRefusedAsInUse) {
  GiveBookAPin();
  AddStudent("Sato", "A");
  const std::string path = folder.File("open.vlm");
  file.CurrentFile = path;
  files.SaveVLM_Click(0);
  files.UpdateMenu(path);
  book.Modified = true;  // nothing below may ask about saving

  ui.ExpectOpenFile("Open", path);
  ui.ExpectMessage("File is Currently in Use\r\n", MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  // Open asks to save a modified book first, so it is tried unmodified. The recent entry and Save
  // As are tried modified with no save question queued, so they reach the in-use check without
  // asking.
  book.Modified = false;
  files.OpenVLM_Click();
  book.Modified = true;

  ui.ExpectMessage("File Currently In Use\r\n" + path, MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  files.LastUsed_Click(1);

  ui.ExpectSaveFile("Save As", path);
  ui.ExpectMessage("File Currently In Use or Locked\r\n\r\n" + path, MsgStyle::kOk, kTitle,
                   MsgAnswer::kOk);
  files.SaveVLM_Click(2);
  EXPECT_FALSE(SaveSucceeded);

  // The book, its name and its lock are untouched by all three refusals.
  EXPECT_EQ(book.StudentInfo[1][Slot::LastName], "Sato");
  EXPECT_EQ(file.CurrentFile, path);
  EXPECT_TRUE(file.LockFnum.IsHeld());
}

// A book that could never be saved back is not opened, and the message says why rather than
// blaming another user: a read-only file, and a file on a read-only disk.
TEST_F(FileCommandsTest, AReadOnlyBookIsNotOpenedAndTheMessageSaysWhy) {
  // Mounting needs root; without it only the read-only-file case runs.
  testing::SmallFileSystem disk(folder.File("ro"));
  const bool mounted = disk.Mounted();
  GiveBookAPin();
  AddStudent("Sato", "A");
  const std::string onDisk = folder.File("ro/book.vlm");
  const std::string readOnlyFile = folder.File("kept.vlm");
  for (const std::string& path : {readOnlyFile, onDisk}) {
    if (path == onDisk && !mounted)
      continue;  // mounting needs root
    file.CurrentFile = path;
    files.SaveVLM_Click(0);
    ASSERT_TRUE(SaveSucceeded);
  }
  file.LockFnum.Close();
  ::chmod(readOnlyFile.c_str(), 0444);
  if (mounted) {
    ASSERT_TRUE(disk.MakeReadOnly());
  }
  // A different name and an unmodified book let Open proceed without a save question and would
  // show any switch of file.
  file.CurrentFile = folder.File("other.vlm");
  book.Modified = false;

  struct Case {
    std::string path;
    std::string why;
  };
  for (const Case& c : {Case{readOnlyFile, "The file is read-only."},
                        Case{onDisk, "Its folder or disk is read-only."}}) {
    if (c.path == onDisk && !mounted)
      continue;
    SCOPED_TRACE(c.path);
    const std::string text = "File Cannot Be Locked for Writing\r\n" + c.path + "\r\n\r\n" + c.why;
    ui.ExpectOpenFile("Open", c.path);
    ui.ExpectMessage(text, MsgStyle::kOk, kTitle, MsgAnswer::kOk);
    files.OpenVLM_Click();
    // Puts the same path in recent entry 1, so the recent route is checked for the same message.
    NumLastUsed = 1;
    form.Menu("LastUsed", 1).caption = c.path;
    ui.ExpectMessage(text, MsgStyle::kOk, kTitle, MsgAnswer::kOk);
    files.LastUsed_Click(1);
    ui.VerifyAndClear();
    // Nothing was opened: the name, the book's contents and the lock are unchanged.
    EXPECT_EQ(file.CurrentFile, folder.File("other.vlm"));
    EXPECT_EQ(book.StudentInfo[1][Slot::LastName], "Sato");
    EXPECT_FALSE(file.LockFnum.IsHeld());
  }
}

// A missing recent file shows only "File Not Found", with no save question even though the book is
// modified, and makes no window calls.
TEST_F(FileCommandsTest, RecentFileThatIsGoneAsksNothingElse) {
  book.Modified = true;
  NumLastUsed = 1;
  form.Menu("LastUsed", 1).caption = folder.File("deleted.vlm");
  ui.ExpectMessage("File Not Found\r\n" + folder.File("deleted.vlm"), MsgStyle::kOk, kTitle,
                   MsgAnswer::kOk);
  files.LastUsed_Click(1);
  EXPECT_TRUE(book.Modified);
  EXPECT_TRUE(window.calls.empty());
}

TEST_F(FileCommandsTest, NewThenReopenFromTheRecentList) {
  GiveBookAPin();
  AddStudent("Sato", "A");
  const std::string path = folder.File("sub/round.vlm");
  std::filesystem::create_directory(folder.File("sub"));
  file.CurrentFile = path;
  files.SaveVLM_Click(0);
  // Puts the saved path into recent entry 1 for the reopen below.
  files.UpdateMenu(path);

  ui.ExpectMessage("Initialize Student Information from a Registrar Class List?", 36, kTitle,
                   MsgAnswer::kNo);
  // New with No clears the name, releases the lock so the file is free again, empties the book,
  // unchecks entry 1 and refreshes the grid. It does not start a class-list load.
  files.NewFile_Click();
  EXPECT_EQ(file.CurrentFile, "");
  EXPECT_FALSE(file.LockFnum.IsHeld());
  EXPECT_TRUE(IsFileAvailable(path));
  EXPECT_EQ(book.NumStudents, 0);
  EXPECT_FALSE(form.Menu("LastUsed", 1).checked);
  EXPECT_EQ(form.registrarLoads, 0);
  EXPECT_NE(std::find(window.calls.begin(), window.calls.end(), "GridRefresh(3)"),
            window.calls.end());

  window.calls.clear();
  // After New the book is unmodified, so reopening asks nothing.
  files.LastUsed_Click(1);
  EXPECT_EQ(book.NumStudents, 1);
  EXPECT_EQ(book.StudentInfo[1][Slot::LastName], "Sato");
  EXPECT_EQ(file.CurrentFile, path);
  EXPECT_TRUE(file.LockFnum.IsHeld());
  EXPECT_TRUE(form.Menu("LastUsed", 1).checked);
  EXPECT_EQ(Recent(), std::vector<std::string>{path});
  EXPECT_EQ(window.calls.back(), "GridRefresh(3)");
  // Reopening moves the working folder to the file's folder; the fixture destructor moves it back.
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(folder.File("sub")));
  EXPECT_FALSE(ui.Busy());
}

// Cancel at the save question stops both New and Open before any change or window call.
TEST_F(FileCommandsTest, CancelAtTheSaveQuestionLeavesEverything) {
  GiveBookAPin();
  AddStudent("Sato", "A");
  ui.ExpectMessage("Save First ? (changes will be lost)", 35, kTitle, MsgAnswer::kCancel);
  files.NewFile_Click();
  ui.ExpectMessage("Save First ? (changes will be lost)", 35, kTitle, MsgAnswer::kCancel);
  files.OpenVLM_Click();
  EXPECT_EQ(book.NumStudents, 1);
  EXPECT_TRUE(book.Modified);
  EXPECT_TRUE(window.calls.empty());
}

// Answering Yes to the class-list question after New calls RegistrarLoad exactly once.
TEST_F(FileCommandsTest, NewCanStartAClassListLoad) {
  ui.ExpectMessage("Initialize Student Information from a Registrar Class List?", 36, kTitle,
                   MsgAnswer::kYes);
  files.NewFile_Click();
  EXPECT_EQ(form.registrarLoads, 1);
}

}  // namespace
}  // namespace velmar
