/*
 * Drives the mail-settings items of the MailSend menu on a started Form1 through a scripted UI.
 * Each test checks four things: the exact prompt text, the stored book setting, the menu caption
 * and the Modified flag. Each test queues the dialogs it expects on ui before calling Mail(k), so
 * the order of the ExpectMessage and ExpectInput calls must follow the order in which the command
 * shows them. One test also saves the book with UnloadVLM and reads it back with LoadVLM, so an
 * accepted SMTP server name is checked through a file round trip.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/scrambler.h"
#include "model/recording_window.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "velmar/model/gradebook_writer.h"
#include "velmar/window/commands/load_vlm.h"
#include "velmar/window/commands/unload_vlm.h"
#include "velmar/window/mail/mail_commands.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

// Title expected on the message boxes here; the input boxes are expected with kApplicationTitle
// instead.
constexpr const char* kTitle = "Velmar System";
// Exact text of the format question. Yes stores HTML, No stores Text and Cancel keeps the current
// value, as FormatAnswers traces.
constexpr const char* kFormatQuestion =
    "Student E-mail Grade Format:\r\n\r\n"
    "Yes   HTML format similar to Web postings\r\n"
    "No    Unformatted Text\r\n";
// Prompt expected for item 5. In each ExpectInput the third argument is the value shown as the
// default, which is the current MailFrom, and the fourth is the typed answer.
constexpr const char* kFromPrompt =
    "Enter a From E-mail Address used for VLM student mailings, e.g. jsmith@example.org\r\n\r\n"
    "(Note: if you do not wish to use your personal\r\n"
    "e-mail address, substitute a course or TA e-mail\r\n"
    "or use noreply@example.test)";
// Prompt expected for item 6. Its default is the current SmtpServer.
constexpr const char* kServerPrompt =
    "Enter the Address for an SMTP mail server used by VLM for student mailings, e.g. "
    "smtp.example.test";

// Form1Test fixture whose helpers address the MailSend control array by index: 1 shows
// instructions, 4 sets the format, 5 the From address, 6 the server and 7 authentication.
class MailSettingsTest : public Form1Test {
 protected:
  // Starts the form on first use and returns the same form afterwards. Tests call f() before
  // queuing dialogs so that start-up has already run.
  Form1& f() { return form_ ? *form_ : Start(); }
  void Mail(int k) { f().Click("MailSend", k); }
  // Reads item k's caption, which the commands rewrite after they run.
  std::string Caption(int k) { return f().Menu("MailSend", k).caption; }
};

// Item 1 only shows the fixed considerations text in a single OK box and must not mark the book
// modified.
TEST_F(MailSettingsTest, InstructionsAreOneBoxAndChangeNothing) {
  f();
  ui.ExpectMessage(
      "E-Mail Considerations:\r\n\r\n"
      "(1) Student e-mail addresses are the students' University\r\n"
      "    assigned addresses which are provided as part of the\r\n"
      "    Registrar Class List.\r\n\r\n"
      "(2) Students must be made aware that you intend to use\r\n"
      "    e-mail to send information to them. Many students\r\n"
      "    prefer to use personal off-campus e-mail addresses\r\n"
      "    instead of their official University one. These students\r\n"
      "    may be instructed to set automatic forwarding of their\r\n"
      "    University e-mail to their preferred e-mail address.\r\n\r\n"
      "(3) Sending hundreds of e-mails can take several minutes\r\n"
      "    depending on the speed of the internet connection and\r\n"
      "    the response of the remote smtp mail server.\r\n\r\n"
      "(4) Mail is sent only to students that are flagged. This\r\n"
      "    permits sending to selected students or sending to all\r\n"
      "    students by using Flag All Students command.\r\n\r\n"
      "(5) Archive copies of e-mail are placed in disk folders\r\n"
      "    named mailfolder1, mailfolder2, etc.\r\n",
      MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  Mail(1);
  EXPECT_FALSE(f().book.Modified);
}

// No command has run, so these captions show the settings the fixture book starts with.
TEST_F(MailSettingsTest, CaptionsFollowTheBook) {
  EXPECT_EQ(Caption(4), "Format: HTML");
  EXPECT_EQ(Caption(5), "Mail From: noreply@example.test");
  EXPECT_EQ(Caption(6), "SMTP Mail Server: smtp.example.test");
  EXPECT_EQ(Caption(7), "SMTP Requires Authentication: No");
}

// Row order matters: the Cancel row expects Text only because the No row before it stored Text.
// Cancel must then leave the value and Modified untouched.
TEST_F(MailSettingsTest, FormatAnswers) {
  struct Case {
    int answer;
    const char* format;
    bool modified;
  };
  const Case cases[] = {{MsgAnswer::kNo, "Text", true},
                        {MsgAnswer::kCancel, "Text", false},
                        {MsgAnswer::kYes, "HTML", true}};
  for (const Case& c : cases) {
    // Clear the flag each round so each row's Modified result comes from that row's answer alone.
    f().book.Modified = false;
    ui.ExpectMessage(kFormatQuestion, MsgStyle::kYesNoCancel, kTitle, c.answer);
    Mail(4);
    EXPECT_EQ(f().book.Settings.MailFormat, c.format);
    EXPECT_EQ(Caption(4), std::string("Format: ") + c.format);
    EXPECT_EQ(f().book.Modified, c.modified);
  }
}

// An answer without an '@' makes the prompt come back. The accepted answer is stored trimmed, so '
// x@y  ' becomes 'x@y' and the caption follows it.
TEST_F(MailSettingsTest, FromAddressIsAskedUntilItHoldsAnAt) {
  f();
  // 'abc' holds no '@', so a second identical prompt must follow with the same default; the
  // chained expectation scripts both rounds.
  ui.ExpectInput(kFromPrompt, kApplicationTitle, "noreply@example.test", "abc")
      .ExpectInput(kFromPrompt, kApplicationTitle, "noreply@example.test", "  x@y  ");
  Mail(5);
  EXPECT_EQ(f().book.Settings.MailFrom, "x@y");
  EXPECT_EQ(Caption(5), "Mail From: x@y");
  EXPECT_TRUE(f().book.Modified);

  // An empty answer changes nothing.
  f().book.Modified = false;
  // The default is now x@y, the value stored above. A blank answer, empty after trimming, leaves
  // MailFrom and Modified as they were.
  ui.ExpectInput(kFromPrompt, kApplicationTitle, "x@y", "   ");
  Mail(5);
  EXPECT_EQ(f().book.Settings.MailFrom, "x@y");
  EXPECT_FALSE(f().book.Modified);
}

TEST_F(MailSettingsTest, ServerNameThatWouldNotReadBackIsRefused) {
  f();
  // Blanks around the name are trimmed before the name is stored.
  ui.ExpectInput(kServerPrompt, kApplicationTitle, "smtp.example.test", " mail.example.org ");
  Mail(6);
  EXPECT_EQ(f().book.Settings.SmtpServer, "mail.example.org");
  EXPECT_EQ(Caption(6), "SMTP Server: mail.example.org");
  EXPECT_TRUE(f().book.Modified);

  // Each refused name holds a comma, a space or a tab. Each one gets an exclamation box and leaves
  // the stored server, its caption and Modified unchanged.
  for (const char* bad : {"smtp.x,Yes", "smtp x", "smtp\tx"}) {
    f().book.Modified = false;
    // The bad-name box is queued after the input because it is shown after the answer is read.
    ui.ExpectInput(kServerPrompt, kApplicationTitle, "mail.example.org", bad)
        .ExpectMessage(kBadSmtpServerName, MsgStyle::kExclamation, kTitle, MsgAnswer::kOk);
    Mail(6);
    EXPECT_EQ(f().book.Settings.SmtpServer, "mail.example.org") << bad;
    EXPECT_EQ(Caption(6), "SMTP Server: mail.example.org");
    EXPECT_FALSE(f().book.Modified);
  }

  // What was kept is what the saved book reads back.
  Gradebook& book = f().book;
  // The book gets an instructor PIN, and back starts with EnteredPIN set to that PIN. noDialogs
  // scripts no dialog, so the load has to pass its PIN check without one. SmtpAuth is set so that
  // a second mail field is checked on the way back.
  book.Settings.SmtpAuth = "Yes";
  book.Pins.InstructorPIN = Encrypt("E", "24681357");
  GradebookFileState saved;
  saved.CurrentFile = dir_ + "/mail.vlm";
  ASSERT_TRUE(UnloadVLM(book, saved, 0, ui, clock, digits));
  // The lock left in LockFnum is closed before the same file is loaded again.
  saved.LockFnum.Close();
  Gradebook back;
  back.Pins.EnteredPIN = book.Pins.InstructorPIN;
  GradebookFileState reading;
  reading.CurrentFile = saved.CurrentFile;
  RecordingWindow window;
  ScriptedDialogRunner noDialogs;
  ASSERT_TRUE(LoadVLM(back, reading, window, ui, noDialogs, authenticator));
  EXPECT_EQ(back.Settings.SmtpServer, "mail.example.org");
  EXPECT_EQ(back.Settings.SmtpAuth, "Yes");
}

TEST_F(MailSettingsTest, AuthenticationCancelKeepsValueAndModifiedFlag) {
  // The question names the server currently stored in the book.
  const std::string question =
      "Please indicate if mail server: smtp.example.test\r\n"
      "requires username and password authentication?";
  f();
  ui.ExpectMessage(question, MsgStyle::kYesNoCancel, kTitle, MsgAnswer::kYes);
  Mail(7);
  EXPECT_EQ(f().book.Settings.SmtpAuth, "Yes");
  EXPECT_TRUE(f().book.Modified);

  f().book.Modified = false;
  // Planting 'stale' shows that Cancel still rewrites the caption from the kept value, even though
  // it does not touch SmtpAuth or Modified.
  f().Menu("MailSend", 7).caption = "stale";
  ui.ExpectMessage(question, MsgStyle::kYesNoCancel, kTitle, MsgAnswer::kCancel);
  Mail(7);
  EXPECT_EQ(f().book.Settings.SmtpAuth, "Yes");
  EXPECT_EQ(Caption(7), "SMTP Requires Authentication: Yes");
  EXPECT_FALSE(f().book.Modified);

  // Modified was left false by the Cancel, so this true comes from the No answer.
  ui.ExpectMessage(question, MsgStyle::kYesNoCancel, kTitle, MsgAnswer::kNo);
  Mail(7);
  EXPECT_EQ(f().book.Settings.SmtpAuth, "No");
  EXPECT_TRUE(f().book.Modified);
}

}  // namespace
}  // namespace velmar
