// Entries 2 and 3 of Tools > Send E-Mail: the mail run from the checks through the compose
// dialog and the mail files to the sender.

#include <exception>
#include <filesystem>

#include "common/conversions.h"
#include "common/scope_exit.h"
#include "common/tag_field.h"
#include "common/text.h"
#include "platform/dialog_runner.h"
#include "platform/ui.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/calc/formula_request/formula_dialog.h"
#include "velmar/exchange/mail/base64_file.h"
#include "velmar/exchange/mail/compose_mail.h"
#include "velmar/exchange/mail/mail_send_request.h"
#include "velmar/model/current_directory.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_window.h"
#include "velmar/model/mail_run.h"
#include "velmar/model/message_box.h"
#include "velmar/model/student_flags.h"
#include "velmar/reports/mail_file_writer.h"
#include "velmar/reports/posting_options_answer.h"
#include "velmar/reports/print_state.h"
#include "velmar/window/mail/mail_commands.h"

namespace velmar {

namespace {

// The encoder's message is shown with "E-mail Cancelled" appended.
void ReportRefused(Ui& ui, const TagFieldError& error) {
  MessageBox(ui, std::string(error.what()) + "\r\nE-mail Cancelled", MsgStyle::kExclamation);
}

}  // namespace

std::string SampleSendText() {
  const char* lines[] = {
      "This send first sorts by student number and then selects the information",
      "of the first encountered flagged student and e-mails it to the",
      "instructor (not the student) so that the format, content and",
      "process of sending and receiving e-mail may be examined prior to",
      "using an actual class send to the students.",
      "",
      "The sample e-mail sent to the instructor deliberately changes the",
      "student id to ****56789, however the grades and column statistics",
      "will be the actual values for the flagged student. A sample send",
      "also allows the instructor to pre-test the file attachment and",
      "other options provided by an e-mail send.",
  };
  // Lines are joined with CR LF after each one, as in MailInstructions.
  std::string text;
  for (const char* line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// For example, MissingAddressesText(3, false) gives "3 Missing E-Mail Addresses\r\nDo you wish to
// continue?\r\n".
std::string MissingAddressesText(int missing, bool all) {
  return Str(missing) + " Missing E-Mail Addresses\r\n" +
         (all ? "All Addresses Missing ... cannot continue\r\n" : "Do you wish to continue?\r\n");
}

bool MailCommands::AskSampleAddress() {
  MessageBox(s_.ui, SampleSendText(), MsgStyle::kOk);
  // The prompt offers the last accepted sample address as its default.
  const std::string answer = Trim(
      s_.ui.InputBox(std::string("Enter Instructor E-mail Address, e.g. ") + kExampleMailAddress,
                     kApplicationTitle, s_.mail.SampleAddress));
  if (answer.empty()) {
    return false;
  }
  if (answer.find('.') == std::string::npos || answer.find('@') == std::string::npos) {
    MessageBox(s_.ui, kQuestionableAddress, MsgStyle::kOk);
    return false;
  }
  // The address is kept in the MailRun so the next sample prompt offers it again.
  s_.mail.SampleAddress = answer;
  s_.mail.SampleSend = true;
  return true;
}

// A send runs in this order: checks, login consent, compose dialog, request check, mail files,
// final request, sender dialog. Each failing step returns before the next one.
void MailCommands::Send() {
  // A true result from CalcWarning stops the send.
  if (s_.calc.CalcWarning()) {
    return;
  }
  const GradebookSettings& settings = book_.Settings;
  if (settings.SmtpServer.empty() || settings.MailFrom.empty()) {
    MessageBox(s_.ui, kMailPreferencesMissing, MsgStyle::kOk);
    return;
  }
  // The students who can be mailed, and those of them without an address: two counts, never
  // one variable that later means something else.
  int count = 0;
  int missing = 0;
  // Students are numbered from 1. For example, with 5 flagged students who have student numbers
  // and 2 of them without addresses, count is 5 and missing is 2, so the user is asked whether to
  // go on.
  for (int i = 1; i <= book_.NumStudents; ++i) {
    if (IsFlagged(book_, i) && !book_.StudentInfo[i][Slot::StudentNumber].empty()) {
      ++count;
      missing += book_.StudentInfo[i][Slot::EMail].empty() ? 1 : 0;
    }
  }
  // MailCount is stored even when it is 0.
  s_.mail.MailCount = count;
  if (count == 0) {
    MessageBox(s_.ui, kFlaggedStudentsNotFound, MsgStyle::kOk);
    return;
  }
  if (missing > 0) {
    // When no counted student has an address, the send stops without a question.
    if (missing == count) {
      MessageBox(s_.ui, MissingAddressesText(missing, true), MsgStyle::kOk);
      return;
    }
    // Only Yes continues; No and Cancel both stop.
    if (MessageBox(s_.ui, MissingAddressesText(missing, false), MsgStyle::kYesNoCancel) !=
        MsgAnswer::kYes) {
      return;
    }
  }

  // Before the compose dialog asks for the login: No stops with nothing written or sent.
  if (settings.SmtpAuth == kAuthYes && !MaySendLogin()) {
    return;
  }

  std::string tag;
  try {
    // The encode throws TagFieldError when a field cannot go into the tag, so the dialog is never
    // shown.
    tag = ComposeMailRequest{CurrentDirectory(), settings.SmtpAuth,
                             ComposeFromText(settings.MailFrom), settings.CourseName}
              .Encode();
  } catch (const TagFieldError& error) {
    ReportRefused(s_.ui, error);
    return;
  }
  // The SMTP credentials live only as long as the run does.
  ScopeExit forgetCredentials([this] {
    s_.mail.SmtpUser.clear();
    s_.mail.SmtpPassword.clear();
  });
  s_.dialogs.ShowForm(kComposeMailForm, tag);
  // Form5 clears the tag on Cancel or on a bad request, so an empty tag means stop.
  if (tag.empty()) {
    return;
  }
  ComposeMailAnswer answer;
  try {
    answer = ComposeMailAnswer::Decode(tag);
  } catch (const TagFieldError& error) {
    ReportRefused(s_.ui, error);
    return;
  }
  // These are the base64 forms Form5 produced with str_Encode64.
  s_.mail.SmtpUser = answer.user64;
  s_.mail.SmtpPassword = answer.password64;
  // The posting choice sets the print state that the mail-file writer reads.
  const PostingOptionsChoice posting = ReadPostingOptionsAnswer(answer.postingChoice);
  s_.printing.SubstituteF = posting.SubstituteF;
  s_.printing.OmitStats = posting.OmitStats;
  s_.mail.MailAttachments = answer.attachments;
  s_.mail.MailMessage = answer.message;
  const bool noAttachment = answer.attachments[0].empty() && answer.attachments[1].empty() &&
                            answer.attachments[2].empty();
  // A run with no grade choice, no message and no attachment is refused.
  if (answer.gradeChoice.empty() && s_.mail.MailMessage.empty() && noAttachment) {
    MessageBox(s_.ui, kNothingToSend, MsgStyle::kOk);
    return;
  }
  s_.mail.MailContentType = settings.MailFormat == "Text" ? "text" : "text/html";
  // An HTML run wraps a plain message in <pre>, keeping its wrapped lines. A message that already
  // holds "<HTML>", in any letter case, is left alone.
  if (settings.MailFormat == "HTML" && !s_.mail.MailMessage.empty() &&
      UCase(s_.mail.MailMessage).find("<HTML>") == std::string::npos) {
    s_.mail.MailMessage = "<pre>" + s_.mail.MailMessage + "</pre>";
  }

  MailSendRequest request;
  request.server = settings.SmtpServer;
  // A student run is never a grade submission, whatever the setting holds.
  request.auth = settings.SmtpAuth == kAuthYes ? kAuthYes : kAuthNo;
  request.user64 = s_.mail.SmtpUser;
  request.password64 = s_.mail.SmtpPassword;
  request.from = answer.from;
  request.subject = answer.subject;
  request.contentType = s_.mail.MailContentType;
  request.attachments = s_.mail.MailAttachments;
  try {
    // Checked before any mail file is written; the mail folder will lie in this folder.
    request.mailFolder = CurrentDirectory();
    EncodeMailSendRequest(request);
  } catch (const TagFieldError& error) {
    ReportRefused(s_.ui, error);
    // Once a request is refused, the base64 temp files of the attachments are removed.
    DeleteAttachmentTemps();
    return;
  }
  // A failure here has already been reported inside WriteMailFiles or by FinalParse, except when
  // the grade choice cannot be read.
  if (!WriteMailFiles(answer.gradeChoice)) {
    DeleteAttachmentTemps();
    return;
  }
  // The writer's real mail folder replaces the current-directory check value before the final
  // encode.
  request.mailFolder = s_.mail.MailFolder;
  try {
    tag = EncodeMailSendRequest(request);
  } catch (const TagFieldError& error) {
    ReportRefused(s_.ui, error);
    DeleteAttachmentTemps();
    return;
  }
  // The sender dialog receives the whole encoded request, credentials included.
  s_.dialogs.ShowForm(kMailSenderForm, tag);
}

bool MailCommands::WriteMailFiles(const std::string& gradeChoice) {
  // Whatever the writer does not finish counts as broken off.
  s_.mail.MailStepStatus = kMailStepBroken;
  if (gradeChoice.empty()) {
    // Mode 4 writes the message-only files; mode 3 writes them with the marks.
    s_.mailFiles.WriteMailFiles(4);
  } else {
    FormulaDialogAnswer choice;
    // An unreadable grade choice stops the run without a message of its own.
    if (!FormulaDialogAnswer::Read(gradeChoice, choice)) {
      return false;
    }
    s_.calc.UseCol = choice.useCol;
    s_.calc.PutCol = choice.putCol;
    std::string columns = choice.formula;
    // FinalParse works on the column text in place and empties it on an error.
    s_.calc.FinalParse(columns, 0);
    if (columns.empty()) {
      return false;  // FinalParse has told the user
    }
    s_.mailFiles.WriteMailFiles(3);
  }
  // The writer has unflagged the students it wrote.
  window_.GridRefresh(1);
  // The status is still broken unless the writer reported that it finished.
  if (s_.mail.MailStepStatus == kMailStepBroken) {
    MessageBox(s_.ui, kMailStepAborted, MsgStyle::kOk);
    return false;
  }
  return true;
}

void MailCommands::DeleteAttachmentTemps() {
  // Empty attachment slots are skipped.
  for (const std::string& path : s_.mail.MailAttachments) {
    if (path.empty()) {
      continue;
    }
    try {
      std::error_code ignored;
      // The error_code form means a missing temp file raises nothing; the catch only covers
      // Base64TempFile throwing.
      std::filesystem::remove(Base64TempFile(path), ignored);
    } catch (const std::exception&) {
      // No private folder: no temp file was made either.
    }
  }
}

}  // namespace velmar
