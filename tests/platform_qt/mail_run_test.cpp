// A whole mail run from Tools > Send E-Mail: the real compose dialog and sender on the form host,
// the real mail files, and a real SMTP server with STARTTLS and a login.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "common/scrambler.h"
#include "exchange/temp_home.h"
#include "platform/fake/memory_clipboard.h"
#include "platform/fake/memory_settings.h"
#include "platform/fake/recording_launcher.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "platform_qt/qt_test_app.h"
#include "platform_qt/test_smtp_server.h"
#include "qt/qt_dialog_runner.h"
#include "qt/smtp/qt_smtp_socket.h"
#include "velmar/exchange/mail/base64_file.h"
#include "velmar/window/form1/form1.h"
#include "velmar/window/form1/main_commands.h"
#include "velmar/window/mail/form4.h"
#include "velmar/window/mail/form5.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

// The compose dialog and the sender run on the form host; the formula builder, the posting
// options and the login answer as scripted.
class MailRunDialogs : public DialogRunner {
 public:
  // The factory makes the real compose dialog (Form5) and the real sender (Form4) and returns
  // nullptr for any other number. Form5 gets this runner as its own, so the dialogs it opens come
  // back through ShowForm below. ui and clock are captured by reference and must outlive the
  // runner; settings is captured by value.
  MailRunDialogs(Ui& ui, Clock& clock, SmtpSettings settings)
      : qt_(
            [this, &ui, &clock, settings](int n) -> std::unique_ptr<Form> {
              if (n == kComposeMailForm)
                return std::make_unique<Form5>(Form5Services{ui, *this, "Velmar System"});
              if (n == kMailSenderForm)
                return std::make_unique<Form4>(
                    Form4Services{clock, QtSmtpSockets(), settings, "Velmar System"});
              return nullptr;
            },
            [] { return nullptr; }) {}

  // Only the compose and sender forms reach the Qt host. Every other number, such as 2, 6 and 8 as
  // the test expects them, goes to the scripted runner and gets its queued answer.
  void ShowForm(int formNumber, std::string& tag) override {
    if (formNumber == kComposeMailForm || formNumber == kMailSenderForm)
      qt_.ShowForm(formNumber, tag);
    else
      scripted.ShowForm(formNumber, tag);
  }

  // Public so the test can queue the scripted answers before the run starts.
  ScriptedDialogRunner scripted;

 private:
  QtDialogRunner qt_;
};

class MailRunTest : public testing::TempHome {
 protected:
  // The working directory and HOME are saved before they change, so TearDown can put them back.
  // HOME then points inside root_, so nothing the run writes under the home folder lands in the
  // real one.
  void SetUp() override {
    TestApp();
    TempHome::SetUp();
    saved_ = std::filesystem::current_path();
    const char* home = std::getenv("HOME");
    savedHome_ = home ? home : "";
    std::filesystem::create_directories(root_ / "home");
    ::setenv("HOME", (root_ / "home").c_str(), 1);
    // Relative paths now resolve in Files(); the mail folder counted at the end is "mailfolder1"
    // there.
    std::filesystem::current_path(Files());
    certs = (root_ / "certs").string();
    std::filesystem::create_directories(certs);
    ASSERT_TRUE(testing::MakeTestCertificate(certs));
  }
  void TearDown() override {
    std::filesystem::current_path(saved_);
    ::setenv("HOME", savedHome_.c_str(), 1);
    TempHome::TearDown();
  }

  std::string certs;
  std::filesystem::path saved_;
  std::string savedHome_;
};

TEST_F(MailRunTest, ThreeFlaggedStudentsGetTheirOwnMarksAndTheAttachment) {
  // The server requires STARTTLS with the generated key and a login as "kq" with a password that
  // has a leading and a trailing space. The login can only succeed if the answer queued for form 8
  // reaches the server with those spaces intact.
  testing::TestSmtpServer server(
      (root_ / "server").string(),
      {"--cert", QString::fromStdString(certs + "/cert.pem"), "--key",
       QString::fromStdString(certs + "/key.pem"), "--user", "kq", "--password", " s3cret "});
  // A port of 0 means the server did not start.
  ASSERT_NE(server.Port(), 0);
  SmtpSettings smtp;
  smtp.port = server.Port();
  // The client trusts the same self-made certificate the server presents, so the STARTTLS
  // handshake can verify it.
  smtp.socket.caFile = certs + "/cert.pem";
  smtp.socket.replyTimeoutSeconds = 30;

  ScriptedUi ui;
  FixedClock clock{2026, 12, 16, 9, 0, 0};
  MailRunDialogs dialogs(ui, clock, smtp);
  MemorySettings settings;
  RecordingLauncher launcher;
  NoAuthenticator authenticator;
  FixedDigits digits;
  MemoryClipboard clipboard;
  FakeLogin login;
  Form1 f(Form1Services{ui, dialogs, settings, launcher, authenticator, clock, digits, clipboard,
                        &login, SiteConfig::Parse("[site]\nDefaultSmtpServer=127.0.0.1\n"),
                        "/opt/velmar/bin/"},
          "");
  f.Form_Initialize();
  f.Form_Load();

  Gradebook& book = f.book;
  book.Settings.CourseName = "Math 101";
  book.Settings.MailFrom = "kq@uni.example.org";
  book.Settings.SmtpServer = "127.0.0.1";
  // With SmtpAuth "Yes" the sender asks for a login, which is what the form 8 expectation below
  // answers.
  book.Settings.SmtpAuth = "Yes";
  book.ColHeaders[HeaderRow::Title][1] = "Quiz";
  book.ColHeaders[HeaderRow::Title][3] = "Midterm";
  book.ColInUse[1] = kColumnInUse;
  book.ColInUse[3] = kColumnInUse;
  struct Student {
    const char* number;
    const char* section;
    const char* quiz;
    const char* midterm;
  };
  // A leading "*" in the section flags a student for mail. Students 1, 3 and 4 are flagged, so
  // three messages are expected. Student 2 ("01") gets none.
  const Student students[] = {{"301001733", "*01", "17", "41"},
                              {"301003466", "01", "11", "32"},
                              {"301005199", "*01", "18.5", "NGR"},
                              {"301006932", "*02", "9", "29"}};
  book.NumStudents = 4;
  for (int i = 1; i <= 4; ++i) {
    auto& info = book.StudentInfo[i];
    info[Slot::LastName] = "Student" + std::to_string(i);
    info[Slot::StudentNumber] = students[i - 1].number;
    info[Slot::Section] = students[i - 1].section;
    info[Slot::EMail] = "s" + std::to_string(i) + "@uni.example.org";
    book.Grades[i][1] = students[i - 1].quiz;
    book.Grades[i][3] = students[i - 1].midterm;
  }
  // The explicit length of 18 takes the 17 written characters plus the literal's terminating zero
  // byte. With the 0x01 and 0xff bytes, this makes the attachment binary, and it is compared byte
  // for byte at the end.
  const std::string attachment = Write("notes.pdf", std::string("%PDF-1.4 notes\n\x01\xff", 18));
  ui.ExpectOpenFile("Open", attachment);
  dialogs.scripted.Expect(2, "Select", "1p52|Select(A,C)")
      .Expect(6, "", " 7, 7")
      .Expect(8, kSmtpLoginRequest, "kq\r\n s3cret \r\n");  // the three lines Form8 answers

  // Drives the two dialogs as a user would; a dialog left open after 60 s is cancelled.
  bool composed = false;
  bool closed = false;
  QElapsedTimer waited;
  waited.start();
  QTimer poll;
  poll.setInterval(20);
  // Every 20 ms this looks at the active modal window. The compose dialog is the one with a
  // visible QPlainTextEdit: it gets the two boxes ticked, the message typed and Send clicked, once
  // only. Any other modal is the sender, whose first button is clicked when it reads "OK", or
  // regardless once 90000 ms have passed since the start.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
      return;
    QPlainTextEdit* message = modal->findChild<QPlainTextEdit*>();
    if (message && message->isVisible() && !composed) {
      composed = true;
      for (QCheckBox* box : modal->findChildren<QCheckBox*>())
        if (box->text() == "Grade(s)" || box->text() == "Attach File1")
          box->click();
      QTest::keyClicks(message, "Your marks so far.");
      for (QPushButton* button : modal->findChildren<QPushButton*>())
        if (button->text() == "Send")
          button->click();
      return;
    }
    if (message)
      return;
    QPushButton* button = modal->findChild<QPushButton*>();
    if (button && (button->text() == "OK" || waited.elapsed() > 90000)) {
      // closed stays false when the click comes from the timeout, so the check after the run tells
      // a finished run from a forced close.
      closed = button->text() == "OK";
      button->click();
    }
  });
  poll.start();
  // Click returns only after the modal dialogs close; the poll timer fires inside their nested
  // event loops.
  f.Click("MailSend", 2);
  poll.stop();

  ASSERT_TRUE(composed);
  EXPECT_TRUE(closed);
  const auto messages = server.Messages();
  ASSERT_EQ(messages.size(), 3u) << server.Log();
  // One line per message: each of the three messages logs in over TLS, and each login succeeds.
  EXPECT_EQ(server.Log(), "AUTH LOGIN tls=1 ok=1\nAUTH LOGIN tls=1 ok=1\nAUTH LOGIN tls=1 ok=1\n");
  struct Expected {
    const char* to;
    const char* masked;
    const char* quiz;
    const char* midterm;
  };
  // The masked number is the student number with its first four digits replaced by "****":
  // "301001733" becomes "****01733".
  const Expected expected[] = {{"s1@uni.example.org", "****01733", "17", "41"},
                               {"s3@uni.example.org", "****05199", "18.5", "NGR"},
                               {"s4@uni.example.org", "****06932", "9", "29"}};
  const QByteArray attached = QByteArray::fromStdString(ReadFileBytes(attachment)).toBase64();
  for (const Expected& e : expected) {
    // A message matches only when its recipient list is exactly this one address.
    const auto found = std::find_if(messages.begin(), messages.end(), [&](const QJsonObject& m) {
      return m["to"].toArray() == QJsonArray{e.to};
    });
    ASSERT_NE(found, messages.end()) << e.to;
    EXPECT_TRUE((*found)["tls"].toBool());
    const std::string text = (*found)["text"].toString().toStdString();
    EXPECT_NE(text.find("SUBJECT: Math 101"), std::string::npos) << e.to;
    EXPECT_NE(text.find("<pre>Your marks so far.</pre>"), std::string::npos) << e.to;
    EXPECT_NE(text.find(std::string("<pre>") + e.masked + "</pre>"), std::string::npos) << e.to;
    EXPECT_NE(text.find(std::string("<pre>") + e.quiz + "</pre>"), std::string::npos) << e.to;
    EXPECT_NE(text.find(std::string("<pre>") + e.midterm + "</pre>"), std::string::npos) << e.to;
    // No other student's number.
    for (const Expected& other : expected) {
      if (&other != &e) {
        EXPECT_EQ(text.find(other.masked), std::string::npos) << e.to;
      }
    }
    bool hasAttachment = false;
    // The attachment is found by its file name, and its base64 data must equal the base64 of the
    // file on disk. If more than one part has that name, the last one decides.
    for (const auto& part : (*found)["parts"].toArray()) {
      const QJsonObject p = part.toObject();
      if (p["name"].toString() == "notes.pdf")
        hasAttachment = p["data"].toString().toLatin1() == attached;
    }
    EXPECT_TRUE(hasAttachment) << e.to;
  }
  int sent = 0;
  // Each sent mail file is renamed with ".sent.", so three renamed files mean the three flagged
  // students.
  for (const auto& entry : std::filesystem::directory_iterator(Files() + "mailfolder1"))
    sent += entry.path().filename().string().find(".sent.") != std::string::npos ? 1 : 0;
  EXPECT_EQ(sent, 3);
  // Sending drops the "*" flag: "*01" becomes "01", while student 2's unflagged "01" is left as it
  // was.
  for (int i : {1, 3, 4})
    EXPECT_EQ(book.StudentInfo[i][Slot::Section][0], '0') << i;
  EXPECT_EQ(book.StudentInfo[2][Slot::Section], "01");
  EXPECT_FALSE(std::filesystem::exists(Base64TempFile(attachment)));
  // After the run the login is not kept in the mail settings.
  EXPECT_EQ(f.Mail().SmtpPassword, "");
  EXPECT_EQ(f.Mail().SmtpUser, "");
}

}  // namespace
}  // namespace velmar
