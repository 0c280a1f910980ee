/*
 * Exercises PinCommands, the handler for the PIN menu items, with a Gradebook, a RecordingWindow
 * that logs check-mark changes, and a Form8Runner that plays dialog scripts queued with Then. Item
 * 0 shows the note, item 1 edits the instructor PIN and item 2 the department PIN. Each test
 * queues its dialog script and any expected message boxes before clicking. It then checks the
 * stored PIN fields, which hold scrambled text: Encrypt with "E" makes the expected value, and "D"
 * turns a stored value back into what was typed.
 */
#include "velmar/window/login/pin_commands.h"

#include <gtest/gtest.h>

#include "common/scrambler.h"
#include "model/recording_window.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "support/scripted_remote_authenticator.h"
#include "velmar/model/message_box.h"
#include "velmar/model/pin_gate.h"
#include "velmar/window/login/form8.h"
#include "window/form8_driver.h"

namespace velmar {
namespace {

// Text of the final OK/Cancel confirmation before a blanked PIN is cleared.
const std::string kRemoved = "Instructor PIN Will be Removed";

// Member order is construction order: dialogs needs ui, and pins needs book, window, ui and
// dialogs, so these lines must stay in this order.
struct Menu {
  Gradebook book;
  RecordingWindow window;
  ScriptedUi ui;
  Form8Runner dialogs{ui};
  PinCommands pins{book, window, ui, dialogs};

  // Stores both values scrambled, in the same form a created PIN is kept in.
  void WithInstructorPin(const std::string& pin, const std::string& user) {
    book.Pins.InstructorPIN = Encrypt("E", pin);
    book.Pins.InstructorUsername = Encrypt("E", user);
  }
};

// Fields 0 and 1 take the PIN and its repeat, and field 2 takes the user name. The dialog request
// is the prompt followed by the old PIN, a comma and the old user name, all empty here.
TEST(PinCommands, CreatingAPinChecksTheEntryAndRemembersIt) {
  Menu m;
  m.dialogs.Then([](Form8Session& s) {
    EXPECT_EQ(s.Text(0), "");
    s.Type(0, "12345678");
    s.Enter(0);
    s.Type(1, "12345678");
    s.Enter(1);
    s.Type(2, "kquill");
    s.Ok();
  });
  m.pins.mnuPasswordType_Click(1);
  EXPECT_EQ(m.dialogs.requests,
            (std::vector<std::string>{std::string(kInstructorPinRequest) + ","}));
  EXPECT_EQ(m.book.Pins.InstructorPIN, Encrypt("E", "12345678"));
  EXPECT_EQ(m.book.Pins.InstructorUsername, Encrypt("E", "kquill"));
  // Creating a PIN also records it as entered, so this run counts as having typed it.
  EXPECT_EQ(m.book.Pins.EnteredPIN, m.book.Pins.InstructorPIN);
  EXPECT_TRUE(m.book.Modified);
  // The menu item is checked once a PIN exists; no department PIN is created on the way.
  EXPECT_EQ(m.window.calls, (std::vector<std::string>{"mnuPasswordType(1)=checked"}));
  EXPECT_EQ(m.book.Pins.DepartmentPIN, "");

  // A later book with that PIN opens without a prompt.
  FilePins other{"", m.book.Pins.InstructorPIN, "", ""};
  ScriptedDialogRunner noDialog;
  ScriptedRemoteAuthenticator noLogin;
  EXPECT_TRUE(PinGate(other, m.book.Pins.EnteredPIN, m.ui, noDialog, noLogin));
}

// The dialog opens filled with the decoded old PIN and user name. A 12-digit PIN replaces the old
// PIN while the user name is kept.
TEST(PinCommands, ChangingTheDepartmentPinShowsTheOldOnes) {
  Menu m;
  m.book.Pins.DepartmentPIN = Encrypt("E", "87654321");
  m.book.Pins.DepartmentUsername = Encrypt("E", "dept");
  m.dialogs.Then([](Form8Session& s) {
    EXPECT_EQ(s.Text(0), "87654321");
    EXPECT_EQ(s.Text(2), "dept");
    s.Paste(0, "111122223333");
    s.Paste(1, "111122223333");
    s.Ok();
  });
  m.pins.mnuPasswordType_Click(2);
  EXPECT_EQ(m.dialogs.requests,
            (std::vector<std::string>{std::string(kDepartmentPinRequest) + "87654321,dept"}));
  EXPECT_EQ(Encrypt("D", m.book.Pins.DepartmentPIN), "111122223333");
  EXPECT_EQ(Encrypt("D", m.book.Pins.DepartmentUsername), "dept");
  EXPECT_EQ(m.window.calls, (std::vector<std::string>{"mnuPasswordType(2)=checked"}));
}

// Only a crafted file can carry a PIN with a ",": shown in the request it would move the user
// name field, so the dialog is not shown and nothing changes.
TEST(PinCommands, APinHoldingACommaIsRefusedBeforeTheDialog) {
  Menu m;
  // The comma would split the request's PIN,user pair wrongly, so the command refuses before any
  // dialog runs.
  m.WithInstructorPin("1234,5678", "kquill");
  m.ui.ExpectMessage("The PIN may not contain \",\"", MsgStyle::kExclamation, kMessageBoxTitle,
                     MsgAnswer::kOk);
  m.pins.mnuPasswordType_Click(1);
  EXPECT_TRUE(m.dialogs.requests.empty());
  EXPECT_EQ(Encrypt("D", m.book.Pins.InstructorPIN), "1234,5678");
  EXPECT_FALSE(m.book.Modified);
}

// Blanking both PIN fields leads to two questions: Yes to erasing, then OK or Cancel on kRemoved.
// OK clears both fields, marks the book and unchecks the item. Cancel keeps everything and makes
// no window call.
TEST(PinCommands, RemovingAPinAsksTwice) {
  for (int confirm : {MsgAnswer::kOk, MsgAnswer::kCancel}) {
    SCOPED_TRACE(confirm);
    Menu m;
    m.WithInstructorPin("12345678", "kquill");
    // EnteredPIN is set so the last check can show it survives both outcomes.
    m.book.Pins.EnteredPIN = m.book.Pins.InstructorPIN;
    m.dialogs.Then([](Form8Session& s) {
      s.Paste(0, "");
      s.Paste(1, "");
      s.Ok();
    });
    m.ui.ExpectMessage("PIN Blanked..Do you wish to erase PIN and Username info?", MsgStyle::kYesNo,
                       kApplicationTitle, MsgAnswer::kYes);
    m.ui.ExpectMessage(kRemoved, MsgStyle::kOkCancel, kMessageBoxTitle, confirm);
    m.pins.mnuPasswordType_Click(1);
    if (confirm == MsgAnswer::kOk) {
      EXPECT_EQ(m.book.Pins.InstructorPIN, "");
      EXPECT_EQ(m.book.Pins.InstructorUsername, "");
      EXPECT_TRUE(m.book.Modified);
      EXPECT_EQ(m.window.calls, (std::vector<std::string>{"mnuPasswordType(1)=unchecked"}));
    } else {
      EXPECT_EQ(Encrypt("D", m.book.Pins.InstructorPIN), "12345678");
      EXPECT_EQ(Encrypt("D", m.book.Pins.InstructorUsername), "kquill");
      EXPECT_FALSE(m.book.Modified);
      EXPECT_TRUE(m.window.calls.empty());
    }
    // Removing never forgets the PIN typed in this run.
    EXPECT_EQ(m.book.Pins.EnteredPIN, Encrypt("E", "12345678"));
  }
}

// A value typed before Cancel is dropped: the stored PIN, Modified and the menu check stay as they
// were.
TEST(PinCommands, CancelChangesNothing) {
  Menu m;
  m.WithInstructorPin("12345678", "kquill");
  m.dialogs.Then([](Form8Session& s) {
    s.Paste(0, "99999999");
    s.Cancel();
  });
  m.pins.mnuPasswordType_Click(1);
  EXPECT_EQ(Encrypt("D", m.book.Pins.InstructorPIN), "12345678");
  EXPECT_FALSE(m.book.Modified);
  EXPECT_TRUE(m.window.calls.empty());
}

// Item 0 shows the note. A set PinNoteHeader is placed before the body with a blank line between
// them, and showing the note neither clears the header nor marks the book.
TEST(PinCommands, ReadMeNoteWithAndWithoutHeader) {
  const std::string body =
      "VLM grade files are access controlled using self-created\r\n"
      "Instructor and/or Department VLM PINs. These must be 8-12 digits.\r\n"
      "\r\n"
      "An instructor PIN with Brandmere username and/or a department\r\n"
      "PIN with Brandmere username is used to control access to the\r\n"
      "VLM file.\r\n"
      "\r\n"
      "Brandmere usernames will only be used if necessary to assist\r\n"
      "with the recovery of a forgotten PIN.\r\n"
      "\r\n"
      "Tip: If you manage multiple VLM files, use the same PIN(s)\r\n"
      "for all of your VLM files and this will reduce prompts.\r\n";
  Menu m;
  m.ui.ExpectMessage(body, MsgStyle::kOk, kMessageBoxTitle, MsgAnswer::kOk);
  m.pins.mnuPasswordType_Click(0);
  m.book.Pins.PinNoteHeader = "File NOT Saved";
  m.ui.ExpectMessage("File NOT Saved\r\n\r\n" + body, MsgStyle::kOk, kMessageBoxTitle,
                     MsgAnswer::kOk);
  m.pins.mnuPasswordType_Click(0);
  EXPECT_EQ(m.book.Pins.PinNoteHeader, "File NOT Saved");
  EXPECT_FALSE(m.book.Modified);
}

}  // namespace
}  // namespace velmar
