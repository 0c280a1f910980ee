/*
 * Drives one message's SMTP exchange as a state machine. Reply upper-cases each whole server reply
 * and turns its code into the next command or action, moving smtpStep_ from 0 (waiting for the
 * greeting) to 5 (message sent). When authentication is required, replies at step 1 go to
 * Authenticate. It tracks authStep_ and tls_ through EHLO, STARTTLS, the handshake and AUTH LOGIN,
 * then hands back through MailFrom. After kStartTls the caller must call Encrypted once TLS is up.
 * Every code that does not fit the current step ends the message, with the last reply as its error
 * text.
 */
#include "velmar/exchange/mail/smtp_dialogue.h"

#include <algorithm>
#include <utility>

#include "common/text.h"
#include "velmar/exchange/mail/smtp_reply_reader.h"

namespace velmar {

namespace {

constexpr const char* kCrLf = "\r\n";

// Every command goes out with CR LF appended, so callers build only the bare command text.
SmtpStepResult Send(std::string command) {
  return {SmtpAction::kSend, command + kCrLf};
}

}  // namespace

SmtpDialogue::SmtpDialogue(SmtpDialogueSetup setup) : setup_(std::move(setup)) {}

SmtpStepResult SmtpDialogue::Reply(const std::string& reply) {
  lastReply_ = UCase(reply);
  const int code = ReplyCode(lastReply_);
  // These codes are checked before any step, so they halt the run at any point. A code such as 550
  // is neither here nor in the permanent range below, so it fails only this message through Fail
  // at the end.
  if (code == 421)
    return {SmtpAction::kHalted, kServiceNotAvailable};
  if ((code >= 500 && code <= 504) || code >= 554)
    return {SmtpAction::kHalted, kFatalMailError};
  // With authentication, smtpStep_ stays 1 from the EHLO answer until 235, so all those replies go
  // to Authenticate rather than to the checks below.
  if (setup_.authRequired && smtpStep_ == 1)
    return Authenticate(code);
  if (code == 220 && smtpStep_ == 0) {
    smtpStep_ = 1;
    if (!setup_.authRequired)
      return Send("HELO VLM");
    tls_ = Tls::kEhlo;
    return Send("EHLO VLM");
  }
  if (code == 250 && smtpStep_ == 1)
    return MailFrom();
  if (code == 250 && smtpStep_ == 2) {
    smtpStep_ = 3;
    return Send("RCPT TO:<" + setup_.recipient + ">");
  }
  if (code == 250 && smtpStep_ == 3) {
    smtpStep_ = 4;
    return Send("DATA");
  }
  if (code == 354 && smtpStep_ == 4) {
    smtpStep_ = 5;
    return {SmtpAction::kSendMessage, ""};
  }
  if (code == 250 && smtpStep_ == 5)
    return {SmtpAction::kAccepted, ""};
  return Fail();
}

SmtpStepResult SmtpDialogue::Authenticate(int code) {
  switch (authStep_) {
    case 0:
      // At auth step 0 both the EHLO answer (250) and the answer to STARTTLS (220) arrive; a 220
      // is taken only after STARTTLS was sent.
      if (code != 250 && !(code == 220 && tls_ == Tls::kStartTlsSent))
        return Fail();
      switch (tls_) {
        case Tls::kEhlo:
          if (OffersStartTls(lastReply_)) {
            tls_ = Tls::kStartTlsSent;
            return Send("STARTTLS");
          }
          if (!setup_.allowPlainAuth)
            return {SmtpAction::kFailed, kNoStartTls};
          // Reached only when the server offers no STARTTLS and plain authentication is allowed;
          // AUTH LOGIN then goes out without TLS.
          break;
        case Tls::kStartTlsSent:
          if (code != 220)
            return Fail();
          tls_ = Tls::kHandshake;
          return {SmtpAction::kStartTls, ""};
        case Tls::kEhloAgain:
          break;
        case Tls::kNone:
        case Tls::kHandshake:
          return Fail();  // nothing may arrive while TLS starts
      }
      authStep_ = 1;
      return Send("AUTH LOGIN");
    case 1:
      if (code != 334)
        return Fail();
      authStep_ = 2;
      return Send(setup_.user64);
    case 2:
      if (code != 334)
        return Fail();
      authStep_ = 3;
      return Send(setup_.password64);
    default:
      if (code != 235)
        return Fail();
      // MailFrom sets smtpStep_ to 2, which takes every later reply out of Authenticate.
      return MailFrom();
  }
}

SmtpStepResult SmtpDialogue::Encrypted() {
  // Encrypted is valid only right after kStartTls; at any other time it fails the message without
  // sending anything.
  if (tls_ != Tls::kHandshake)
    return {SmtpAction::kFailed, kNoStartTls};
  tls_ = Tls::kEhloAgain;
  return Send("EHLO VLM");
}

SmtpStepResult SmtpDialogue::MailFrom() {
  smtpStep_ = 2;
  return Send("MAIL FROM:<" + setup_.sender + ">");
}

std::string EnvelopeSender(const std::string& fromText) {
  // rfind takes the last "<", so "A <x> <y@z>" gives "y@z". A "<" without a later ">" leaves the
  // whole text.
  const std::size_t open = fromText.rfind('<');
  if (open != std::string::npos) {
    const std::size_t close = fromText.find('>', open + 1);
    if (close != std::string::npos)
      return fromText.substr(open + 1, close - open - 1);
  }
  return fromText;
}

bool IsSafeRecipient(const std::string& recipient) {
  if (std::count(recipient.begin(), recipient.end(), '@') != 1)
    return false;
  return std::none_of(recipient.begin(), recipient.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 33 || u == 127 || c == '<' || c == '>';
  });
}

}  // namespace velmar
