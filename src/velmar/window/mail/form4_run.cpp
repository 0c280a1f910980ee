/*
 * Drives the send run as a state machine. StartRun decodes the request, encodes the attachments
 * and lists the queue files. SendMessage then takes a control code and either opens the connection
 * for the next message or ends the run. The reply and error handlers call SendMessage again with
 * kNext, kRetry, kFailed or kHalt. EndRun sets ended_, which makes every later socket event a
 * no-op, and turns the button into OK.
 */
#include <filesystem>

#include "common/conversions.h"
#include "common/tag_field.h"
#include "common/text.h"
#include "common/text_file.h"
#include "velmar/exchange/mail/attachment_names.h"
#include "velmar/exchange/mail/base64_file.h"
#include "velmar/exchange/mail/mail_queue.h"
#include "velmar/exchange/mail/mime_message.h"
#include "velmar/window/mail/form4.h"

namespace velmar {

namespace {

constexpr const char* kCrLf = "\r\n";

}  // namespace

// Counters are reset here, before Form_Activate starts the run.
void Form4::Form_Load() {
  sentCount_ = 0;
  errorCount_ = 0;
  messageIndex_ = -1;
  caption = services_.ownerCaption;
}

// Activation can repeat; started_ makes the run begin only on the first one.
void Form4::Form_Activate() {
  if (started_)
    return;
  started_ = true;
  StartRun();
}

void Form4::StartRun() {
  try {
    request_ = DecodeMailSendRequest(tag);
  } catch (const TagFieldError&) {
    // Fields have moved: nothing is sent, no file is encoded or attached.
    errorText_ = kRequestUnreadable;
    int control = SendControl::kHalt;
    SendMessage(control);
    return;
  }
  // In grade-submission mode no SMTP authentication is asked for, and a single message goes to the
  // configured recipient.
  gradeSubmitMode_ = request_.auth == kGradeSubmitMode;
  authRequired_ = gradeSubmitMode_ ? kAuthNo : request_.auth;
  // A lone CR or LF inside a field would end a command or a header line early.
  for (std::string* field : {&request_.server, &request_.user64, &request_.password64,
                             &request_.from, &request_.subject}) {
    *field = HeaderSafe(*field);
  }
  copiesFolder_ = request_.mailFolder;
  const std::string pattern = QueuePattern(request_.contentType);

  attachCount_ = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string& path = request_.attachments[k];
    if (path.empty())
      continue;
    // In grade mode the file is encoded here; in compose mode it was already encoded when it was
    // attached.
    try {
      if (gradeSubmitMode_)
        Encode64(path);
      attachPaths_[k] = Base64TempFile(path);
    } catch (const std::exception&) {
      // Left without a temp file: the message that carries it fails when it is sent.
    }
    // The name and type are filled in, and the attachment counted, even when making the temp file
    // failed.
    std::string extension;
    GetFileNameExt(path, attachNames_[k], extension);
    attachTypes_[k] = mimeType(extension);
    ++attachCount_;
  }

  if (gradeSubmitMode_) {
    messageCount_ = 1;
  } else {
    queueFiles_ = ListQueueFiles(copiesFolder_, pattern);
    messageCount_ = static_cast<int>(queueFiles_.size());
  }
  Control& progress = *progress_;
  // The bar runs from 0 to the last message index: 5 messages give max 4, while 0 or 1 message
  // gives max 1 so the range is never empty.
  progress.max = messageCount_ - 1 > 0 ? messageCount_ - 1 : 1;
  progress.value = 0;

  retryCount_ = 0;
  cancelRequested_ = false;
  int control = SendControl::kNext;
  SendMessage(control);
}

// A cancel request ends the run whatever code is passed. kRetry lowers messageIndex_ so the
// following kNext raises it back to the same message: index 2 becomes 1, then 2 again. kFailed
// counts an error, shows errorText_ and moves on. A message PrepareMessage rejects loops back as
// kFailed. With no messages left the run finishes.
void Form4::SendMessage(int& Control) {
  if (cancelRequested_) {
    CloseWinsock();
    EndRun("Send Terminated..");
    return;
  }
  for (;;) {
    while (Control == SendControl::kRetry || Control == SendControl::kFailed) {
      if (Control == SendControl::kRetry) {
        ++retryCount_;
        --messageIndex_;
      }
      ++errorCount_;
      if (Control == SendControl::kFailed)
        current_->caption = errorText_;
      CloseWinsock();
      Control = SendControl::kNext;
    }
    if (Control == SendControl::kNext) {
      ++messageIndex_;
      if (messageIndex_ < messageCount_) {
        progress_->value = messageIndex_;
        if (!PrepareMessage()) {
          Control = SendControl::kFailed;
          continue;
        }
        OpenWinsock();
        return;
      }
      CloseWinsock();
      EndRun("Finished..");
      return;
    }
    // SendControl::kHalt
    ++errorCount_;
    CloseWinsock();
    current_->caption = errorText_;
    EndRun("Fatal Error..");
    return;
  }
}

// In grade mode the body is empty and only the attachments are carried.
bool Form4::PrepareMessage() {
  if (gradeSubmitMode_) {
    messageBody_.clear();
    recipient_ = services_.settings.gradeSubmitRecipient;
    current_->caption = "Encrypted Grade File";
  } else {
    QueuedMail mail;
    try {
      mail = ReadQueueFile(copiesFolder_ + "/" + queueFiles_[messageIndex_]);
    } catch (const TextFileError&) {
      errorText_ = kUnreadableMailFile;
      return false;
    }
    recipient_ = mail.recipient;
    current_->caption = recipient_;
    messageBody_ = std::move(mail.body);
  }
  if (!IsSafeRecipient(recipient_)) {
    errorText_ = kBadRecipient;
    return false;
  }
  return true;
}

// The dialogue is built before the old socket closes. Raising connection_ and resetting the reader
// make replies still arriving from the old connection be ignored by Winsock1_DataArrival.
void Form4::OpenWinsock() {
  SmtpDialogueSetup setup;
  setup.authRequired = authRequired_ == kAuthYes;
  setup.allowPlainAuth = services_.settings.allowPlainAuth;
  setup.user64 = request_.user64;
  setup.password64 = request_.password64;
  setup.sender = EnvelopeSender(request_.from);
  setup.recipient = recipient_;
  dialogue_ = std::make_unique<SmtpDialogue>(std::move(setup));
  CloseWinsock();
  ++connection_;
  reader_.Reset();
  // The old socket may be the one whose event is running now: the port lets it go here.
  socket_ = services_.sockets(*this, services_.settings.socket);
  socket_->Connect(request_.server, services_.settings.port);
}

void Form4::CloseWinsock() {
  if (socket_ && !socket_->IsClosed())
    socket_->Close();
}

// Raising connection_ stops a reply loop that is still feeding the connection which just ended.
void Form4::EndRun(const std::string& closingText) {
  ended_ = true;
  ++connection_;
  button_->caption = "OK";
  ReportStuff(closingText + kCrLf);
}

// Remaining is messageCount_ minus sentCount_, so failed messages stay counted as remaining: 5
// files with 3 sent show 2.
void Form4::ReportStuff(const std::string& arg) {
  std::string report = arg;
  report += "Mail files sent: " + Format(sentCount_, "###0");
  // On the sent line: the report's box holds four lines.
  if (notRenamed_ > 0)
    report += " (" + Format(notRenamed_, "###0") + " not renamed)";
  report += kCrLf;
  report += "Mail files remaining: " + Format(messageCount_ - sentCount_, "###0") + kCrLf;
  report += "Mail send errors: " + Format(errorCount_, "###0") + kCrLf;
  report_->caption = report;
  // The label shows "&&" as one "&".
  folder_->caption = "Mail copies folder: " + Replace(copiesFolder_, "&", "&&");
}

// OK deletes every attachment temp file and closes; Cancel only marks the request, and SendMessage
// honours it.
void Form4::Command1_Click() {
  Control& button = *button_;
  if (button.caption == "OK") {
    for (const std::string& path : attachPaths_) {
      if (!path.empty()) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
      }
    }
    RequestUnload();
  } else if (button.caption == "Cancel") {
    cancelRequested_ = true;
    // At once: a server that holds its reply back must not hold the user too.
    if (started_ && !ended_) {
      int control = SendControl::kNext;
      SendMessage(control);
    }
  }
}

}  // namespace velmar
