/*
 * Drives the mail-send command through scripted fakes for the user interface, dialog runner and
 * settings, and checks three things: what it asks, which requests it hands the dialogs, and what
 * it leaves in the shared run state. The fixture is itself the mail-file writer the command calls.
 * Each run therefore records the writer index and message, and the fixture's breakOff flag decides
 * whether the run goes on to the sender. Messages and dialog answers must be scripted before
 * MailSend_Click is called. The dialog under 5 gets the compose request and the one under 4 gets
 * the send request.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/calc_fixture.h"
#include "exchange/temp_home.h"
#include "model/gradebook_file_support.h"
#include "platform/fake/memory_settings.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "support/scripted_remote_authenticator.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/exchange/mail/base64_file.h"
#include "velmar/exchange/mail/compose_mail.h"
#include "velmar/model/gradebook_file_state.h"
#include "velmar/model/mail_run.h"
#include "velmar/reports/mail_file_writer.h"
#include "velmar/reports/print_state.h"
#include "velmar/window/commands/load_vlm.h"
#include "velmar/window/mail/mail_commands.h"

namespace velmar {
namespace {

using namespace std::string_literals;

// Caption every command message box is expected to carry; the input prompts carry
// kApplicationTitle instead.
constexpr const char* kTitle = "Velmar System";

// Doubles as the MailFileWriter handed to MailCommands, so the command's call to WriteMailFiles
// lands in Writer below.
class MailSendTest : public testing::TempHome, public MailFileWriter {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    saved_ = std::filesystem::current_path();
    // Request() and the send requests start with Files(), so the working directory must be the
    // temp home; the line-break test moves away and comes back here.
    std::filesystem::current_path(Files());
    GridReset(book, window);
    book.Settings.CourseName = "Math 101";
    book.Settings.MailFrom = "kq@uni.example.org";
    book.Settings.SmtpServer = "smtp.example.org";
    book.DefaultSmtpServer = "smtp.example.org";
    // Only columns 1 and 3 are in use, which is what the grade choice Select(A,C) resolves to in
    // the compose test.
    book.ColInUse[1] = kColumnInUse;
    book.ColInUse[3] = kColumnInUse;
  }
  void TearDown() override {
    // The process leaves the temp home first, before TempHome's own teardown runs.
    std::filesystem::current_path(saved_);
    TempHome::TearDown();
  }

  // n students; flagged ones get a number and, unless listed in noAddress, an address.
  void Class(int n, const std::vector<int>& noAddress = {}) {
    book.NumStudents = n;
    for (int i = 1; i <= n; ++i) {
      auto& info = book.StudentInfo[i];
      info[Slot::LastName] = "Student" + std::to_string(i);
      info[Slot::StudentNumber] = std::to_string(100000000 + i);
      // The leading '*' flags a student; plain "01" gives the no-flagged-students message in the
      // second test.
      info[Slot::Section] = "*01";
      info[Slot::EMail] = "s" + std::to_string(i) + "@uni.example.org";
    }
    // Cleared after the loop, so a listed student still has a number and counts as missing.
    for (int i : noAddress)
      book.StudentInfo[i][Slot::EMail].clear();
  }
  // Expected compose request: the current folder, the SmtpAuth value, the sender line and the
  // course name, each ended by CRLF.
  std::string Request(const std::string& auth = "No") const {
    return Files() + "\r\n" + auth + "\r\nkq <kq@uni.example.org>\r\nMath 101\r\n";
  }
  static std::string Answer(const std::string& grades, const std::string& message,
                            const std::string& attachment = "", const std::string& user = "",
                            const std::string& password = "") {
    ComposeMailAnswer a;
    a.user64 = user;
    a.password64 = password;
    a.from = "kq <kq@uni.example.org>";
    a.subject = "Marks";
    a.gradeChoice = grades;
    // An empty grade choice posts " 7, 7"; with grades it is " 6, 7", which the compose test sees
    // as SubstituteF 6 and OmitStats 7.
    a.postingChoice = grades.empty() ? " 7, 7" : " 6, 7";
    a.attachments[0] = attachment;
    a.message = message;
    return a.Encode();
  }
  // The tests use 2 for the run to the students, 3 for the sample and 6 for typing in the SMTP
  // server.
  void Mail(int k) { mail.MailSend_Click(k); }

  void WriteMailFiles(int index) override { Writer(index); }

  // The writer as the mail-file issue's writer reports back.
  void Writer(int index) {
    written.push_back(index);
    messages.push_back(run.MailMessage);
    // The send request's folder line reads this value, so every expected send request names
    // Files() + "mailfolder1".
    run.MailFolder = Files() + "mailfolder1";
    // kMailStepBroken makes the command show kMailStepAborted and skip the sender; kMailStepDone
    // lets it go on.
    run.MailStepStatus = breakOff ? kMailStepBroken : kMailStepDone;
  }

  ScriptedUi ui;
  ScriptedDialogRunner dialogs;
  RecordingCalcWindow window;
  Gradebook book;
  Calculator calc{book, window, ui, dialogs};
  PrintState printing;
  MailRun run;
  std::vector<int> written;
  std::vector<std::string> messages;
  bool breakOff = false;
  MemorySettings settings;
  // Declared last so every member it references is built before it; the lambda stores settings
  // such as the confirmed-server list into settings.
  MailCommands mail{book, window,
                    MailCommandsServices{ui, dialogs, calc, printing, run, *this, settings,
                                         [this](const std::string& section, const std::string& key,
                                                const std::string& value) {
                                           settings.SaveSetting(section, key, value);
                                         }}};

 private:
  std::filesystem::path saved_;
};

TEST_F(MailSendTest, MissingAddressesAreCountedAndAskedAbout) {
  // 40 students, with 5, 17 and 33 lacking an address: all 40 are counted and 3 are missing.
  Class(40, {5, 17, 33});
  ui.ExpectMessage(" 3 Missing E-Mail Addresses\r\nDo you wish to continue?\r\n",
                   MsgStyle::kYesNoCancel, kTitle, MsgAnswer::kNo);
  // No stops the run before the writer, yet MailCount already holds the 40 counted.
  Mail(2);
  EXPECT_TRUE(written.empty());
  EXPECT_EQ(run.MailCount, 40);

  // A flagged student without a number is neither counted nor missing.
  book.StudentInfo[5][Slot::StudentNumber].clear();
  book.StudentInfo[17][Slot::StudentNumber].clear();
  // Now 38 are counted, 33 is the only one missing, and Cancel stops the run too.
  ui.ExpectMessage(" 1 Missing E-Mail Addresses\r\nDo you wish to continue?\r\n",
                   MsgStyle::kYesNoCancel, kTitle, MsgAnswer::kCancel);
  Mail(2);
  EXPECT_EQ(run.MailCount, 38);

  // When every counted student lacks an address the run stops.
  Class(2, {1, 2});
  // Both counted students lack an address, so only an OK is offered and nothing is written.
  ui.ExpectMessage(" 2 Missing E-Mail Addresses\r\nAll Addresses Missing ... cannot continue\r\n",
                   MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  Mail(2);
  EXPECT_TRUE(written.empty());
}

TEST_F(MailSendTest, StopsBeforeTheDialogWithoutSettingsOrFlaggedStudents) {
  Class(3);
  // Without the '*' no student is flagged.
  for (int i = 1; i <= 3; ++i)
    book.StudentInfo[i][Slot::Section] = "01";
  ui.ExpectMessage(kFlaggedStudentsNotFound, MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  Mail(2);
  // Each step leaves the earlier fault in place, so the single message expected shows which check
  // comes first: the server check precedes the flag check, and the calculation warning precedes
  // both.
  book.Settings.SmtpServer.clear();
  ui.ExpectMessage(kMailPreferencesMissing, MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  Mail(2);
  book.Settings.CalculateRecommended = true;
  ui.ExpectMessage(kCalcWarningText, MsgStyle::kInformation, kTitle, MsgAnswer::kOk);
  Mail(2);
  EXPECT_TRUE(written.empty());
  // None of these stops reached the compose dialog.
  EXPECT_EQ(dialogs.ShownForms().size(), 0u);
}

TEST_F(MailSendTest, TheRunGoesFromTheComposeDialogThroughTheWriterToTheSender) {
  Class(4);
  // The server equals DefaultSmtpServer, so the login needs no confirmation before the compose
  // dialog.
  book.Settings.SmtpAuth = "Yes";
  dialogs.Expect(5, Request("Yes"),
                 Answer("1p52|Select(A,C)", "Hello", "/data/a.pdf", "dXNlcg==", "cGFzcw=="));
  // Send request lines: server, auth, user, password, mail folder, sender, subject, content type,
  // then three attachment lines with only the first filled.
  dialogs.Expect(4,
                 "smtp.example.org\r\nYes\r\ndXNlcg==\r\ncGFzcw==\r\n" + Files() +
                     "mailfolder1\r\nkq <kq@uni.example.org>\r\nMarks\r\ntext/html\r\n"
                     "/data/a.pdf\r\n\r\n\r\n",
                 "");
  Mail(2);
  // Writer index 3 here, where a grade choice was made; the grade-less runs in the other tests ask
  // for 4.
  EXPECT_EQ(written, std::vector<int>{3});
  EXPECT_EQ(messages, std::vector<std::string>{"<pre>Hello</pre>"});
  // "1p52|Select(A,C)" gives UseCol 1, PutCol 52 and columns 1 and 3, the two marked in use in
  // SetUp.
  EXPECT_EQ(calc.UseCol, 1);
  EXPECT_EQ(calc.PutCol, 52);
  EXPECT_EQ(calc.SelectedCols.Columns(), (std::vector<int>{1, 3}));
  EXPECT_EQ(printing.SubstituteF, 6);
  EXPECT_EQ(printing.OmitStats, 7);
  EXPECT_FALSE(run.SampleSend);
  // The credentials go as soon as the sender returns.
  EXPECT_EQ(run.SmtpUser, "");
  EXPECT_EQ(run.SmtpPassword, "");
  EXPECT_NE(std::find(window.calls.begin(), window.calls.end(), "GridRefresh(1)"),
            window.calls.end());
}

// The book names the server; the login goes to one that is not the site's only after a Yes,
// which is asked once per server, and a name typed into the menu needs none.
TEST_F(MailSendTest, TheLoginGoesToAnotherServerThanTheSitesOnlyAfterTheUserSaysSo) {
  Class(2);
  book.Settings.SmtpAuth = "Yes";
  // Differs from DefaultSmtpServer, so a login to it needs confirming.
  book.Settings.SmtpServer = "mail.elsewhere.test";
  const std::string question =
      "Send your mail user name and password to the SMTP server\r\nmail.elsewhere.test ?\r\n\r\n"
      "This server comes from the gradebook's mail settings and is not the institution's mail "
      "server (smtp.example.org).\r\nAnswer Yes only if you trust it; a Yes is remembered for "
      "this server.";
  // kDefaultButton2 makes No the default answer.
  const int style = MsgStyle::kYesNo | MsgStyle::kQuestion | MsgStyle::kDefaultButton2;
  const MemorySettings::Key confirmed{"MailLogin", "ConfirmedServers"};

  // No: nothing is asked for, written or sent, and nothing is remembered.
  ui.ExpectMessage(question, style, kTitle, MsgAnswer::kNo);
  Mail(2);
  EXPECT_TRUE(dialogs.ShownForms().empty());
  EXPECT_TRUE(written.empty());
  // No stores nothing under MailLogin/ConfirmedServers.
  EXPECT_EQ(settings.values.count(confirmed), 0u);

  // Yes: the run goes on, and the next runs to that server ask nothing.
  const std::string sent = "\r\nYes\r\ndXNlcg==\r\ncGFzcw==\r\n" + Files() +
                           "mailfolder1\r\nkq <kq@uni.example.org>\r\nMarks\r\ntext/html\r\n"
                           "\r\n\r\n\r\n";
  ui.ExpectMessage(question, style, kTitle, MsgAnswer::kYes);
  dialogs.Expect(5, Request("Yes"), Answer("", "Hi", "", "dXNlcg==", "cGFzcw=="));
  dialogs.Expect(4, "mail.elsewhere.test" + sent, "");
  Mail(2);
  // The server is remembered lowercased. The mixed-case name below still matches it, so no
  // question is asked, and the send request keeps the name as the book spells it.
  EXPECT_EQ(settings.values[confirmed], "mail.elsewhere.test");
  Class(2);
  book.Settings.SmtpServer = "MAIL.Elsewhere.TEST";
  dialogs.Expect(5, Request("Yes"), Answer("", "Hi", "", "dXNlcg==", "cGFzcw=="));
  dialogs.Expect(4, "MAIL.Elsewhere.TEST" + sent, "");
  Mail(2);

  // A server typed into the menu is confirmed by the typing.
  ui.ExpectInput(
      "Enter the Address for an SMTP mail server used by VLM for student mailings, e.g. "
      "smtp.example.org",
      kApplicationTitle, "MAIL.Elsewhere.TEST", "smtp2.uni.test");
  Mail(6);
  EXPECT_EQ(settings.values[confirmed], "mail.elsewhere.test smtp2.uni.test");
  Class(2);
  dialogs.Expect(5, Request("Yes"), Answer("", "Hi", "", "dXNlcg==", "cGFzcw=="));
  // The typed server became the book's server, and no question is asked for it.
  dialogs.Expect(4, "smtp2.uni.test" + sent, "");
  Mail(2);

  // Without a login there is nothing to ask about.
  Class(2);
  book.Settings.SmtpAuth = "No";
  book.Settings.SmtpServer = "other.test";
  dialogs.Expect(5, Request("No"), Answer("", "Hi"));
  dialogs.Expect(4,
                 "other.test\r\nNo\r\n\r\n\r\n" + Files() +
                     "mailfolder1\r\nkq <kq@uni.example.org>\r\nMarks\r\ntext/html\r\n\r\n\r\n\r\n",
                 "");
  Mail(2);
  // One writer call for each of the four runs that reached it; the refused run and the menu entry
  // wrote nothing.
  EXPECT_EQ(written, (std::vector<int>{4, 4, 4, 4}));
}

TEST_F(MailSendTest, OnlyAPlainHtmlMessageIsWrappedInPre) {
  struct Case {
    const char* format;
    std::string message;
    std::string written;
  };
  // In HTML format "Hi" becomes "<pre>Hi</pre>" while "<html>Hi</html>" and "" pass unchanged;
  // Text passes all three unchanged.
  const Case cases[] = {
      {"HTML", "<html>Hi</html>", "<html>Hi</html>"},
      {"HTML", "Hi", "<pre>Hi</pre>"},
      {"HTML", "", ""},
      {"Text", "<html>Hi</html>", "<html>Hi</html>"},
      {"Text", "Hi", "Hi"},
      {"Text", "", ""},
  };
  Class(2);
  for (const Case& c : cases) {
    book.Settings.MailFormat = c.format;
    messages.clear();
    // Text format sends content type "text", HTML sends "text/html".
    const std::string type = std::string(c.format) == "Text" ? "text" : "text/html";
    // The attachment keeps an empty message worth sending.
    dialogs.Expect(5, Request(), Answer("", c.message, "/data/a.pdf"));
    dialogs.Expect(4,
                   "smtp.example.org\r\nNo\r\n\r\n\r\n" + Files() +
                       "mailfolder1\r\nkq <kq@uni.example.org>\r\nMarks\r\n" + type +
                       "\r\n/data/a.pdf\r\n\r\n\r\n",
                   "");
    Mail(2);
    EXPECT_EQ(messages, std::vector<std::string>{c.written}) << c.format << " " << c.message;
    EXPECT_EQ(written.back(), 4);
    // Clears the dialog script so each case checks only its own two requests.
    dialogs.VerifyAndClear();
  }
}

TEST_F(MailSendTest, NothingToSendCancelAndABrokenWriterSendNothing) {
  Class(2);
  // No message and no attachment gives kNothingToSend and no send request.
  dialogs.Expect(5, Request(), Answer("", ""));
  ui.ExpectMessage(kNothingToSend, MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  Mail(2);
  // The compose dialog was cancelled (it said so itself).
  dialogs.Expect(5, Request(), "");
  Mail(2);
  EXPECT_TRUE(written.empty());

  // The writer broke off: no sender, and the attachment's temp file goes.
  const std::string file = Write("a.pdf", "foo");
  // Encode64 leaves the attachment's base64 temp file, which the broken-off run must delete.
  Encode64(file);
  breakOff = true;
  dialogs.Expect(5, Request(), Answer("", "Hi", file));
  ui.ExpectMessage(kMailStepAborted, MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  Mail(2);
  // The writer ran once, but no send request was scripted, so the run stopped right after it.
  EXPECT_EQ(written, std::vector<int>{4});
  EXPECT_FALSE(std::filesystem::exists(Base64TempFile(file)));
}

TEST_F(MailSendTest, TheSampleGoesToTheInstructorsAddress) {
  Class(2);
  const std::string prompt = "Enter Instructor E-mail Address, e.g. jsmith@example.org";
  // kq@localhost is rejected as questionable, leaving SampleSend false and no address stored.
  ui.ExpectMessage(SampleSendText(), MsgStyle::kOk, kTitle, MsgAnswer::kOk)
      .ExpectInput(prompt, kApplicationTitle, "", "kq@localhost")
      .ExpectMessage(kQuestionableAddress, MsgStyle::kOk, kTitle, MsgAnswer::kOk);
  Mail(3);
  EXPECT_FALSE(run.SampleSend);
  EXPECT_EQ(run.SampleAddress, "");

  ui.ExpectMessage(SampleSendText(), MsgStyle::kOk, kTitle, MsgAnswer::kOk)
      .ExpectInput(prompt, kApplicationTitle, "", " kq@uni.example.org ");
  dialogs.Expect(5, Request(), Answer("", "Hi"));
  // The send request matches a student run; the sample address is not among its lines.
  dialogs.Expect(4,
                 "smtp.example.org\r\nNo\r\n\r\n\r\n" + Files() +
                     "mailfolder1\r\nkq <kq@uni.example.org>\r\nMarks\r\ntext/html\r\n\r\n\r\n\r\n",
                 "");
  Mail(3);
  EXPECT_TRUE(run.SampleSend);
  EXPECT_EQ(run.SampleAddress, "kq@uni.example.org");

  // The address is offered again; the next command starts as no sample.
  ui.ExpectMessage(SampleSendText(), MsgStyle::kOk, kTitle, MsgAnswer::kOk)
      .ExpectInput(prompt, kApplicationTitle, "kq@uni.example.org", "");
  Mail(3);
  EXPECT_FALSE(run.SampleSend);
}

// A book from someone else whose authentication record carries a whole grade-submission
// request after line breaks: once loaded, the run stays a run to the students, with no login
// and no attachment of the book's choosing.
TEST_F(MailSendTest, ACraftedAuthenticationRecordCannotTurnTheRunIntoAGradeSubmission) {
  // The crafted record ends with this file's path, so an attachment line holding it would show in
  // the send request.
  const std::string secret = Write("secret_key", "private");
  std::vector<std::string> records = testing::FixtureRecords(2);
  // Record 4 holds the server and authentication value; here the value runs on into CRLF-separated
  // send-request fields.
  records[4] =
      "evil.test,No/GradeSubmit\r\n\r\n\r\n/tmp\r\nProf <p@evil.test>\r\nGrades\r\n"
      "text/html\r\n" +
      secret;
  const std::string path =
      Write("crafted.vlm", testing::ScrambledFile("VLM SYSTEM FILE False", records,
                                                  testing::Scrambled(testing::kFixturePin)));
  GradebookFileState state;
  state.CurrentFile = path;
  book.Pins.EnteredPIN = testing::Scrambled(testing::kFixturePin);
  ScriptedRemoteAuthenticator authenticator;
  GridReset(book, window);
  ASSERT_TRUE(LoadVLM(book, state, window, ui, dialogs, authenticator));
  // Loading keeps only the server and "No"; the text from the slash on does not reach SmtpAuth.
  EXPECT_EQ(book.Settings.SmtpServer, "evil.test");
  EXPECT_EQ(book.Settings.SmtpAuth, "No");
  for (int i = 1; i <= book.NumStudents; ++i) {
    // Fixture sections are flagged so the run finds students.
    book.StudentInfo[i][Slot::Section] = "*01";
  }

  // The compose request takes its sender and course from the loaded book.
  dialogs.Expect(5, Files() + "\r\nNo\r\nme <me@example.org>\r\nFixture Course\r\n",
                 Answer("", "Hi"));
  // No credentials, the fixture folder and three empty attachment lines: nothing from the record
  // beyond the server reaches the sender.
  dialogs.Expect(4,
                 "evil.test\r\nNo\r\n\r\n\r\n" + Files() +
                     "mailfolder1\r\nkq <kq@uni.example.org>\r\nMarks\r\ntext/html\r\n\r\n\r\n\r\n",
                 "");
  Mail(2);
  EXPECT_EQ(written, std::vector<int>{4});
  // Closes the LockFnum handle LoadVLM left open in state.
  state.LockFnum.Close();
}

// A request field that would hold a line break stops the run before any mail file is written.
TEST_F(MailSendTest, ALineBreakInAFieldStopsTheRunBeforeTheMailFiles) {
  Class(2);
  // A folder name holding "\n" would break the compose request's first line, so the run stops
  // before the compose dialog.
  std::filesystem::create_directory(Files() + "term\n1");
  std::filesystem::current_path(Files() + "term\n1");
  ui.ExpectMessage("The current folder's name may not contain a line break\r\nE-mail Cancelled",
                   MsgStyle::kExclamation, kTitle, MsgAnswer::kOk);
  Mail(2);
  // Back to the temp home so Request() matches the current folder again.
  std::filesystem::current_path(Files());

  // The subject as the compose dialog left it, and an attachment path.
  const std::string file = Write("a.pdf", "foo");
  Encode64(file);
  dialogs.Expect(5, Request(), [&] {
    ComposeMailAnswer a;
    a.from = "kq <kq@uni.example.org>";
    // A subject carrying CRLF would add its own line to the send request.
    a.subject = "Marks\r\nBcc: all@uni.example.org";
    a.postingChoice = " 7, 7";
    a.attachments[0] = file;
    a.message = "Hi";
    return a.Encode();
  }());
  ui.ExpectMessage("The subject may not contain a line break\r\nE-mail Cancelled",
                   MsgStyle::kExclamation, kTitle, MsgAnswer::kOk);
  Mail(2);
  // The attachment's temp file goes with the run.
  EXPECT_FALSE(std::filesystem::exists(Base64TempFile(file)));
  // Only the first attachment path carries the line break.
  dialogs.Expect(5, Request(), Answer("", "Hi", file + "\nx"));
  ui.ExpectMessage("The path of attachment 1 may not contain a line break\r\nE-mail Cancelled",
                   MsgStyle::kExclamation, kTitle, MsgAnswer::kOk);
  Mail(2);
  EXPECT_TRUE(written.empty());
  // The compose dialog was shown only for the subject and attachment runs, since the folder check
  // comes before it.
  EXPECT_EQ(dialogs.ShownForms().size(), 2u);
}

}  // namespace
}  // namespace velmar
