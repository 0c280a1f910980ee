#pragma once

// What a caller writes into Tag before it shows the Authenticate dialog (Form8), and what the
// dialog leaves there.

#include <string>

namespace velmar {

inline constexpr const char* kAuthenticateCancel = "CANCEL";

// Six fields separated by ",": prompt, "Lock" or not, mode, "Username" or "", old PIN, old
// user name. Missing fields are empty.
struct AuthenticateRequest {
  std::string prompt;    // the heading; a "PIN" in it puts the dialog in PIN mode
  std::string lock;      // "Lock" shows the lock picture; anything else ("NoLock") does not
  std::string mode;      // "GetPassword", "SetPassword" or "" (user name and password)
  std::string userFlag;  // "Username": with SetPassword, also ask the user name
  std::string oldPin;    // plain; preset with SetPassword + Username
  std::string oldUsername;

  bool PinMode() const { return prompt.find("PIN") != std::string::npos; }
  bool ShowsLock() const { return lock == "Lock"; }
  bool GetPassword() const { return mode == "GetPassword"; }
  bool SetPassword() const { return mode == "SetPassword"; }
  bool AsksUsername() const { return SetPassword() && userFlag == "Username"; }

  // Throws TagFieldError for a "," in any field but the last.
  std::string Encode() const;
  // The last field keeps any further "," so that an old user name holding one is shown
  // whole (and then refused) instead of cut short.
  static AuthenticateRequest Decode(const std::string& tag);
};

// "CANCEL", or the three boxes joined by CR LF.
struct AuthenticateAnswer {
  bool cancelled = false;
  std::string box0;  // GetPassword: ""; SetPassword: new PIN; login: user name
  std::string box1;  // GetPassword: the PIN; SetPassword: the verify copy; login: password
  std::string box2;  // SetPassword: the user name, or ""; otherwise ""

  static AuthenticateAnswer Cancel() { return AuthenticateAnswer{true, "", "", ""}; }
  // Throws TagFieldError for a box that holds a CR or LF.
  std::string Encode() const;
  // Missing lines are empty; more than three throw TagFieldError.
  static AuthenticateAnswer Decode(const std::string& tag);
};

}  // namespace velmar
