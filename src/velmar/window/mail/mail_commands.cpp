/*
 * These functions handle the Tools > Send E-Mail entries: the instructions, the sends, and edits
 * to the four mail settings the gradebook keeps (format, From address, SMTP server,
 * authentication). Each settings edit marks the book modified and refreshes that entry's menu
 * caption. Servers the user has approved for the login are kept apart from the gradebook, in the
 * user's settings. ConfirmServer adds to that list, and MaySendLogin reads it before a send that
 * needs a login.
 */
#include "velmar/window/mail/mail_commands.h"

#include <utility>

#include "common/text.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "velmar/exchange/mail/mail_login_servers.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_window.h"
#include "velmar/model/mail_run.h"
#include "velmar/model/message_box.h"
#include "velmar/window/commands/flag_commands.h"

namespace velmar {

std::string MailInstructions() {
  const char* lines[] = {
      "E-Mail Considerations:",
      "",
      "(1) Student e-mail addresses are the students' University",
      "    assigned addresses which are provided as part of the",
      "    Registrar Class List.",
      "",
      "(2) Students must be made aware that you intend to use",
      "    e-mail to send information to them. Many students",
      "    prefer to use personal off-campus e-mail addresses",
      "    instead of their official University one. These students",
      "    may be instructed to set automatic forwarding of their",
      "    University e-mail to their preferred e-mail address.",
      "",
      "(3) Sending hundreds of e-mails can take several minutes",
      "    depending on the speed of the internet connection and",
      "    the response of the remote smtp mail server.",
      "",
      "(4) Mail is sent only to students that are flagged. This",
      "    permits sending to selected students or sending to all",
      "    students by using Flag All Students command.",
      "",
      "(5) Archive copies of e-mail are placed in disk folders",
      "    named mailfolder1, mailfolder2, etc.",
  };
  // Every line, the last included, gets CR LF, so the text ends with a line break.
  std::string text;
  for (const char* line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// The book's default address closes the prompt, inside the parenthesis.
std::string MailFromPrompt(const std::string& defaultMailFrom) {
  return std::string("Enter a From E-mail Address used for VLM student mailings, e.g. ") +
         kExampleMailAddress +
         "\r\n\r\n(Note: if you do not wish to use your personal\r\n"
         "e-mail address, substitute a course or TA e-mail\r\nor use " +
         defaultMailFrom + ")";
}

MailCommands::MailCommands(Gradebook& book, GradebookWindow& window, MailCommandsServices services)
    : book_(book), window_(window), s_(std::move(services)) {}

void MailCommands::MailSend_Click(int Index) {
  // Each entry first resets the sample flag, the message and the attachments, so nothing from an
  // earlier run or sample reaches the next send.
  s_.mail.SampleSend = false;
  s_.mail.MailMessage.clear();
  s_.mail.MailAttachments = {};
  switch (Index) {
    case 1:
      Instructions();
      break;
    case 2:
      Send();
      break;
    case 3:
      // AskSampleAddress sets SampleSend only when it accepts the address, and only then does
      // entry 3 send.
      if (AskSampleAddress()) {
        Send();
      }
      break;
    case 4:
      ChooseFormat();
      break;
    case 5:
      ChooseFromAddress();
      break;
    case 6:
      ChooseSmtpServer();
      break;
    case 7:
      ChooseSmtpAuth();
      break;
    // Any other index does nothing.
    default:
      break;
  }
}

void MailCommands::Instructions() {
  MessageBox(s_.ui, MailInstructions(), MsgStyle::kOk);
}

void MailCommands::ShowCaption(int index) {
  // The caption text comes from the book's current settings, so call this after the setting has
  // changed.
  window_.SetMailSendCaption(index, MailSendCaption(book_.Settings, index));
}

void MailCommands::ChooseFormat() {
  const int answer = MessageBox(s_.ui,
                                "Student E-mail Grade Format:\r\n\r\n"
                                "Yes   HTML format similar to Web postings\r\n"
                                "No    Unformatted Text\r\n",
                                MsgStyle::kYesNoCancel);
  // Cancel leaves the format and the Modified flag as they were.
  if (answer == MsgAnswer::kCancel) {
    return;
  }
  // Send later maps "Text" to content type "text" and any other value to "text/html".
  book_.Settings.MailFormat = answer == MsgAnswer::kYes ? "HTML" : "Text";
  ShowCaption(4);
  book_.Modified = true;
}

void MailCommands::ChooseFromAddress() {
  std::string answer;
  // The prompt repeats until the trimmed answer holds an '@'. For example, "jsmith" asks again,
  // while an empty answer returns and changes nothing.
  do {
    answer = Trim(s_.ui.InputBox(MailFromPrompt(book_.DefaultMailFrom), kApplicationTitle,
                                 book_.Settings.MailFrom));
    if (answer.empty()) {
      return;
    }
  } while (answer.find('@') == std::string::npos);
  book_.Settings.MailFrom = answer;
  ShowCaption(5);
  book_.Modified = true;
}

void MailCommands::ChooseSmtpServer() {
  const std::string answer = Trim(s_.ui.InputBox(
      "Enter the Address for an SMTP mail server used by VLM for student mailings, e.g. " +
          book_.DefaultSmtpServer,
      kApplicationTitle, book_.Settings.SmtpServer));
  // An empty answer keeps the old server.
  if (answer.empty()) {
    return;
  }
  // The file keeps the server and the authentication answer as one record split at its
  // first ",": a name with one would not read back.
  if (answer.find_first_of(", ") != std::string::npos || HasControlCharacter(answer)) {
    // find_first_of(", ") rejects a comma or a blank. "smtp.example.org" passes, but "smtp
    // example.org" is refused and the setting stays as it was.
    MessageBox(s_.ui, kBadSmtpServerName, MsgStyle::kExclamation);
    return;
  }
  book_.Settings.SmtpServer = answer;
  // Typed by the user: the login may go there without a question.
  ConfirmServer(answer);
  // This caption is "SMTP Server: " here, "SMTP Mail Server: " after a load or a reset.
  window_.SetMailSendCaption(6, "SMTP Server: " + answer);
  // The book is marked modified only after the server has been accepted.
  book_.Modified = true;
}

bool MailCommands::MaySendLogin() {
  const std::string& server = book_.Settings.SmtpServer;
  // The confirmed servers are read from the user's settings, and the default is empty when none
  // were saved.
  const std::string confirmed = s_.settings.GetSetting(kMailLoginSection, kConfirmedServersKey, "");
  // MailLoginConfirmed decides from the confirmed list, the site's default server and this server;
  // true skips the question.
  if (MailLoginConfirmed(confirmed, book_.DefaultSmtpServer, server)) {
    return true;
  }
  // kDefaultButton2 makes Enter answer No, and any answer but Yes withholds the login.
  if (MessageBox(s_.ui, SendLoginQuestion(book_.DefaultSmtpServer, server),
                 MsgStyle::kYesNo | MsgStyle::kQuestion | MsgStyle::kDefaultButton2) !=
      MsgAnswer::kYes) {
    return false;
  }
  // Once the user answers Yes, the server is recorded so the question is not asked again for it.
  ConfirmServer(server);
  return true;
}

void MailCommands::ConfirmServer(const std::string& server) {
  const std::string confirmed = s_.settings.GetSetting(kMailLoginSection, kConfirmedServersKey, "");
  // WithConfirmedServer returns the list with the server added.
  const std::string more = WithConfirmedServer(confirmed, server);
  // A write happens only when the list actually changed and a store function was supplied.
  if (more != confirmed && s_.storeSetting) {
    s_.storeSetting(kMailLoginSection, kConfirmedServersKey, more);
  }
}

void MailCommands::ChooseSmtpAuth() {
  const int answer = MessageBox(s_.ui,
                                "Please indicate if mail server: " + book_.Settings.SmtpServer +
                                    "\r\nrequires username and password authentication?",
                                MsgStyle::kYesNoCancel);
  // Cancel leaves the setting and the Modified flag alone, but the caption is still redrawn.
  if (answer == MsgAnswer::kYes || answer == MsgAnswer::kNo) {
    book_.Settings.SmtpAuth = answer == MsgAnswer::kYes ? "Yes" : "No";
    book_.Modified = true;
  }
  ShowCaption(7);
}

}  // namespace velmar
