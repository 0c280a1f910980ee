#pragma once

// The access-PIN check between the column headers and the grades of a gradebook being opened.

#include <string>

#include "platform/dialog_runner.h"
#include "platform/ui.h"
#include "velmar/model/file_pins.h"
#include "velmar/model/remote_authenticator.h"

namespace velmar {

// The Authenticate dialog's request of the gate.
inline constexpr const char* kEnterAccessPinRequest = "Enter Access PIN,NoLock,GetPassword,";
inline constexpr int kAuthenticateForm = 8;
// Said when the prompt is answered with no PIN.
inline constexpr const char* kPinRequiredMessage = "PIN Required to Open this File, Please enter";

// True when the book may be opened: enteredPIN (scrambled) equals one of its PINs, or one of
// two PINs typed now does (an empty answer is asked again and is no try), or after two wrong ones
// the user proves by remote login to be one of the file's user names and is shown that PIN. Every
// PIN typed stays in enteredPIN, right or wrong; the reveal does not change it. False when the user
// cancels or the reveal is refused.
bool PinGate(const FilePins& pins, std::string& enteredPIN, Ui& ui, DialogRunner& dialogs,
             RemoteAuthenticator& authenticator);

}  // namespace velmar
