#pragma once

// The mail sender: sends every queue file of a mail folder (or, in grade-submission mode, one
// message to the Registrar) through an SMTP server, one connection per message, and shows its
// progress. Request in `tag` (MailSendRequest); it gives no answer. The run advances only in
// Form_Activate, the socket's events and the button: nothing waits.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/clock.h"
#include "forms/form.h"
#include "platform/smtp_socket.h"
#include "velmar/exchange/mail/mail_send_request.h"
#include "velmar/exchange/mail/smtp_dialogue.h"
#include "velmar/exchange/mail/smtp_reply_reader.h"
#include "velmar/exchange/mail/smtp_settings.h"

namespace velmar {

// Shown when the request in Tag has more fields than it may have.
inline constexpr const char* kRequestUnreadable = "Mail Request Unreadable..send halted";

// What SendMessage is asked to do.
namespace SendControl {
inline constexpr int kNext = 1;
inline constexpr int kRetry = 7;  // the connection timed out: the same message again
inline constexpr int kFailed = 8;
inline constexpr int kHalt = 9;
}  // namespace SendControl

inline constexpr const char* kReplyTooLong = "Mail Server Reply Too Long..send halted";
inline constexpr const char* kBadRecipient = "Invalid recipient address..message not sent";
inline constexpr const char* kUnreadableMailFile = "Mail file could not be read..message not sent";
inline constexpr const char* kUnreadableAttachment =
    "Attachment could not be read..message not sent";

struct Form4Services {
  Clock& clock;
  SmtpSocketFactory sockets;
  SmtpSettings settings;
  std::string ownerCaption;  // the main window's caption
};

class Form4 : public Form, private SmtpSocketEvents {
 public:
  explicit Form4(Form4Services services);
  ~Form4() override;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

  void SendMessage(int& Control);
  void OpenWinsock();
  void Winsock1_DataArrival(std::string_view bytes);
  void Winsock1_Error(int Number, const std::string& Description);
  void Command1_Click();
  void ReportStuff(const std::string& arg);

  // The run's state, for the tests and the host.
  bool RunEnded() const { return ended_; }
  bool GradeSubmitMode() const { return gradeSubmitMode_; }
  int MessageCount() const { return messageCount_; }
  int MessageIndex() const { return messageIndex_; }
  int SentCount() const { return sentCount_; }
  int ErrorCount() const { return errorCount_; }
  int RetryCount() const { return retryCount_; }
  const std::string& LastReply() const { return lastReply_; }
  const std::string& ErrorText() const { return errorText_; }
  const std::array<std::string, 3>& AttachPaths() const { return attachPaths_; }

 private:
  // The socket's events run as the host runs a user event, so the dialog shows each step.
  void SocketDataArrival(std::string_view bytes) override {
    RunEvent([&] { Winsock1_DataArrival(bytes); });
  }
  void SocketError(int number, const std::string& description) override {
    RunEvent([&] { Winsock1_Error(number, description); });
  }
  void SocketEncrypted() override {
    RunEvent([&] { Encrypted(); });
  }
  void Encrypted();

  void StartRun();
  // Reads message messageIndex_ into recipient_ and body_; false with errorText_ set when it
  // cannot be sent.
  bool PrepareMessage();
  // Carries out what the dialogue asks; false when the message is over.
  bool Act(const SmtpStepResult& step);
  void SendTheMessage();
  void Accepted();
  void CloseWinsock();
  void EndRun(const std::string& closingText);

  Form4Services services_;
  MailSendRequest request_;
  bool started_ = false;
  bool ended_ = false;
  bool gradeSubmitMode_ = false;
  std::string authRequired_;
  std::string copiesFolder_;
  std::array<std::string, 3> attachPaths_;
  std::array<std::string, 3> attachNames_;
  std::array<std::string, 3> attachTypes_;
  int attachCount_ = 0;
  std::vector<std::string> queueFiles_;
  int messageCount_ = 0;
  int messageIndex_ = -1;
  int sentCount_ = 0;
  int errorCount_ = 0;
  int retryCount_ = 0;
  int notRenamed_ = 0;
  bool cancelRequested_ = false;
  std::string lastReply_;
  std::string errorText_;
  std::string recipient_;
  std::string messageBody_;

  std::unique_ptr<SmtpSocket> socket_;
  std::unique_ptr<SmtpDialogue> dialogue_;
  SmtpReplyReader reader_;
  unsigned connection_ = 0;  // which connection the events belong to

  // The controls the run writes, kept as they are declared (form4_controls.cpp).
  Control* current_ = nullptr;   // Label1(1): the message being sent, or the failure
  Control* progress_ = nullptr;  // ProgressBar1
  Control* report_ = nullptr;    // Label2
  Control* folder_ = nullptr;    // Label3
  Control* button_ = nullptr;    // Command1: Cancel, then OK
};

}  // namespace velmar
