/*
 * Handles the PIN menu. Item 0 shows a note about PINs, and items 1 and 2 set or remove the
 * instructor or department PIN through the Authenticate dialog. The stored PIN and user name go
 * into the request through Encrypt with "D". The answer's boxes come back through Encrypt with "E"
 * into the book's PinSet, and the book's modify and calculation flags are then set.
 */
#include "velmar/window/login/pin_commands.h"

#include "common/scrambler.h"
#include "common/tag_field.h"
#include "velmar/model/message_box.h"
#include "velmar/model/pin_gate.h"
#include "velmar/window/login/authenticate_request.h"

namespace velmar {

std::string PinReadMeNote(const PinSet& pins) {
  std::string note;
  // The header and a blank line appear only when a header is set.
  if (!pins.PinNoteHeader.empty()) {
    note = pins.PinNoteHeader + "\r\n\r\n";
  }
  for (const char* line :
       {"VLM grade files are access controlled using self-created",
        "Instructor and/or Department VLM PINs. These must be 8-12 digits.", "",
        "An instructor PIN with Brandmere username and/or a department",
        "PIN with Brandmere username is used to control access to the", "VLM file.", "",
        "Brandmere usernames will only be used if necessary to assist",
        "with the recovery of a forgotten PIN.", "",
        "Tip: If you manage multiple VLM files, use the same PIN(s)",
        "for all of your VLM files and this will reduce prompts."}) {
    note += line;
    note += "\r\n";
  }
  return note;
}

void PinCommands::mnuPasswordType_Click(int Index) {
  if (Index == 0) {
    MessageBox(ui_, PinReadMeNote(book_.Pins), MsgStyle::kOk);
    return;
  }
  if (Index != 1 && Index != 2) {
    return;
  }
  const bool instructor = Index == 1;
  // These references point into book_.Pins, so the assignments below change the book directly.
  std::string& pin = instructor ? book_.Pins.InstructorPIN : book_.Pins.DepartmentPIN;
  std::string& username =
      instructor ? book_.Pins.InstructorUsername : book_.Pins.DepartmentUsername;

  std::string tag;
  try {
    // Only a PIN read from a crafted file can hold a ",", which would move the user name.
    tag = AuthenticateRequest{instructor ? kInstructorPinPrompt : kDepartmentPinPrompt,
                              "NoLock",
                              "SetPassword",
                              "Username",
                              Encrypt("D", pin),
                              Encrypt("D", username)}
              .Encode();
  } catch (const TagFieldError& error) {
    MessageBox(ui_, error.what(), MsgStyle::kExclamation);
    return;
  }
  dialogs_.ShowForm(kAuthenticateForm, tag);
  AuthenticateAnswer answer;
  try {
    // tag is decoded after ShowForm returns, so the dialog's answer is read from it.
    answer = AuthenticateAnswer::Decode(tag);
  } catch (const TagFieldError&) {
    return;  // not an answer the dialog gives: nothing changes
  }
  if (answer.cancelled) {
    return;
  }
  // An empty box0 is how the dialog reports an erased PIN, and the removal still needs OK here.
  if (answer.box0.empty()) {
    const char* removed =
        instructor ? "Instructor PIN Will be Removed" : "Department PIN Will be Removed";
    if (MessageBox(ui_, removed, MsgStyle::kOkCancel) != MsgAnswer::kOk) {
      return;
    }
    pin.clear();
    username.clear();
    window_.SetPasswordTypeChecked(Index, false);
  } else {
    pin = Encrypt("E", answer.box0);
    username = Encrypt("E", answer.box2);
    // EnteredPIN is set to the newly stored PIN value.
    book_.Pins.EnteredPIN = pin;
    window_.SetPasswordTypeChecked(Index, true);
  }
  SetModifyCalcFlags(book_, 1, 0);
}

}  // namespace velmar
