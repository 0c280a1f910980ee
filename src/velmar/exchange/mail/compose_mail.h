#pragma once

// The two texts that cross the main window's Tag around the compose dialog (Form5): the
// request the Send E-Mail command writes and the answer the dialog leaves.

#include <array>
#include <string>

namespace velmar {

// The compose dialog's form number for the DialogRunner.
inline constexpr int kComposeMailForm = 5;

// Four fields, each followed by CR LF.
struct ComposeMailRequest {
  std::string startFolder;  // where the file dialogs open, ending in "/"
  std::string auth;         // "Yes" when the server needs a user name and password
  std::string from;         // "name <name@host>", or the From address alone
  std::string subject;      // the course name

  // Throws TagFieldError for a field that holds a CR or LF.
  std::string Encode() const;
  // Missing fields are empty; more than four fields throw TagFieldError.
  static ComposeMailRequest Decode(const std::string& tag);
};

// The From text the dialog shows for a From address: the part before its first "@", " <",
// the address and ">"; the address alone when it has no "@".
std::string ComposeFromText(const std::string& mailFrom);

// The empty text when the user cancelled, else ten fields, each followed by the character
// of code 0 (the last one too).
struct ComposeMailAnswer {
  std::string user64;      // the SMTP user name in base64; "" without authentication
  std::string password64;  // the SMTP password in base64
  std::string from;
  std::string subject;
  std::string gradeChoice;    // the formula builder's answer to "Select", or ""
  std::string postingChoice;  // the posting options' answer, " 7, 7" without a choice
  std::array<std::string, 3> attachments;
  std::string message;

  // Throws TagFieldError for a field that holds the character of code 0.
  std::string Encode() const;
  // Missing fields are empty; the empty text (cancelled) gives every field empty. More than
  // ten fields throw TagFieldError.
  static ComposeMailAnswer Decode(const std::string& tag);
};

}  // namespace velmar
