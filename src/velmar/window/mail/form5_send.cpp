#include <filesystem>

#include "common/tag_field.h"
#include "common/text.h"
#include "velmar/exchange/mail/base64_file.h"
#include "velmar/exchange/mail/mail_text.h"
#include "velmar/model/pin_gate.h"
#include "velmar/window/commands/flag_commands.h"
#include "velmar/window/login/authenticate_request.h"
#include "velmar/window/mail/form5.h"

namespace velmar {

void Form5::Command1_Click(int Index) {
  if (Index != 0) {
    CancelCleanUp();
    return;
  }
  const std::string from = from_->text;
  if (!FromAcceptable(from)) {
    Message(kInvalidFromAddress);
    return;
  }
  if (ComposeAuth == "Yes") {
    const std::string login = ShowDialog(kAuthenticateForm, kSmtpLoginRequest);
    if (login == kAuthenticateCancel) {
      CancelCleanUp();
      return;
    }
    // The password as typed: it may begin or end with a blank.
    AuthenticateAnswer answer;
    try {
      answer = AuthenticateAnswer::Decode(login);
    } catch (const TagFieldError&) {
      CancelCleanUp();
      return;
    }
    ComposeUser64 = str_Encode64(answer.box0);
    ComposePassword64 = str_Encode64(answer.box1);
  }
  if (!MessageBox().text.empty() && !HoldsHtml(MessageBox().text)) {
    WrapLines(60);
  }
  ComposeMailAnswer answer;
  answer.user64 = ComposeUser64;
  answer.password64 = ComposePassword64;
  answer.from = from;
  answer.subject = subject_->text;
  answer.gradeChoice = GradeChoice;
  answer.postingChoice = PostingChoice;
  for (int k = 0; k < 3; ++k) {
    answer.attachments[k] = PathBox(k).text;
  }
  answer.message = MessageBox().text;
  try {
    tag = answer.Encode();
  } catch (const TagFieldError& error) {
    // A pasted character of code 0 would end its field early: the user takes it out.
    Message(error.what());
    return;
  }
  RequestUnload();
}

void Form5::CancelCleanUp() {
  tag.clear();
  for (int k = 0; k < 3; ++k) {
    if (!PathBox(k).text.empty() && Check(k).value != 0) {
      try {
        std::error_code ignored;
        std::filesystem::remove(Base64TempFile(PathBox(k).text), ignored);
      } catch (const std::exception&) {
        // No private folder: no temp file was made either.
      }
    }
  }
  Message(kMailSendCancelled);
  RequestUnload();
}

void Form5::WrapLines(int lngth) {
  MessageBox().text = velmar::WrapLines(MessageBox().text, lngth);
}

bool Form5::FromAcceptable(const std::string& from) const {
  if (from.find('@') == std::string::npos) {
    return false;
  }
  // A line break would end the From header early and let the rest become headers of its own.
  return !HasControlCharacter(from);
}

std::string Form5::ShowDialog(int formNumber, const std::string& request) {
  std::string dialogTag = request;
  services_.dialogs.ShowForm(formNumber, dialogTag);
  return dialogTag;
}

int Form5::Message(const std::string& text) {
  return services_.ui.MessageBox(text, MsgStyle::kOk, services_.ownerCaption);
}

}  // namespace velmar
