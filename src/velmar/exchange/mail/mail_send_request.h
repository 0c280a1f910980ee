#pragma once

// The request the mail sender Form4 finds in Tag: eleven fields, each followed by CR LF.

#include <array>
#include <string>

namespace velmar {

inline constexpr int kMailSenderForm = 4;

inline constexpr const char* kAuthYes = "Yes";
inline constexpr const char* kAuthNo = "No";
inline constexpr const char* kGradeSubmitMode = "No/GradeSubmit";

struct MailSendRequest {
  std::string server;
  std::string auth;  // "Yes", "No" or "No/GradeSubmit"
  std::string user64;
  std::string password64;
  std::string mailFolder;
  std::string from;
  std::string subject;
  std::string contentType;  // "text/html" or "text"
  std::array<std::string, 3> attachments;
};

// Returns the text of arg before its first CR LF and leaves in arg what follows it (all of
// arg, leaving "", when it holds no CR LF).
std::string Parse(std::string& arg);

// Throws TagFieldError for a field that holds a CR or LF: it would add fields and move the
// rest (an authentication field could otherwise name the grade-submission mode and a file).
std::string EncodeMailSendRequest(const MailSendRequest& request);
// Missing fields are empty; a text with more than eleven fields throws TagFieldError.
MailSendRequest DecodeMailSendRequest(std::string text);

}  // namespace velmar
