// The mail sender against a real SMTP server (aiosmtpd) over the Qt socket.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "common/clock.h"
#include "exchange/mail_folder_fixture.h"
#include "platform_qt/qt_test_app.h"
#include "platform_qt/test_smtp_server.h"
#include "qt/smtp/qt_smtp_socket.h"
#include "velmar/exchange/mail/base64_file.h"
#include "velmar/exchange/mail/mail_send_request.h"
#include "velmar/window/mail/form4.h"

namespace velmar {
namespace {

// Builds the report label's text: the closing line, then the three counts, each line ended by
// CRLF. Expected("Finished..", 2, 1, 1) gives "Finished..\r\nMail files sent: 2\r\nMail files
// remaining: 1\r\nMail send errors: 1\r\n".
std::string Expected(const std::string& closing, int sent, int remaining, int errors) {
  return closing + "\r\nMail files sent: " + std::to_string(sent) +
         "\r\nMail files remaining: " + std::to_string(remaining) +
         "\r\nMail send errors: " + std::to_string(errors) + "\r\n";
}

// Base64 of the raw bytes, the form in which the request carries user name and password.
std::string Base64(const std::string& text) {
  return QByteArray::fromStdString(text).toBase64().toStdString();
}

class SmtpSenderTest : public testing::MailFolderTest {
 protected:
  void SetUp() override {
    // Comes first so the Qt sockets have an application whose event loop can drive them.
    TestApp();
    MailFolderTest::SetUp();
    request.contentType = "text/html";
    // Generous time-outs keep a slow machine from failing the ordinary cases; the time-out tests
    // set their own.
    settings.socket.connectTimeoutSeconds = 30;
    settings.socket.replyTimeoutSeconds = 30;
  }

  // Folder the test server writes its output into.
  std::string Out() const { return (root_ / "server").string(); }

  // Starts the dialog's model against the server.
  Form4& Start(int port) {
    settings.port = port;
    // The request reaches the dialog encoded in its tag; Load then Activate follow a window coming
    // up. Start returns at once, and the run moves forward only while the event loop runs.
    form = std::make_unique<Form4>(Form4Services{clock, QtSmtpSockets(), settings, "Velmar"});
    form->tag = EncodeMailSendRequest(request);
    form->Form_Load();
    form->Form_Activate();
    return *form;
  }
  // Runs the dialog's model against the server until the run ends (at most 90 s).
  Form4& Run(int port) {
    Start(port);
    // A run that does not end within 90 s is a failure, yet the form is still returned for the
    // checks.
    EXPECT_TRUE(WaitFor([this] { return form->RunEnded(); }, 90000));
    return *form;
  }
  // Runs the event loop until the condition holds (true) or a minute has passed (false).
  template <typename Condition>
  static bool WaitFor(Condition holds, int patienceMs = 60000) {
    QElapsedTimer timer;
    timer.start();
    // qWait processes events while it waits, which is what lets the socket work go forward.
    while (!holds() && timer.elapsed() < patienceMs)
      QTest::qWait(5);
    // Checked once more after the loop, so a condition that came true at the last moment still
    // counts.
    return holds();
  }
  // A mail folder of its own with three queue files, for one case of a table.
  void QueueThree(const std::string& folder) {
    // Each case gets its own mail folder so its files stay apart from another case's; each queue
    // file holds a recipient line and then the body.
    request.mailFolder = Files() + folder;
    std::filesystem::create_directory(request.mailFolder);
    for (const char* n : {"1", "2", "3"})
      Write(folder + "/" + n + ".mai.html", std::string("s") + n + "@uni.test,,,\r\n<p>Hi</p>\r\n");
  }
  // Label2 holds the end-of-run report, and element 1 of Label1 the last message shown.
  std::string Report() const { return form->Ctl("Label2").caption; }
  std::string Shown() const { return form->Ctl("Label1", 1).caption; }

  // A fixed clock keeps the message id built from the time the same in every run.
  FixedClock clock{2026, 12, 7, 14, 5, 9};
  std::unique_ptr<Form4> form;
};

TEST_F(SmtpSenderTest, PlainRunSendsRenamesAndSkipsARefusedRecipient) {
  // The server refuses the second recipient.
  testing::TestSmtpServer server(Out(), {"--refuse", "s2@uni.test"});
  ASSERT_NE(server.Port(), 0);
  // A line of just "." and one starting with ".." check that the body reaches the server
  // unchanged.
  Queue("1.mai.html", "s1@uni.test", "<p>Dear S1,</p>\r\n.\r\n..two\r\n");
  Queue("2.mai.html", "s2@uni.test", "<p>Dear S2,</p>\r\n");
  Queue("3.mai.html", "s3@uni.test", "<p>Dear S3,</p>\r\n");
  std::string pdf;
  // 3000 bytes where byte i is i * 7 % 256; since 7 and 256 share no factor, the first 256 bytes
  // already take every value from 0 to 255.
  for (int i = 0; i < 3000; ++i)
    pdf += static_cast<char>(i * 7 % 256);
  request.attachments[1] = Write("marks.pdf", pdf);
  Encode64(request.attachments[1]);  // the compose dialog's part

  Run(server.Port());
  // Two sent, the refused one left in the queue, and its refusal counted as one error.
  EXPECT_EQ(Report(), Expected("Finished..", 2, 1, 1));
  // A sent file is renamed from .mai.html to .sent.html; the refused one keeps its name.
  EXPECT_TRUE(InFolder("1.sent.html"));
  EXPECT_TRUE(InFolder("2.mai.html"));
  EXPECT_TRUE(InFolder("3.sent.html"));

  const auto messages = server.Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0]["from"].toString(), "kq@uni.test");
  EXPECT_EQ(messages[0]["to"].toArray(), QJsonArray{"s1@uni.test"});
  EXPECT_EQ(messages[1]["to"].toArray(), QJsonArray{"s3@uni.test"});
  const QJsonArray parts = messages[0]["parts"].toArray();
  ASSERT_EQ(parts.size(), 2);
  EXPECT_EQ(parts[0]["type"].toString(), "text/html");
  EXPECT_EQ(QByteArray::fromBase64(parts[0]["data"].toString().toLatin1()).toStdString(),
            "<p>Dear S1,</p>\r\n.\r\n..two\r\n\r\n");
  EXPECT_EQ(parts[1]["name"].toString(), "marks.pdf");
  EXPECT_EQ(parts[1]["type"].toString(), "application/pdf");
  // The attachment arrives byte for byte.
  EXPECT_EQ(QByteArray::fromBase64(parts[1]["data"].toString().toLatin1()).toStdString(), pdf);
  const std::string text = messages[0]["text"].toString().toStdString();
  EXPECT_NE(text.find("Message-id: <VLM.2026120714050000@127.0.0.1>"), std::string::npos);
  // The header lines use upper-case field names and CRLF endings.
  EXPECT_NE(text.find("FROM: Kim Quill <kq@uni.test>\r\nTO: s1@uni.test\r\n"), std::string::npos);
}

TEST_F(SmtpSenderTest, A421AtTheSecondMessageHaltsTheRun) {
  testing::TestSmtpServer server(Out(), {"--halt-at", "2"});
  ASSERT_NE(server.Port(), 0);
  for (const char* n : {"1", "2", "3"})
    Queue(std::string(n) + ".mai.html", std::string("s") + n + "@uni.test", "<p>Hi</p>\r\n");
  Run(server.Port());
  // The 421 stops the run at the second message: one sent, two left and one error, and the third
  // message is never tried.
  EXPECT_EQ(Report(), Expected("Fatal Error..", 1, 2, 1));
  EXPECT_EQ(Shown(), "Mail Service Not Available..send halted");
  EXPECT_TRUE(InFolder("1.sent.html"));
  EXPECT_TRUE(InFolder("2.mai.html"));
  EXPECT_TRUE(InFolder("3.mai.html"));
  EXPECT_EQ(server.Messages().size(), 1u);
}

class SmtpTlsTest : public SmtpSenderTest {
 protected:
  void SetUp() override {
    SmtpSenderTest::SetUp();
    // Each TLS case makes its own certificate and turns authentication on with a base64 user name
    // and password.
    certs = (root_ / "certs").string();
    std::filesystem::create_directories(certs);
    ASSERT_TRUE(testing::MakeTestCertificate(certs));
    request.auth = "Yes";
    request.user64 = Base64("kq");
    request.password64 = Base64("s3cret");
  }
  // Options that make the server offer TLS with that certificate and accept only those
  // credentials.
  QStringList TlsOptions() const {
    return {"--cert",     QString::fromStdString(certs + "/cert.pem"),
            "--key",      QString::fromStdString(certs + "/key.pem"),
            "--user",     "kq",
            "--password", "s3cret"};
  }
  std::string certs;
};

TEST_F(SmtpTlsTest, CredentialsGoOnlyInsideTlsAndA535FailsOneMessage) {
  testing::TestSmtpServer server(Out(), TlsOptions() << "--fail-first-auth");
  ASSERT_NE(server.Port(), 0);
  Queue("1.mai.html", "s1@uni.test", "<p>Hi 1</p>\r\n");
  Queue("2.mai.html", "s2@uni.test", "<p>Hi 2</p>\r\n");
  // Trusting the self-made certificate through the CA file lets the secure connection succeed.
  settings.socket.caFile = certs + "/cert.pem";
  Run(server.Port());
  // The first authentication is refused, so message 1 stays queued as one error, and message 2 is
  // sent.
  EXPECT_EQ(Report(), Expected("Finished..", 1, 1, 1));
  EXPECT_TRUE(InFolder("1.mai.html"));
  EXPECT_TRUE(InFolder("2.sent.html"));
  // Both AUTH attempts came after TLS was set up.
  EXPECT_EQ(server.Log(), "AUTH LOGIN tls=1 ok=0\nAUTH LOGIN tls=1 ok=1\n");
  const auto messages = server.Messages();
  ASSERT_EQ(messages.size(), 1u);
  // The delivered message came over TLS.
  EXPECT_TRUE(messages[0]["tls"].toBool());
  EXPECT_EQ(messages[0]["to"].toArray(), QJsonArray{"s2@uni.test"});
}

TEST_F(SmtpTlsTest, AnUntrustedCertificateGetsNoCredentials) {
  testing::TestSmtpServer server(Out(), TlsOptions());
  ASSERT_NE(server.Port(), 0);
  Queue("1.mai.html", "s1@uni.test", "<p>Hi</p>\r\n");
  Run(server.Port());  // no SmtpCaFile: the self-made certificate is not trusted
  // The certificate check fails before any message, so nothing is sent and the one file stays
  // queued.
  EXPECT_EQ(Report(), Expected("Fatal Error..", 0, 1, 1));
  EXPECT_EQ(Shown(), "Secure connection failed: certificate not trusted");
  // The server never saw an AUTH command, so the credentials were never sent.
  EXPECT_EQ(server.Log().find("AUTH"), std::string::npos);
}

TEST_F(SmtpSenderTest, ASilentServerTimesOutIsRetriedOnceAndHalts) {
  testing::TestSmtpServer server(Out(), {"--silent"});
  ASSERT_NE(server.Port(), 0);
  Queue("1.mai.html", "s1@uni.test", "<p>Hi</p>\r\n");
  // The run can end within Run's patience only through this short time-out (the default is a
  // minute, tried twice).
  settings.socket.replyTimeoutSeconds = 0.3;
  Run(server.Port());
  // Two errors: the time-out and its one retry.
  EXPECT_EQ(Report(), Expected("Fatal Error..", 0, 1, 2));
  EXPECT_EQ(Shown(), "Connection timed out");
  EXPECT_TRUE(InFolder("1.mai.html"));
}

// Servers that never finish a reply: the first connection is served plainly, every later one
// is held by a reply that never ends.
TEST_F(SmtpSenderTest, AServerThatNeverFinishesItsReplyCannotHoldTheRun) {
  struct Case {
    const char* name;
    QStringList options;
    double replyTimeout;
    int errors;
    const char* shown;
  };
  const Case cases[] = {
      // "220-", then one byte each 0.2 s: the greeting's time-out runs from the connection, not
      // from the last byte.
      {"trickle", {"--hostile", "trickle"}, 1, 2, "Connection timed out"},
      // One "220-x" line each 0.2 s: the same.
      {"slow-lines", {"--hostile", "lines"}, 1, 2, "Connection timed out"},
      // A hundred "220-x" lines at once: past the reply's line limit, whatever the time.
      {"endless-lines",
       {"--hostile", "lines", "--burst", "100"},
       30,
       1,
       "Mail Server Reply Too Long..send halted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // "--good 1" has the server deal plainly with the first connection, so message 1 is always
    // sent.
    testing::TestSmtpServer server(Out() + "/" + c.name, c.options + QStringList{"--good", "1"});
    ASSERT_NE(server.Port(), 0);
    QueueThree(c.name);
    settings.socket.replyTimeoutSeconds = c.replyTimeout;
    Run(server.Port());
    // Either way one file is sent and two stay; the slow cases count the time-out and its retry as
    // two errors, while the too-long reply halts after one.
    EXPECT_EQ(Report(), Expected("Fatal Error..", 1, 2, c.errors));
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_TRUE(InFolder("1.sent.html"));
    EXPECT_TRUE(InFolder("2.mai.html"));
    EXPECT_TRUE(InFolder("3.mai.html"));
    EXPECT_EQ(server.Messages().size(), 1u);
  }
}

TEST_F(SmtpSenderTest, CancelEndsARunHeldByTheServerAtOnce) {
  for (const char* mode : {"trickle", "lines"}) {
    SCOPED_TRACE(mode);
    testing::TestSmtpServer server(Out() + "/" + mode, {"--hostile", mode, "--good", "1"});
    ASSERT_NE(server.Port(), 0);
    QueueThree(mode);
    settings.socket.replyTimeoutSeconds = 30;
    // Start, not Run: the cancel must come while the run is still held.
    Start(server.Port());
    // The second message's server has sent three pieces of a reply that never ends.
    ASSERT_TRUE(WaitFor([&] { return server.Log().find("sent 2 3\n") != std::string::npos; }));
    // This click cancels the run that is under way.
    form->Command1_Click();
    // The run ends inside the click, without the event loop having to run.
    EXPECT_TRUE(form->RunEnded());
    // A cancel is not counted as a send error; the second message stays queued.
    EXPECT_EQ(Report(), Expected("Send Terminated..", 1, 2, 0));
    // After the run the button reads OK.
    EXPECT_EQ(form->Ctl("Command1").caption, "OK");
    // The server sees the held connection closed.
    EXPECT_TRUE(WaitFor([&] { return server.Log().find("closed 2\n") != std::string::npos; }))
        << server.Log();
    EXPECT_TRUE(InFolder("1.sent.html"));
    EXPECT_TRUE(InFolder("2.mai.html"));
    EXPECT_TRUE(InFolder("3.mai.html"));
    EXPECT_EQ(server.Messages().size(), 1u);
  }
}

}  // namespace
}  // namespace velmar
