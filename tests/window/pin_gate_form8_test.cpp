// Opening a PIN-protected book through the real Authenticate dialog: two wrong PINs, then the
// reveal after a (scripted) remote login.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/scrambler.h"
#include "model/recording_window.h"
#include "platform/fake/scripted_ui.h"
#include "support/scripted_remote_authenticator.h"
#include "velmar/model/gradebook_writer.h"
#include "velmar/model/message_box.h"
#include "velmar/window/commands/load_vlm.h"
#include "window/form8_driver.h"

namespace velmar {
namespace {

// Digit source that ignores seeding and always yields '7', so the written file text does not
// depend on chance.
class SevenDigits : public RandomDigitSource {
 public:
  void Seed() override {}
  std::string RandomDigit() override { return "7"; }
};

// Makes a uniquely named temp folder with mkdtemp and deletes it, with its contents, on
// destruction. A failed mkdtemp is recorded as a test failure, but construction still finishes.
class ScratchFile {
 public:
  ScratchFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vlmpin.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      ADD_FAILURE() << "mkdtemp";
    }
    dir_ = pattern;
  }
  ~ScratchFile() { std::filesystem::remove_all(dir_); }
  // The book file's path inside that folder.
  std::string Path() const { return dir_ + "/class.vlm"; }

 private:
  std::string dir_;
};

// Checks that the dialog is asking for the access PIN and that field 1 can take focus, then types
// the PIN there and presses Enter.
void TypePin(Form8Session& s, const std::string& pin) {
  EXPECT_EQ(s.form.Ctl("Label3", 0).caption, "Enter Access PIN");
  EXPECT_TRUE(s.FocusIn(1));
  s.Type(1, pin);
  s.Enter(1);
}

// Two scripted dialogs give wrong PINs. After the second one, OK on the remote-authentication
// question leads to a scripted login for the stored user name, and an information box then shows
// the decoded PIN. The load succeeds without a third dialog.
TEST(PinGateWithForm8, TwoWrongPinsThenTheRevealOpensTheBook) {
  ScratchFile scratch;
  {
    Gradebook saved;
    saved.Settings.CourseName = "Chemistry 101";
    saved.Pins.InstructorPIN = Encrypt("E", "12345678");
    saved.Pins.InstructorUsername = Encrypt("E", "kquill");
    SevenDigits digits;
    // The file is written directly from GradebookFileText. The enclosing block keeps saved apart
    // from the book that is loaded afterwards.
    std::ofstream(scratch.Path(), std::ios::binary)
        << GradebookFileText(saved, SavedStudents::kAll, digits);
  }

  Gradebook book;
  GradebookFileState file;
  file.CurrentFile = scratch.Path();
  RecordingWindow window;
  ScriptedUi ui;
  Form8Runner dialogs(ui);
  ScriptedRemoteAuthenticator login;
  dialogs.Then([](Form8Session& s) { TypePin(s, "11111111"); }).Then([](Form8Session& s) {
    TypePin(s, "22222222");
  });
  ui.ExpectMessage("Would you like to use remote authentication to recall your VLM PIN?",
                   MsgStyle::kOkCancel + MsgStyle::kQuestion, kMessageBoxTitle, MsgAnswer::kOk);
  login.ExpectSuccess("", "kquill", "secret");
  ui.ExpectMessage("The Instructor PIN is: 12345678", MsgStyle::kInformation, kMessageBoxTitle,
                   MsgAnswer::kOk);

  EXPECT_TRUE(LoadVLM(book, file, window, ui, dialogs, login));
  EXPECT_EQ(book.Settings.CourseName, "Chemistry 101");
  EXPECT_EQ(Encrypt("D", book.Pins.InstructorPIN), "12345678");
  // The last PIN typed stays; the reveal does not change it.
  EXPECT_EQ(book.Pins.EnteredPIN, Encrypt("E", "22222222"));
  // One request per wrong PIN; the reveal runs no further dialog.
  EXPECT_EQ(dialogs.requests.size(), 2u);
}

}  // namespace
}  // namespace velmar
