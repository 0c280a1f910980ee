#include <filesystem>

#include "common/text_file.h"
#include "velmar/exchange/mail/mail_queue.h"
#include "velmar/exchange/mail/mime_message.h"
#include "velmar/window/mail/form4.h"

namespace velmar {

void Form4::Winsock1_DataArrival(std::string_view bytes) {
  if (ended_ || !dialogue_)
    return;
  const unsigned connection = connection_;
  for (const std::string& reply : reader_.Feed(bytes)) {
    // A reply that ended this connection leaves the rest of the arrival unread.
    if (connection != connection_ || ended_)
      return;
    const SmtpStepResult step = dialogue_->Reply(reply);
    lastReply_ = dialogue_->LastReply();
    if (!Act(step))
      return;
  }
  // A server that never ends its reply would be as broken for the next message.
  if (reader_.TooLong() && connection == connection_ && !ended_) {
    errorText_ = kReplyTooLong;
    int control = SendControl::kHalt;
    SendMessage(control);
  }
}

void Form4::Encrypted() {
  if (ended_ || !dialogue_)
    return;
  Act(dialogue_->Encrypted());
}

void Form4::Winsock1_Error(int Number, const std::string& Description) {
  // A socket's last words after the run (or its message) has ended do not count.
  if (ended_)
    return;
  errorText_ = Description;
  int control = Number == SocketError::kTimedOut && retryCount_ < 1 ? SendControl::kRetry
                                                                    : SendControl::kHalt;
  SendMessage(control);
}

bool Form4::Act(const SmtpStepResult& step) {
  int control = SendControl::kNext;
  switch (step.action) {
    case SmtpAction::kSend:
      socket_->Send(step.text);
      return true;
    case SmtpAction::kStartTls:
      // Whatever came with the go-ahead was sent in the clear: it must not count as a reply
      // inside TLS.
      reader_.Reset();
      ++connection_;
      socket_->StartTls();
      return false;
    case SmtpAction::kSendMessage:
      SendTheMessage();
      return true;
    case SmtpAction::kAccepted:
      Accepted();
      return false;
    case SmtpAction::kFailed:
      errorText_ = step.text;
      control = SendControl::kFailed;
      break;
    case SmtpAction::kHalted:
      errorText_ = step.text;
      control = SendControl::kHalt;
      break;
  }
  SendMessage(control);
  return false;
}

void Form4::SendTheMessage() {
  MimeMessage message;
  message.date = services_.clock.Now();
  message.messageIndex = messageIndex_;
  message.localAddress = socket_->LocalAddress();
  message.from = request_.from;
  message.recipient = recipient_;
  message.subject = request_.subject;
  message.contentType = request_.contentType;
  message.body = messageBody_;
  for (std::size_t k = 0; k < 3; ++k) {
    if (!request_.attachments[k].empty())
      message.attachments.push_back({attachPaths_[k], attachNames_[k], attachTypes_[k]});
  }
  try {
    WriteMimeMessage(message, [this](std::string_view piece) { socket_->Send(piece); });
  } catch (const TextFileError&) {
    errorText_ = kUnreadableAttachment;
    int control = SendControl::kFailed;
    SendMessage(control);
  }
}

void Form4::Accepted() {
  ++sentCount_;
  if (!gradeSubmitMode_) {
    const std::string& name = queueFiles_[messageIndex_];
    std::error_code error;
    std::filesystem::rename(copiesFolder_ + "/" + name, copiesFolder_ + "/" + SentName(name),
                            error);
    // It went out: counting it as failed would invite sending it twice.
    if (error)
      ++notRenamed_;
    ReportStuff("");
  }
  retryCount_ = 0;
  int control = SendControl::kNext;
  SendMessage(control);
}

}  // namespace velmar
