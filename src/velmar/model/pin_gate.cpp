/*
 * Asks for the access PIN until the scrambled entry matches one of the file's two PINs. The PIN
 * passed in is checked first and costs no try. Each non-empty PIN typed through the Authenticate
 * form counts one try. After two wrong tries the user is offered a remote login, which can reveal
 * the PIN belonging to the file's instructor or department user name.
 */
#include "velmar/model/pin_gate.h"

#include <vector>

#include "common/scrambler.h"
#include "common/text.h"
#include "velmar/model/message_box.h"

namespace velmar {

namespace {

// An empty entry never matches, so a file whose PIN field is empty cannot be opened by leaving the
// box blank.
bool Matches(const FilePins& pins, const std::string& enteredPIN) {
  return !enteredPIN.empty() && (enteredPIN == pins.PIN1 || enteredPIN == pins.PIN2);
}

}  // namespace

bool PinGate(const FilePins& pins, std::string& enteredPIN, Ui& ui, DialogRunner& dialogs,
             RemoteAuthenticator& authenticator) {
  int tries = 0;
  while (!Matches(pins, enteredPIN)) {
    // This is reached only while the current PIN is wrong, so with tries at 2 it follows the
    // second wrong typed PIN.
    if (tries >= 2) {
      if (MessageBox(ui, "Would you like to use remote authentication to recall your VLM PIN?",
                     MsgStyle::kOkCancel + MsgStyle::kQuestion) == MsgAnswer::kCancel) {
        return false;
      }
      std::string username;
      std::string password;
      if (!authenticator.RemoteAuthenticate(username, password, "")) {
        return false;
      }
      // A file without a user name names nobody.
      if (username.empty()) {
        MessageBox(ui, "Your username is not valid for a PIN reveal", MsgStyle::kOk);
        return false;
      }
      // The stored user names pass through Encrypt "D" before the comparison; the instructor's
      // name reveals PIN1 and the department's reveals PIN2.
      if (username == Encrypt("D", pins.InstructorUsername)) {
        MessageBox(ui, "The Instructor PIN is: " + Encrypt("D", pins.PIN1), MsgStyle::kInformation);
      } else if (username == Encrypt("D", pins.DepartmentUsername)) {
        MessageBox(ui, "The Department PIN is: " + Encrypt("D", pins.PIN2), MsgStyle::kInformation);
      } else {
        MessageBox(ui, "Your username is not valid for a PIN reveal", MsgStyle::kOk);
        return false;
      }
      return true;
    }
    // The tag goes in as the request and comes back as the dialog's answer: either "CANCEL", or CR
    // LF separated lines whose second line is the PIN.
    std::string tag = kEnterAccessPinRequest;
    dialogs.ShowForm(kAuthenticateForm, tag);
    if (tag == "CANCEL") {
      return false;
    }
    std::vector<std::string> lines = Split(tag, "\r\n");
    // An answer with no second line reads as an empty PIN and is handled like an empty box.
    const std::string pin = lines.size() > 1 ? lines[1] : "";
    // Ok on an empty box is a slip, not a guess: it costs no try.
    if (pin.empty()) {
      MessageBox(ui, kPinRequiredMessage, MsgStyle::kOk);
      continue;
    }
    // The typed PIN is scrambled with "E" so that it compares with the stored PINs in the same
    // form.
    enteredPIN = Encrypt("E", pin);
    ++tries;
  }
  return true;
}

}  // namespace velmar
