/*
 * Drives the main window's start-up and close through the fixture's fakes. Form_Initialize and
 * Form_Load read the in-memory settings, the site configuration and the command line, and
 * Form_QueryUnload asks about unsaved changes before writing settings back. The tests cover
 * restored views, chart type and recent-file keys; settings that cannot be read or saved; the
 * photo and last-used folders; and a book named on the command line, which is locked and needs a
 * PIN. CommandLineBookPath is tested on its own, and a second fixture copies the demo book into a
 * folder whose name has a blank.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook_lock.h"
#include "velmar/window/form1/main_commands.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

// The title that this file's messages are expected with.
const char* const kTitle = "Velmar System";

// Lists which of ViewDisplay items 0 to 3 are checked; each test expects exactly one.
std::vector<int> CheckedViews(const Form1& f) {
  std::vector<int> checked;
  for (int k = 0; k <= 3; ++k) {
    if (f.Menu("ViewDisplay", k).checked)
      checked.push_back(k);
  }
  return checked;
}

TEST_F(Form1Test, FirstStartGivesTheDefaults) {
  const std::string before = Cwd();
  Form1& f = Start();

  EXPECT_EQ(f.caption, "Velmar System");
  EXPECT_EQ(f.width, 9600);
  EXPECT_EQ(f.height, 8300);
  // With no settings, view 0 is checked and the chart type is 1.
  EXPECT_EQ(CheckedViews(f), std::vector<int>{0});
  EXPECT_EQ(f.GraphView, 1);
  EXPECT_EQ(f.NumLastUsed, 0);
  for (int k = 0; k <= 3; ++k)
    EXPECT_FALSE(f.Menu("LastUsed", k).visible) << k;
  EXPECT_EQ(f.PhotoFolder, "");
  // With no LastUsedPath the working folder is left where it was.
  EXPECT_EQ(Cwd(), before);
  EXPECT_EQ(f.file.CurrentFile, "");
  EXPECT_EQ(f.MaxStudents, 2500);
  EXPECT_FALSE(f.Loading);

  // The code picker lists the fourteen codes.
  const Control& list = f.Ctl("List1");
  // The code picker lists NumCodes entries, from NGR first to NGZ last.
  ASSERT_EQ(list.ListCount(), NumCodes);
  EXPECT_EQ(list.list.front(), "NGR (No Grade Recorded)");
  EXPECT_EQ(list.list.back(), "NGZ (No Grade Zero-VLM code)");
  EXPECT_EQ(list.width, 2535);
  EXPECT_EQ(list.height, 300);

  // The empty book, with the site's mail settings.
  EXPECT_EQ(f.Ctl("Label1", 0).caption, "Course Name");
  // The fourth label ends with the student count, 0 for the empty book.
  EXPECT_EQ(f.Ctl("Label1", 3).caption, "Number\r\nof\r\nStudents\r\n\r\n0");
  // The mail settings come from the site configuration parsed in the fixture.
  EXPECT_EQ(f.book.Settings.MailFrom, "noreply@example.test");
  EXPECT_EQ(f.book.Settings.SmtpServer, "smtp.example.test");
  // Starting saves nothing and shows no message.
  EXPECT_EQ(settings.saves, 0);
  EXPECT_TRUE(ui.Shown().empty());
}

TEST_F(Form1Test, SmallScreenStartsShorter) {
  Form1& f = MakeForm();
  // 9600/15 = 640 and 7200/15 = 480 give the "640x480" text. On this screen the height becomes
  // 7100, under the 7200 of the screen, instead of 8300.
  f.screen = ScreenInfo{15, 15, 9600, 7200};
  f.Form_Initialize();
  f.Form_Load();
  EXPECT_EQ(f.ScreenRezText, "640x480");
  EXPECT_EQ(f.width, 9600);
  EXPECT_EQ(f.height, 7100);
}

TEST_F(Form1Test, RestoresTheViewAndChartType) {
  struct Case {
    const char* lastView1;
    const char* lastView2;
    const char* graphView;
    int view;
    int chart;
  } cases[] = {
      {"False", "True", "3", 1, 3},  {"True", "False", "2", 0, 2},
      {"False", "False", "1", 0, 1},  // neither: Grid Only
      {"True", "True", "1", 0, 1},    // both: only one may be checked
      {"false", "TRUE", "2", 1, 2},   // written by hand
      {"0", "-1", "9", 1, 1},         // numbers; a chart type out of range is the bar chart
      {"maybe", "", "x", 0, 1},
  };
  // The settings are cleared for each case so no earlier values carry over. Start replaces the
  // window each time. In these cases, view 1 is checked only when LastView 2 reads as true
  // ("True", "TRUE", "-1") and LastView 1 does not; "0", "maybe" and "" read as false.
  for (const Case& c : cases) {
    settings.values.clear();
    settings.values[{"LastView", "1"}] = c.lastView1;
    settings.values[{"LastView", "2"}] = c.lastView2;
    settings.values[{"GraphView", "1"}] = c.graphView;
    Form1& f = Start();
    EXPECT_EQ(CheckedViews(f), std::vector<int>{c.view}) << c.lastView1 << "/" << c.lastView2;
    EXPECT_EQ(f.GraphView, c.chart) << c.graphView;
  }
}

TEST_F(Form1Test, RecentFilesAreNotCompacted) {
  // The keys have a leading blank. Slot 2 is missing, so its menu item stays hidden while the
  // other items keep their own indexes and the count is 2.
  settings.values[{"FilesLastUsed", " 1"}] = "/data/a.vlm";
  settings.values[{"FilesLastUsed", " 3"}] = "/data/c.vlm";
  Form1& f = Start();
  EXPECT_EQ(f.NumLastUsed, 2);
  // Item 0 is visible here as well as the filled slots.
  EXPECT_TRUE(f.Menu("LastUsed", 0).visible);
  EXPECT_TRUE(f.Menu("LastUsed", 1).visible);
  EXPECT_FALSE(f.Menu("LastUsed", 2).visible);
  EXPECT_TRUE(f.Menu("LastUsed", 3).visible);
  EXPECT_EQ(f.Menu("LastUsed", 3).caption, "/data/c.vlm");
}

TEST_F(Form1Test, RecentFileKeysRoundTrip) {
  settings.values[{"FilesLastUsed", " 1"}] = "/data/a.vlm";
  settings.values[{"FilesLastUsed", " 2"}] = "/data/b, second.vlm";
  settings.values[{"FilesLastUsed", " 3"}] = "/data/c.vlm";
  Form1& f = Start();
  ASSERT_EQ(f.NumLastUsed, 3);
  // The new file takes the first slot and the others move down one; with three slots already full,
  // c.vlm drops off.
  f.Commands().files.UpdateMenu("/data/d.vlm");
  int cancel = 0;
  f.Form_QueryUnload(cancel, UnloadMode::kControlMenu);
  EXPECT_EQ(cancel, 0);

  // Written under the keys with their blank, and nothing under the bare digits.
  EXPECT_EQ(settings.values.at({"FilesLastUsed", " 1"}), "/data/d.vlm");
  EXPECT_EQ(settings.values.at({"FilesLastUsed", " 2"}), "/data/a.vlm");
  EXPECT_EQ(settings.values.at({"FilesLastUsed", " 3"}), "/data/b, second.vlm");
  // A path with a comma and a blank comes through unchanged, and no key without the blank is
  // written.
  EXPECT_FALSE(settings.Has("FilesLastUsed", "1"));

  Form1& again = Start();
  EXPECT_EQ(again.NumLastUsed, 3);
  EXPECT_EQ(again.Menu("LastUsed", 1).caption, "/data/d.vlm");
  EXPECT_EQ(again.Menu("LastUsed", 2).caption, "/data/a.vlm");
  EXPECT_EQ(again.Menu("LastUsed", 3).caption, "/data/b, second.vlm");
}

TEST_F(Form1Test, CloseWritesTheSettings) {
  Form1& f = Start();
  // Choosing view 1 is written as LastView 1 "False" and LastView 2 "True".
  f.ViewDisplay_Click(1);
  f.GraphView = 2;
  const std::string folder = MakeFolder("work");
  // The working folder at close is saved as LastUsedPath.
  std::filesystem::current_path(folder);
  int cancel = 0;
  f.Form_QueryUnload(cancel, UnloadMode::kControlMenu);
  EXPECT_EQ(cancel, 0);
  EXPECT_EQ(settings.values.at({"LastView", "1"}), "False");
  EXPECT_EQ(settings.values.at({"LastView", "2"}), "True");
  EXPECT_EQ(settings.values.at({"GraphView", "1"}), "2");
  EXPECT_EQ(settings.values.at({"LastUsedPath", "1"}), folder);
  // No recent files: none written.
  EXPECT_FALSE(settings.Has("FilesLastUsed", " 1"));
  // The photo folder is not the close's to write.
  EXPECT_FALSE(settings.Has("PhotoFolderLibrary", "1"));

  // The next start comes up where this one ended.
  std::filesystem::current_path(dir_);
  Form1& again = Start();
  EXPECT_EQ(CheckedViews(again), std::vector<int>{1});
  EXPECT_EQ(again.GraphView, 2);
  EXPECT_EQ(Cwd(), folder);
}

TEST_F(Form1Test, SettingsThatCannotBeSavedAreToldOncePerRun) {
  // Every save fails. The first failure, from choosing the photo folder, shows the message; later
  // failures in the same run are silent.
  settings.saveFailure =
      SettingsFailure{"/home/u/.config/velmar/VLM.ini", "No space left on device"};
  Form1& f = Start();
  const std::string photos = MakeFolder("photos");
  const std::string told =
      "Settings Not Saved...\r\n/home/u/.config/velmar/VLM.ini\r\nNo space left on device";
  ui.ExpectBrowseFolder("Select Directory", photos);
  ui.ExpectMessage(told, 48, kTitle, MsgAnswer::kOk);
  f.mnuPhotoFolderLocation_Click(1);
  ui.VerifyAndClear();
  // The window keeps the choice for this run.
  EXPECT_EQ(f.PhotoFolder, photos.substr(0, photos.size() - 1));
  // The close's four saves fail too, without a word.
  const std::size_t shown = ui.Shown().size();
  int cancel = 0;
  f.Form_QueryUnload(cancel, UnloadMode::kControlMenu);
  EXPECT_EQ(cancel, 0);
  // One save from the folder choice plus the close's four gives 5.
  EXPECT_EQ(settings.saves, 5);
  EXPECT_EQ(ui.Shown().size(), shown);

  // The next run tells again, at its close.
  Form1& again = Start();
  ui.ExpectMessage(told, 48, kTitle, MsgAnswer::kOk);
  again.Form_QueryUnload(cancel, UnloadMode::kControlMenu);
  ui.VerifyAndClear();
}

TEST_F(Form1Test, SettingsThatCannotBeReadAreToldAtStartUp) {
  // The read failure is shown during Start, and the defaults are then used, as GraphView 1 shows.
  settings.readFailure = SettingsFailure{"/home/u/.config/velmar/VLM.ini", "Not a regular file"};
  ui.ExpectMessage(
      "Settings Not Read...\r\n/home/u/.config/velmar/VLM.ini\r\nNot a regular file\r\nThe "
      "default settings are used.",
      48, kTitle, MsgAnswer::kOk);
  Form1& f = Start();
  ui.VerifyAndClear();
  EXPECT_EQ(f.GraphView, 1);
}

TEST_F(Form1Test, CancelAtTheSaveQuestionKeepsTheWindow) {
  Form1& f = Start();
  const std::string path = dir_ + "/held.vlm";
  std::ofstream(path) << "x\r\n";
  ASSERT_TRUE(LockGradebookFile(path, f.file.LockFnum));
  f.file.CurrentFile = path;
  f.book.Modified = true;

  // Cancel sets `cancel` nonzero; no settings are saved, the book stays modified and the lock is
  // still held.
  ui.ExpectMessage("Save First ? (changes will be lost)", 35, kTitle, MsgAnswer::kCancel);
  int cancel = 0;
  f.Form_QueryUnload(cancel, UnloadMode::kControlMenu);
  EXPECT_NE(cancel, 0);
  EXPECT_EQ(settings.saves, 0);
  EXPECT_TRUE(f.book.Modified);
  EXPECT_TRUE(f.file.LockFnum.IsHeld());
  // While the lock is held, the file is not available.
  EXPECT_FALSE(IsFileAvailable(path));
}

TEST_F(Form1Test, NoAtTheSaveQuestionClosesAndStillWritesTheSettings) {
  Form1& f = Start();
  const std::string path = dir_ + "/held.vlm";
  std::ofstream(path) << "x\r\n";
  ASSERT_TRUE(LockGradebookFile(path, f.file.LockFnum));
  f.file.CurrentFile = path;
  f.book.Modified = true;

  // No closes the window and still writes the settings.
  ui.ExpectMessage("Save First ? (changes will be lost)", 35, kTitle, MsgAnswer::kNo);
  int cancel = 0;
  f.Form_QueryUnload(cancel, UnloadMode::kControlMenu);
  EXPECT_EQ(cancel, 0);
  EXPECT_EQ(settings.values.at({"LastView", "1"}), "True");
  EXPECT_TRUE(settings.Has("LastUsedPath", "1"));
  // The book's file is released; nothing was written to it.
  EXPECT_FALSE(f.file.LockFnum.IsHeld());
  EXPECT_TRUE(IsFileAvailable(path));
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  // The file is unchanged; getline keeps the "\r" of its CRLF ending.
  EXPECT_EQ(line, "x\r");
}

TEST_F(Form1Test, YesWithoutAPinShowsTheNoteAndKeepsTheWindow) {
  Form1& f = Start();
  f.book.Modified = true;
  // Yes with no PIN set shows the note and keeps the window open, with nothing saved.
  ui.ExpectMessage("Save First ? (changes will be lost)", 35, kTitle, MsgAnswer::kYes);
  const std::string note =
      "************ File NOT Saved ************\r\n\r\nVLM files must first have a PIN, see "
      "menu\r\n\r\nFile > PIN(s)...\r\n\r\n"
      "VLM grade files are access controlled using self-created\r\n"
      "Instructor and/or Department VLM PINs. These must be 8-12 digits.\r\n\r\n"
      "An instructor PIN with Brandmere username and/or a department\r\n"
      "PIN with Brandmere username is used to control access to the\r\n"
      "VLM file.\r\n\r\n"
      "Brandmere usernames will only be used if necessary to assist\r\n"
      "with the recovery of a forgotten PIN.\r\n\r\n"
      "Tip: If you manage multiple VLM files, use the same PIN(s)\r\n"
      "for all of your VLM files and this will reduce prompts.\r\n";
  ui.ExpectMessage(note, 0, kTitle, MsgAnswer::kOk);
  int cancel = 0;
  f.Form_QueryUnload(cancel, UnloadMode::kControlMenu);
  EXPECT_NE(cancel, 0);
  EXPECT_EQ(settings.saves, 0);
  // The note leaves PinNoteHeader empty.
  EXPECT_EQ(f.book.Pins.PinNoteHeader, "");
}

TEST_F(Form1Test, UnmodifiedBookClosesWithoutAQuestion) {
  Form1& f = Start();
  int cancel = 0;
  // An unmodified book closes without a question, here for an unload started by code.
  f.Form_QueryUnload(cancel, UnloadMode::kCode);
  EXPECT_EQ(cancel, 0);
  EXPECT_TRUE(ui.Shown().empty());
}

TEST_F(Form1Test, UnloadDisconnectsTheLoginComponent) {
  Form1& f = Start();
  int cancel = 0;
  // Disconnect is called only when the login reports connected; the first unload finds it not
  // connected.
  f.Form_Unload(cancel);
  EXPECT_EQ(login.disconnects, 0);
  login.state = RemoteLogin::kConnected;
  f.Form_Unload(cancel);
  EXPECT_EQ(login.disconnects, 1);
}

TEST_F(Form1Test, UnreachablePhotoFolderEndsStartUp) {
  const std::string last = MakeFolder("last");
  const std::string book = dir_ + "/math.vlm";
  std::ofstream(book) << "x\r\n";
  // An unreachable photo folder shows its message and ends start-up. The working folder stays at
  // dir_, and the book on the command line is never opened or locked.
  settings.values[{"PhotoFolderLibrary", "1"}] = "/nonexistent/photos/";
  settings.values[{"LastUsedPath", "1"}] = last;
  ui.ExpectMessage("Unable to access Photo Library?\r\n/nonexistent/photos/", 0, kTitle,
                   MsgAnswer::kOk);
  Form1& f = Start(book);
  EXPECT_TRUE(f.PhotoFolderFailed());
  EXPECT_EQ(f.PhotoFolder, "/nonexistent/photos/");
  // Neither the last folder nor the book.
  EXPECT_EQ(Cwd(), dir_ + "/");
  EXPECT_EQ(f.file.CurrentFile, "");
  EXPECT_EQ(f.book.NumStudents, 0);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(IsFileAvailable(book));
}

TEST_F(Form1Test, RefusedSiteConfigurationIsToldAndStartUpGoesOn) {
  const std::string fifo = dir_ + "/site.conf";
  // A FIFO is not a regular file, so SiteConfig::LoadFile refuses it. Start-up goes on with
  // built-in values, which leave MailFrom empty, and shows only that one message.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  site = SiteConfig::LoadFile(fifo);
  ui.ExpectMessage("Site Configuration Not Read...\r\n" + fifo +
                       "\r\nThe file is not a regular file; the built-in values are used.",
                   48, kTitle, MsgAnswer::kOk);
  Form1& f = Start();
  EXPECT_EQ(f.book.Settings.MailFrom, "");
  EXPECT_FALSE(f.PhotoFolderFailed());
  EXPECT_EQ(ui.Shown().size(), 1u);
}

TEST_F(Form1Test, ReachablePhotoFolderGoesOn) {
  const std::string photos = MakeFolder("photos");
  const std::string last = MakeFolder("last");
  settings.values[{"PhotoFolderLibrary", "1"}] = photos;
  settings.values[{"LastUsedPath", "1"}] = last;
  Form1& f = Start();
  EXPECT_FALSE(f.PhotoFolderFailed());
  EXPECT_EQ(f.PhotoFolder, photos);
  EXPECT_EQ(Cwd(), last);
  EXPECT_FALSE(f.Menu("mnuPhotoFolderLocation", 0).checked);
  EXPECT_TRUE(f.Menu("mnuPhotoFolderLocation", 1).checked);
  // Item 1 is checked and its caption is "Change..." followed by the folder.
  EXPECT_EQ(f.Menu("mnuPhotoFolderLocation", 1).caption, "Change..." + photos);
}

TEST_F(Form1Test, LastFolderNamedLikeADriveIsRestored) {
  // A folder called "A:" is an ordinary folder on Linux.
  const std::string folder = MakeFolder("A:");
  settings.values[{"LastUsedPath", "1"}] = folder;
  Start();
  EXPECT_EQ(Cwd(), folder);
  EXPECT_TRUE(ui.Shown().empty());
}

TEST_F(Form1Test, UnreachableLastFolderGoesHomeSilently) {
  // A last folder that does not exist sends the working folder to $HOME without a message.
  settings.values[{"LastUsedPath", "1"}] = dir_ + "/gone/";
  Start();
  EXPECT_EQ(Cwd(), home_ + "/");
  EXPECT_TRUE(ui.Shown().empty());
}

TEST_F(Form1Test, MissingCommandLineBookGoesHomeSilently) {
  Form1& f = Start("missing.vlm");
  // A relative book name is made absolute against the working folder at start, dir_. A missing
  // book still sends the working folder home, without a message or a dialog.
  EXPECT_EQ(f.CommandLineBook(), dir_ + "/missing.vlm");
  EXPECT_EQ(f.file.CurrentFile, "");
  EXPECT_EQ(Cwd(), home_ + "/");
  EXPECT_TRUE(ui.Shown().empty());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Form1Test, CommandLineBookHeldElsewhereOpensNothing) {
  const std::string book = dir_ + "/math.vlm";
  std::ofstream(book) << "x\r\n";
  // Another lock holds the book, so start-up opens nothing and shows nothing.
  GradebookLock other;
  ASSERT_TRUE(LockGradebookFile(book, other));
  Form1& f = Start("\"" + book + "\"");
  EXPECT_EQ(f.file.CurrentFile, "");
  EXPECT_TRUE(ui.Shown().empty());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST(CommandLineBookPath, TrimsStripsQuotesAndMakesAbsolute) {
  struct Case {
    const char* argument;
    const char* expected;
  } cases[] = {
      {"", ""},
      {"\"\"", ""},
      {"/data/math.vlm", "/data/math.vlm"},
      {"\"/data/my class.vlm\"", "/data/my class.vlm"},
      {"math.vlm", "/home/k/math.vlm"},
      {"\"math.vlm\"", "/home/k/math.vlm"},
      {"../b/math.vlm", "/home/b/math.vlm"},
      {"\"unmatched.vlm", "/home/k/\"unmatched.vlm"},  // only a matching pair is dropped
      {" spaced.vlm", "/home/k/spaced.vlm"},
      {" /data/math.vlm ", "/data/math.vlm"},
      {" \"/data/my class.vlm\" ", "/data/my class.vlm"},  // blanks first, then the quotes
      {"\" my class.vlm \"", "/home/k/ my class.vlm "},    // inside quotes, as given
      {"   ", ""},
      {"\"", "/home/k/\""},
  };
  // Blanks are trimmed first, then one matching pair of quotes is removed. A relative result is
  // joined to the base and normalised, so "../b" becomes /home/b. Empty or all-blank input gives
  // "", and a lone quote is kept as part of the name.
  for (const Case& c : cases) {
    EXPECT_EQ(CommandLineBookPath(c.argument, "/home/k/"), c.expected) << c.argument;
  }
}

}  // namespace
}  // namespace velmar

namespace velmar {
namespace {

class Form1OpensTheBook : public Form1Test {
 protected:
  // The demo class, copied under a name with a blank.
  std::string CopyDemo() {
    const std::string folder = MakeFolder("class books");
    const std::string path = folder + "demo class.vlm";
    std::filesystem::copy_file(VELMAR_SOURCE_DIR "/examples/demo.vlm", path);
    return path;
  }
};

TEST_F(Form1OpensTheBook, QuotedCommandLinePathOpensAndBecomesTheFolder) {
  const std::string path = CopyDemo();
  dialogs.answer = "\r\n24681357\r\n";  // the Authenticate dialog: the demo's instructor PIN
  Form1& f = Start("\"" + path + "\"");
  // Only dialog 8 is shown, once, for the PIN.
  EXPECT_EQ(dialogs.shown, std::vector<int>{8});
  EXPECT_EQ(f.file.CurrentFile, path);
  EXPECT_EQ(f.book.NumStudents, 40);
  EXPECT_TRUE(f.file.LockFnum.IsHeld());
  EXPECT_FALSE(IsFileAvailable(path));
  // The book's folder becomes the working folder and the book's path becomes recent entry 1,
  // checked.
  EXPECT_EQ(Cwd(), dir_ + "/class books/");
  EXPECT_EQ(f.NumLastUsed, 1);
  EXPECT_EQ(f.Menu("LastUsed", 1).caption, path);
  EXPECT_TRUE(f.Menu("LastUsed", 1).checked);

  // 40 students with 19 rows shown.
  f.Form_Resize();
  // 40 students with 19 rows shown give a maximum of 40 - 19 + 1 = 22.
  EXPECT_EQ(f.Ctl("VScroll1").max, 40 - 19 + 1);

  // Closing releases the file and remembers it.
  int cancel = 0;
  f.Form_QueryUnload(cancel, UnloadMode::kControlMenu);
  EXPECT_EQ(cancel, 0);
  EXPECT_TRUE(IsFileAvailable(path));
  EXPECT_EQ(settings.values.at({"FilesLastUsed", " 1"}), path);
  EXPECT_EQ(settings.values.at({"LastUsedPath", "1"}), dir_ + "/class books/");
}

TEST_F(Form1OpensTheBook, CancelledPinLeavesAnEmptyBook) {
  const std::string path = CopyDemo();
  // "CANCEL" at the PIN dialog loads no students, adds no recent entry and releases the lock.
  dialogs.answer = "CANCEL";
  Form1& f = Start(path);
  EXPECT_EQ(dialogs.shown, std::vector<int>{8});
  EXPECT_EQ(f.book.NumStudents, 0);
  EXPECT_EQ(f.NumLastUsed, 0);
  EXPECT_FALSE(f.file.LockFnum.IsHeld());
  EXPECT_TRUE(IsFileAvailable(path));
}

TEST_F(Form1OpensTheBook, ReadOnlyBookOpensNothing) {
  const std::string path = CopyDemo();
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  // A read-only book opens nothing, with no PIN dialog and no message.
  Form1& f = Start(path);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(f.file.CurrentFile, "");
  EXPECT_EQ(f.book.NumStudents, 0);
  EXPECT_TRUE(ui.Shown().empty());
}

}  // namespace
}  // namespace velmar
