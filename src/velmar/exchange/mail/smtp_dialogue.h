#pragma once

// The client side of one message's SMTP dialogue: each whole server reply moves it one step
// (greeting, HELO, MAIL FROM, RCPT TO, DATA, message, acknowledgement) and says what to do
// next. With authentication the greeting is answered with EHLO, STARTTLS and EHLO again, and
// AUTH LOGIN runs only inside TLS, unless plain authentication is allowed; a server that
// offers no STARTTLS then fails the message before any credential is sent.

#include <string>

namespace velmar {

inline constexpr const char* kServiceNotAvailable = "Mail Service Not Available..send halted";
inline constexpr const char* kFatalMailError = "Fatal Mail Error..send halted";
inline constexpr const char* kNoStartTls =
    "Server offers no secure connection (STARTTLS)..password not sent";

struct SmtpDialogueSetup {
  bool authRequired = false;    // AuthRequired is "Yes"
  bool allowPlainAuth = false;  // AUTH LOGIN without TLS when the server offers none
  std::string user64;
  std::string password64;
  std::string sender;     // between "<" and ">" of MAIL FROM
  std::string recipient;  // between "<" and ">" of RCPT TO
};

enum class SmtpAction {
  kSend,         // send `text`
  kStartTls,     // start TLS on the connection; Encrypted() follows
  kSendMessage,  // send the message text
  kAccepted,     // the server took the message
  kFailed,       // this message failed: `text` is the error text
  kHalted,       // the run halts: `text` is the error text
};

struct SmtpStepResult {
  SmtpAction action = SmtpAction::kFailed;
  std::string text;
};

class SmtpDialogue {
 public:
  explicit SmtpDialogue(SmtpDialogueSetup setup);

  // One whole reply of the server.
  SmtpStepResult Reply(const std::string& reply);
  // TLS is up: greet again.
  SmtpStepResult Encrypted();

  int SmtpStep() const { return smtpStep_; }
  int AuthStep() const { return authStep_; }
  // The last reply, upper-cased.
  const std::string& LastReply() const { return lastReply_; }

 private:
  enum class Tls { kNone, kEhlo, kStartTlsSent, kHandshake, kEhloAgain };

  SmtpStepResult Authenticate(int code);
  SmtpStepResult Fail() const { return {SmtpAction::kFailed, lastReply_}; }
  SmtpStepResult MailFrom();

  SmtpDialogueSetup setup_;
  int smtpStep_ = 0;
  int authStep_ = 0;
  Tls tls_ = Tls::kNone;
  std::string lastReply_;
};

// MAIL FROM takes the address between the last "<" of the From text and the next ">", or the
// whole text when it holds no such pair.
std::string EnvelopeSender(const std::string& fromText);

// A recipient fit for RCPT TO and the TO header: exactly one "@", no blank, "<", ">" or control
// character (a lone line feed would start a command of its own).
bool IsSafeRecipient(const std::string& recipient);

}  // namespace velmar
