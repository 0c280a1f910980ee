// The real mail sender dialog on the form host, against a real SMTP server.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>

#include "common/clock.h"
#include "exchange/temp_home.h"
#include "platform_qt/qt_test_app.h"
#include "platform_qt/test_smtp_server.h"
#include "qt/qt_dialog_runner.h"
#include "qt/smtp/qt_smtp_socket.h"
#include "velmar/exchange/mail/mail_send_request.h"
#include "velmar/window/mail/form4.h"

namespace velmar {
namespace {

using Form4HostTest = testing::TempHome;

TEST_F(Form4HostTest, TheDialogSendsThreeQueueFilesAndEndsWithOk) {
  TestApp();
  // The server keeps its files under root_/server; a port of 0 means it did not start.
  testing::TestSmtpServer server((root_ / "server").string(), {});
  ASSERT_NE(server.Port(), 0);
  // The folder name has a space and an ampersand, so the dialog's folder line can be checked for
  // showing "&" literally.
  const std::string folder = Files() + "mailfolder1 & co";
  std::filesystem::create_directory(folder);
  // Writes three queue files, 000001.mai.txt to 000003.mai.txt, each with a recipient line and a
  // body line ending in CRLF.
  for (const char* n : {"1", "2", "3"}) {
    Write("mailfolder1 & co/00000" + std::string(n) + ".mai.txt",
          std::string("s") + n + "@uni.test,,,\r\nYour marks.\r\n");
  }
  MailSendRequest request;
  request.server = "127.0.0.1";
  request.auth = "No";
  request.mailFolder = folder;
  request.from = "kq@uni.test";
  request.subject = "Marks";
  request.contentType = "text";

  SmtpSettings settings;
  settings.port = server.Port();
  settings.socket.replyTimeoutSeconds = 30;
  // A fixed clock keeps what the form writes independent of when the test runs.
  FixedClock clock{2026, 12, 7, 14, 5, 9};
  // The runner builds a Form4 only for kMailSenderForm, and any other number gives null.
  QtDialogRunner runner(
      [&](int n) -> std::unique_ptr<Form> {
        if (n != kMailSenderForm)
          return nullptr;
        return std::make_unique<Form4>(
            Form4Services{clock, QtSmtpSockets(), settings, "Velmar System - demo.vlm"});
      },
      [] { return nullptr; });

  std::string report;
  std::string folderLine;
  std::string title;
  int progressMax = -1;
  bool clicked = false;
  QElapsedTimer waited;
  waited.start();
  // The dialog runs inside ShowForm, so it is read and closed from this timer, which ticks every
  // 20 ms while ShowForm waits.
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || clicked)
      return;
    QPushButton* button = modal->findChild<QPushButton*>();
    // Waits for the first button found to read OK, which marks the end of the run. After 90 s, the
    // button is clicked whatever it reads, so the test fails on its checks instead of hanging.
    if (!button || (button->text() != "OK" && waited.elapsed() < 90000))
      return;
    title = modal->windowTitle().toStdString();
    for (QLabel* label : modal->findChildren<QLabel*>()) {
      const std::string text = label->text().toStdString();
      if (text.find("Mail files sent") != std::string::npos)
        report = text;
      if (text.rfind("Mail copies folder", 0) == 0)
        folderLine = text;
    }
    if (auto* bar = modal->findChild<QProgressBar*>())
      progressMax = bar->maximum();
    modal->grab().save(QString(VELMAR_BINARY_DIR) + "/tests/form4_dialog.png");
    // Set before the click, so any tick that comes before the dialog has gone does nothing.
    clicked = true;
    button->click();
  });
  poll.start();
  // The request travels to the form in the tag.
  std::string tag = EncodeMailSendRequest(request);
  runner.ShowForm(kMailSenderForm, tag);
  poll.stop();

  ASSERT_TRUE(clicked);
  EXPECT_EQ(title, "Velmar System - demo.vlm");
  EXPECT_EQ(report,
            "Finished..\nMail files sent: 3\nMail files remaining: 0\nMail send errors: 0\n");
  EXPECT_EQ(folderLine, "Mail copies folder: " + folder);  // each "&" shown once
  // Three files give a progress maximum of 2.
  EXPECT_EQ(progressMax, 2);
  EXPECT_EQ(server.Messages().size(), 3u);
  for (const char* n : {"1", "2", "3"})
    EXPECT_TRUE(std::filesystem::exists(folder + "/00000" + n + ".sent.txt")) << n;
}

TEST_F(Form4HostTest, CancelInTheDialogEndsARunHeldByATricklingServer) {
  TestApp();
  // Stopped if Cancel fails, so that the run ends and the test with it.
  auto server = std::make_unique<testing::TestSmtpServer>((root_ / "server").string(),
                                                          QStringList{"--hostile", "trickle"});
  ASSERT_NE(server->Port(), 0);
  const std::string folder = Files() + "mailfolder1";
  std::filesystem::create_directory(folder);
  Write("mailfolder1/000001.mai.txt", "s1@uni.test,,,\r\nYour marks.\r\n");
  MailSendRequest request;
  request.server = "127.0.0.1";
  request.auth = "No";
  request.mailFolder = folder;
  request.from = "kq@uni.test";
  request.subject = "Marks";
  request.contentType = "text";

  SmtpSettings settings;
  settings.port = server->Port();
  settings.socket.replyTimeoutSeconds = 3600;  // only Cancel can end the run in time
  FixedClock clock{2026, 12, 7, 14, 5, 9};
  QtDialogRunner runner(
      [&](int) -> std::unique_ptr<Form> {
        return std::make_unique<Form4>(Form4Services{clock, QtSmtpSockets(), settings, "Velmar"});
      },
      [] { return nullptr; });

  // Cancel once the server has trickled three pieces of its greeting; OK when the run has ended.
  std::string report;
  bool cancelled = false;
  bool closed = false;
  bool stopped = false;
  QElapsedTimer waited;
  waited.start();
  QTimer poll;
  poll.setInterval(20);
  // On each tick there are three cases: press Cancel once, stop the server if the run is overdue,
  // or read the report and click OK.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    QPushButton* button = modal ? modal->findChild<QPushButton*>() : nullptr;
    if (!button || closed)
      return;
    // Cancel is pressed once, only after the server log holds "sent 1 3".
    if (button->text() == "Cancel" && !cancelled && server &&
        server->Log().find("sent 1 3\n") != std::string::npos) {
      cancelled = true;
      button->click();
    } else if (button->text() != "OK" && waited.elapsed() > 90000 && server) {
      stopped = true;
      server.reset();
    } else if (button->text() == "OK") {
      for (QLabel* label : modal->findChildren<QLabel*>()) {
        if (label->text().contains("Mail files sent"))
          report = label->text().toStdString();
      }
      closed = true;
      button->click();
    }
  });
  poll.start();
  std::string tag = EncodeMailSendRequest(request);
  runner.ShowForm(kMailSenderForm, tag);
  poll.stop();

  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(stopped);
  EXPECT_EQ(
      report,
      "Send Terminated..\nMail files sent: 0\nMail files remaining: 1\nMail send errors: 0\n");
  // The single queue file stays in place, unsent.
  EXPECT_TRUE(std::filesystem::exists(folder + "/000001.mai.txt"));
}

}  // namespace
}  // namespace velmar
