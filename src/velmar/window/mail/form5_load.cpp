/*
 * Form5's load step decodes the compose request the caller left in `tag` and fills the dialog from
 * it, then clears any credentials, grade choice and posting choice. Form_Activate focuses the
 * message box the first time only.
 */
#include "common/tag_field.h"
#include "velmar/window/mail/form5.h"

namespace velmar {

void Form5::Form_Load() {
  ComposeMailRequest request;
  try {
    // Decode throws TagFieldError when a field of the tag cannot be read back.
    request = ComposeMailRequest::Decode(tag);
  } catch (const TagFieldError& error) {
    // Fields have moved: nothing of the request can be trusted.
    tag.clear();
    Message(error.what());
    RequestUnload();
    return;
  }
  StartFolder = request.startFolder;
  ComposeAuth = request.auth;
  caption = services_.ownerCaption;
  from_->text = request.from;
  subject_->text = request.subject;
  instruction_->caption =
      "Type a common message in the compose area below to be sent to every\r\n"
      "student. Individual scores and exam stat information will be included when\r\n"
      "requested. Optional file attachments may be included with the e-mail.";
  // Command1_Click fills the credentials only when ComposeAuth is "Yes"; otherwise the answer
  // carries these cleared values.
  MessageBox().text.clear();
  ComposeUser64.clear();
  ComposePassword64.clear();
  GradeChoice.clear();
  PostingChoice = kNoPostingChoice;
}

void Form5::Form_Activate() {
  // Activation can come more than once, and focus is moved only on the first.
  if (ComposeActivated) {
    return;
  }
  ComposeActivated = true;
  SetFocus(MessageBox());
}

}  // namespace velmar
