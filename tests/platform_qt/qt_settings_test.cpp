/*
 * Tests QtSettings, the INI-file store behind GetSetting and SaveSetting, both directly and
 * through the main window Form1. A store reads its file when constructed, and ReadFailure reports
 * what went wrong there. SaveSetting returns nothing on success, or a failure record with the file
 * and a reason. The fixture builds Form1's services around a chosen store, so a test can close one
 * window and start another on a fresh store to see what reached the disk. Cases cover the exact
 * file text, saves made meanwhile by another store, entries that are not regular files, and full
 * or read-only file systems.
 */
#include "qt/qt_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <sstream>

#include "support/small_file_system.h"
#include "support/wait_until.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/window/form1/main_commands.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode so bytes and line endings compare exactly; a file that
// cannot be opened gives an empty string.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The writer each store takes as its second constructor argument; it passes the work to the test
// helper ReplaceFile.
void Replace(const std::string& path, const std::string& bytes) {
  ReplaceFile(path, bytes);
}

// A store made on a thread of its own: one that waits on a FIFO at the name is let go with a
// failure.
std::unique_ptr<QtSettings> OpenWithoutWaiting(const std::string& path) {
  // The constructor runs on a separate thread, so an open that blocks on a FIFO cannot hang the
  // test itself.
  auto open = std::async(std::launch::async,
                         [path] { return std::make_unique<QtSettings>(path, Replace); });
  // If the constructor has not returned in time, opening the FIFO for writing without blocking
  // lets a reader stuck in its open go on; with no reader that open fails and closing -1 does
  // nothing.
  if (open.wait_for(testing::kPatience) != std::future_status::ready) {
    ADD_FAILURE() << path << " was waited on";
    ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
  }
  // Waits for the constructor to finish and rethrows anything it threw.
  return open.get();
}

// Builds a real Form1 on a chosen settings store, with the other services taken from Form1Test's
// doubles.
class QtSettingsTest : public Form1Test {
 protected:
  std::string Ini() const { return dir_ + "/VLM.ini"; }

  // The services are kept in a member because the form is built on them and must not outlive them;
  // Initialize then Load follow the order of a window opening.
  Form1& StartWith(Settings& store) {
    services_ = std::make_unique<Form1Services>(
        Form1Services{ui, dialogs, store, launcher, authenticator, clock, digits, clipboard, &login,
                      site, "/opt/velmar/bin/"});
    form_ = std::make_unique<Form1>(*services_, "");
    form_->Form_Initialize();
    form_->Form_Load();
    return *form_;
  }
  // A close from the control menu; cancel left at 0 means the close went ahead, and this close is
  // when the window saves its settings, as the FIFO test's "Settings Not Saved" message shows.
  void Close(Form1& f) {
    int cancel = 0;
    f.Form_QueryUnload(cancel, UnloadMode::kControlMenu);
    ASSERT_EQ(cancel, 0);
  }

  // Declared before form_, so with members destroyed in reverse order form_ goes first while the
  // services it refers to still exist.
  std::unique_ptr<Form1Services> services_;
  std::unique_ptr<Form1> form_;
};

// The first store lives only in the inner block; the second, made after it, can know the values
// only through what was written to the file.
TEST_F(QtSettingsTest, ValuesRoundTripThroughTheFile) {
  {
    QtSettings s(Ini(), Replace);
    // A false result means the save succeeded; the key begins with a blank.
    EXPECT_FALSE(s.SaveSetting("FilesLastUsed", " 1", "/data/b, second.vlm"));
    // The value holds a double quote, semicolon, hash and equals sign, which the file must carry
    // without breaking its syntax, and one byte outside ASCII.
    EXPECT_FALSE(s.SaveSetting("FilesLastUsed", " 2", "/data/caf\xE9 \"x\";#=.vlm"));  // 1252
    EXPECT_FALSE(s.SaveSetting("LastView", "1", "True"));
    EXPECT_FALSE(s.SaveSetting("GraphView", "1", "3"));
    // A save is read back at once.
    EXPECT_EQ(s.GetSetting("GraphView", "1", "?"), "3");
  }
  QtSettings s(Ini(), Replace);
  // An empty ReadFailure means the opening read found a regular file and read it.
  EXPECT_FALSE(s.ReadFailure());
  EXPECT_EQ(s.GetSetting("FilesLastUsed", " 1", "?"), "/data/b, second.vlm");
  EXPECT_EQ(s.GetSetting("FilesLastUsed", " 2", "?"), "/data/caf\xE9 \"x\";#=.vlm");
  // The blank is part of the key.
  EXPECT_EQ(s.GetSetting("FilesLastUsed", "1", "missing"), "missing");
  EXPECT_EQ(s.GetSetting("LastView", "1", "?"), "True");
  EXPECT_EQ(s.GetSetting("LastView", "2", "False"), "False");
  // A section never written gives the default. In the file text checked next, the sections come in
  // name order though saved as FilesLastUsed, LastView, GraphView; the key " 1" is written "%201";
  // and the two paths are quoted with inner quotes escaped, while True and 3 are not.
  EXPECT_EQ(s.GetSetting("NoSuchSection", "1", ""), "");

  // The file's text, as it has always been written: one INI section per settings section, in
  // name order, keys escaped, text in UTF-8.
  EXPECT_EQ(FileText(Ini()),
            "[FilesLastUsed]\n"
            "%201=\"/data/b, second.vlm\"\n"
            "%202=\"/data/caf\xC3\xA9 \\\"x\\\";#=.vlm\"\n"
            "\n"
            "[GraphView]\n"
            "1=3\n"
            "\n"
            "[LastView]\n"
            "1=True\n");
  // Private to its owner, as the umask left it.
  struct stat st {};
  ASSERT_EQ(::stat(Ini().c_str(), &st), 0);
  // The expected mode is 0666 with the umask's bits taken away: a umask of 022 gives 0644, one of
  // 077 gives 0600.
  EXPECT_EQ(
      st.st_mode & 0777, 0666 & ~[] {
        // umask sets a new mask and returns the old one, so reading it means setting 0 and at once
        // putting the old mask back.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
      }());
}

// An unquoted value with a comma, as someone might type it by hand, comes back as the whole text,
// not cut at the comma.
TEST_F(QtSettingsTest, HandWrittenListValueReadsAsText) {
  // The temporary stream closes at the end of this statement, before the store opens the file.
  std::ofstream(Ini()) << "[FilesLastUsed]\n%201=/data/a, b.vlm\n";
  QtSettings s(Ini(), Replace);
  EXPECT_EQ(s.GetSetting("FilesLastUsed", " 1", ""), "/data/a, b.vlm");
}

// The second store was opened before the first saved, yet the file afterwards holds both values,
// so a save is combined with what the file holds at that moment.
TEST_F(QtSettingsTest, ASaveKeepsWhatAnotherWindowSavedMeanwhile) {
  QtSettings first(Ini(), Replace);
  QtSettings second(Ini(), Replace);
  EXPECT_FALSE(first.SaveSetting("PhotoFolderLibrary", "1", "/photos"));
  EXPECT_FALSE(second.SaveSetting("GraphView", "1", "2"));
  QtSettings after(Ini(), Replace);
  EXPECT_EQ(after.GetSetting("PhotoFolderLibrary", "1", ""), "/photos");
  EXPECT_EQ(after.GetSetting("GraphView", "1", ""), "2");
}

TEST_F(QtSettingsTest, MainWindowSettingsSurviveARestart) {
  QtSettings first(Ini(), Replace);
  {
    Form1Services services{ui,     dialogs,   first,  launcher, authenticator,     clock,
                           digits, clipboard, &login, site,     "/opt/velmar/bin/"};
    Form1 f(services, "");
    f.Form_Initialize();
    f.Form_Load();
    // The most recent file goes to the top, so after these two calls b is entry 1 and a is entry
    // 2.
    f.Commands().files.UpdateMenu("/data/a.vlm");
    f.Commands().files.UpdateMenu("/data/b.vlm");
    // Checks view item 1, which the restarted window must show checked in place of item 0.
    f.ViewDisplay_Click(1);
    f.GraphView = 3;
    int cancel = 0;
    // This close writes the menu, view and graph settings through the first store.
    f.Form_QueryUnload(cancel, UnloadMode::kControlMenu);
    ASSERT_EQ(cancel, 0);
  }
  // A new store reads the file afresh, so the window below sees only what the close wrote.
  QtSettings second(Ini(), Replace);
  Form1Services services{ui,     dialogs,   second, launcher, authenticator,     clock,
                         digits, clipboard, &login, site,     "/opt/velmar/bin/"};
  Form1 f(services, "");
  f.Form_Initialize();
  f.Form_Load();
  EXPECT_EQ(f.NumLastUsed, 2);
  EXPECT_EQ(f.Menu("LastUsed", 1).caption, "/data/b.vlm");
  EXPECT_EQ(f.Menu("LastUsed", 2).caption, "/data/a.vlm");
  EXPECT_TRUE(f.Menu("ViewDisplay", 1).checked);
  EXPECT_FALSE(f.Menu("ViewDisplay", 0).checked);
  EXPECT_EQ(f.GraphView, 3);
  // The last-used folder is kept with its trailing slash.
  EXPECT_EQ(second.GetSetting("LastUsedPath", "1", ""), dir_ + "/");
}

// Whatever is at the name but a regular file is neither read, written through nor replaced.
TEST_F(QtSettingsTest, NoRegularFileAtTheNameIsLeftAlone) {
  // The link cases point here; for the dangling link nothing is made at this path, and the check
  // confirms the store did not create it.
  const std::string target = dir_ + "/elsewhere.ini";
  // Each case makes a non-regular entry at the settings name and afterwards checks it is
  // unchanged.
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;
    std::function<void(const std::string&)> check;  // still there, as it was
  } cases[] = {
      {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       [](const std::string& p) { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(p))); }},
      {"dangling link", [&](const std::string& p) { fs::create_symlink(target, p); },
       [&](const std::string& p) {
         EXPECT_EQ(fs::read_symlink(p), target);
         EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
       }},
      {"link to a file",
       [&](const std::string& p) {
         std::ofstream(target) << "[GraphView]\n1=2\n";
         fs::create_symlink(target, p);
       },
       [&](const std::string& p) {
         EXPECT_EQ(fs::read_symlink(p), target);
         EXPECT_EQ(FileText(target), "[GraphView]\n1=2\n");
         fs::remove(target);
       }},
      {"folder", [](const std::string& p) { fs::create_directory(p); },
       [](const std::string& p) { EXPECT_TRUE(fs::is_empty(p)); }},
  };
  // Each case starts and ends with the name removed; std::filesystem::remove takes away a link
  // itself, not what it points to.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(Ini());
    c.make(Ini());
    // Opened on a side thread because reading the FIFO case could block.
    const auto s = OpenWithoutWaiting(Ini());
    ASSERT_TRUE(s->ReadFailure());
    EXPECT_EQ(s->ReadFailure()->file, Ini());
    // The same reason is given for every kind of entry, link, FIFO or folder.
    EXPECT_EQ(s->ReadFailure()->reason, "Not a regular file");
    // With nothing read, a lookup gives the caller's default.
    EXPECT_EQ(s->GetSetting("GraphView", "1", "1"), "1");
    const auto failure = s->SaveSetting("GraphView", "1", "3");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->file, Ini());
    EXPECT_EQ(failure->reason, "Not a regular file");
    // Runs after the refused save, so it also shows the save neither wrote through a link nor
    // replaced the entry.
    c.check(Ini());
    fs::remove(Ini());
  }
}

// A save either puts the whole new file in place or leaves the old one byte for byte.
TEST_F(QtSettingsTest, FullDiskAndReadOnlyFileSystemKeepTheOldFile) {
  // The same run of saves against a file system that runs out of room and one mounted read-only.
  for (bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only file system" : "full disk");
    // Mounting needs root, so without it the test is skipped rather than failed.
    testing::SmallFileSystem disk(dir_ + (readOnly ? "/ro" : "/full"));
    if (!disk.Mounted()) {
      GTEST_SKIP() << "cannot mount a small file system here (" << disk.Why()
                   << "); the test needs root";
    }
    const std::string folder = dir_ + (readOnly ? "/ro" : "/full") + "/velmar";
    const std::string ini = folder + "/VLM.ini";
    {
      QtSettings s(ini, Replace);  // the folder is made by the first save
      ASSERT_FALSE(s.SaveSetting("LastView", "1", "True"));
      ASSERT_FALSE(s.SaveSetting("LastView", "2", "False"));
    }
    if (readOnly) {
      ASSERT_TRUE(disk.MakeReadOnly()) << std::strerror(errno);
    } else {
      // Leaves room for a few saves of long values beside the file, not for fifty.
      std::ofstream filler(dir_ + "/full/filler", std::ios::binary);
      // Writes 256 * 1024 - 5 * 4096 = 241664 bytes, that is 256 KiB less five 4096-byte blocks.
      filler << std::string(256 * 1024 - 5 * 4096, 'f') << std::flush;
      // The flush pushes the bytes out now, so good() tells whether the filler really went in.
      ASSERT_TRUE(filler.good());
    }
    QtSettings s(ini, Replace);
    int failures = 0;
    for (int k = 1; k <= 50; ++k) {
      // Kept to show that a refused save leaves the file byte for byte as it was.
      const std::string before = FileText(ini);
      // Each value is 1000 copies of one letter, 'a' + k % 26: k = 1 gives 'b', k = 25 gives 'z',
      // k = 26 gives 'a'. Every save adds a new 1000-byte key, so the file grows until the disk
      // refuses it.
      const std::string value(1000, static_cast<char>('a' + k % 26));
      const auto failure = s.SaveSetting("FilesLastUsed", " " + std::to_string(k), value);
      if (failure) {
        ++failures;
        EXPECT_EQ(failure->file, ini);
        EXPECT_EQ(failure->reason, readOnly ? "Read-only file system" : "No space left on device");
        EXPECT_EQ(FileText(ini), before) << k;
      } else {
        EXPECT_NE(FileText(ini).find(value), std::string::npos) << k;
        // A fresh store confirms the value is on disk, not only held by s.
        EXPECT_EQ(QtSettings(ini, Replace).GetSetting("FilesLastUsed", " " + std::to_string(k), ""),
                  value);
      }
      // The two values saved before the disk filled must survive every attempt, successful or not.
      QtSettings reread(ini, Replace);
      EXPECT_EQ(reread.GetSetting("LastView", "1", "?"), "True") << k;
      EXPECT_EQ(reread.GetSetting("LastView", "2", "?"), "False") << k;
    }
    // Read-only: every save; full: the first ones fit.
    if (readOnly) {
      EXPECT_EQ(failures, 50);
    } else {
      EXPECT_GT(failures, 0);
      EXPECT_LT(failures, 50);
    }
    // A small save on the full disk is refused too, and said so.
    EXPECT_TRUE(s.SaveSetting("GraphView", "1", "2"));
    // Nothing left beside the file.
    std::vector<std::string> names;
    // A failed save leaves no temporary or partial file beside the settings file.
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"VLM.ini"});
  }
}

// A FIFO at the settings' name: the window comes up with the defaults and says so, and the
// close says once that the settings could not be saved.
TEST_F(QtSettingsTest, WindowTellsOnceWhatTheSettingsFileRefused) {
  // A FIFO at the settings name; the store must not hang reading it, hence OpenWithoutWaiting.
  ASSERT_EQ(::mkfifo(Ini().c_str(), 0600), 0);
  const auto store = OpenWithoutWaiting(Ini());
  // Style 48 is the warning message box, as the message-box test's table maps it; this message
  // comes up while the window loads.
  ui.ExpectMessage("Settings Not Read...\r\n" + Ini() +
                       "\r\nNot a regular file\r\nThe default settings are used.",
                   48, "Velmar System", MsgAnswer::kOk);
  Form1& f = StartWith(*store);
  // Checks that only the expected message came up, and clears it before the close's message is
  // expected.
  ui.VerifyAndClear();
  // 1 is the value the window uses when nothing was read.
  EXPECT_EQ(f.GraphView, 1);
  ui.ExpectMessage("Settings Not Saved...\r\n" + Ini() + "\r\nNot a regular file", 48,
                   "Velmar System", MsgAnswer::kOk);
  Close(f);
  ui.VerifyAndClear();
  // The close's save attempt left the FIFO in place.
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(Ini())));
}

}  // namespace
}  // namespace velmar
