#pragma once

// The main window's variables of one mail run. The Send E-Mail command fills the request part
// from the compose dialog; the mail-file writer reads it and reports back in MailCount,
// MailStepStatus and MailFolder; the sender is then started on MailFolder. Plain data, kept
// here because both the exchange and the reports reach it.

#include <array>
#include <string>

namespace velmar {

// MailStepStatus while the mail files are being written, and once they all are.
inline constexpr int kMailStepBroken = 2;
inline constexpr int kMailStepDone = 1;

struct MailRun {
  // "text" (text mail, files ".mai.txt") or "text/html" (".mai.html").
  std::string MailContentType;
  // The message common to every student; emptied at every start of the command.
  std::string MailMessage;
  // Paths of attached files 1 to 3, or empty.
  std::array<std::string, 3> MailAttachments;
  // The instructor's address for a sample send; kept for the rest of the program's run.
  std::string SampleAddress;
  // A sample send: one file, to SampleAddress, the student keeps the flag.
  bool SampleSend = false;
  // First the flagged students with a student number; then the files the writer wrote.
  int MailCount = 0;
  // First the count of those without an address; then kMailStepBroken while the mail files are
  // written and kMailStepDone when the writer finished.
  int MailStepStatus = 0;
  // CurrentDirectory followed by the new "mailfolder" and its number, without a final "/".
  std::string MailFolder;
  // The SMTP user name and password in base64; empty without authentication.
  std::string SmtpUser;
  std::string SmtpPassword;
};

}  // namespace velmar
