// The mail sender's speed: 2500 queue files, each with a 20 KB attachment, sent through the
// real dialog (offscreen) to a local SMTP server (aiosmtpd, tests/platform_qt/smtp_test_server.py).
// The run must end within 30 seconds, and the event loop must keep serving the window: the
// longest pause between two ticks of a 50 ms timer is reported.
//
//   cmake -B build -DVELMAR_BENCHMARKS=ON && cmake --build build --target smtp_benchmark
//   build/tests/smtp_benchmark

#include <signal.h>
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/clock.h"
#include "qt/qt_dialog_runner.h"
#include "qt/smtp/qt_smtp_socket.h"
#include "velmar/exchange/mail/base64_file.h"
#include "velmar/exchange/mail/mail_send_request.h"
#include "velmar/window/mail/form4.h"

namespace {

// The exit code requires the server to have stored exactly this many messages.
constexpr int kMessages = 2500;
// 20 * 1024 = 20,480 bytes.
constexpr int kAttachmentBytes = 20 * 1024;
// Compared with the time taken when the OK button is clicked, not with the whole run.
constexpr double kLimitSeconds = 30;

// Binary mode keeps the \r\n line ends exactly as given; the temporary stream closes at the end of
// the statement.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velmar;
  // A platform the caller chose is kept; it must be set before QApplication is built.
  if (!std::getenv("QT_QPA_PLATFORM"))
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);

  // mkdtemp edits the array in place; exit code 2 marks a setup failure, apart from a missed
  // target (1).
  char pattern[] = "/tmp/velmar_smtp_bench_XXXXXX";
  if (!::mkdtemp(pattern))
    return 2;
  const std::string root = pattern;
  const std::string folder = root + "/mailfolder1";
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(root + "/server");
  for (int i = 1; i <= kMessages; ++i) {
    char name[32];
    // Zero-padded to nine digits, so i = 42 gives "000000042.mai.txt" and every name has the same
    // length.
    std::snprintf(name, sizeof name, "%09d.mai.txt", i);
    WriteFile(
        folder + "/" + name,
        "s" + std::to_string(i) + "@uni.test,,,\r\nDear student,\r\nyour marks are attached.\r\n");
  }
  std::string attachment;
  // Every byte stays below 251; i = 10 gives 310 % 251 = 59.
  for (int i = 0; i < kAttachmentBytes; ++i)
    attachment += static_cast<char>(i * 31 % 251);
  WriteFile(root + "/marks.pdf", attachment);
  Encode64(root + "/marks.pdf");

  QProcess server;
  // The server's error output goes straight to this process's, so its failures stay visible.
  server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  server.start("/usr/bin/python3",
               {QString(VELMAR_SOURCE_DIR) + "/tests/platform_qt/smtp_test_server.py", "--out",
                QString::fromStdString(root + "/server")});
  QByteArray line;
  // Reads until a full line arrives, for at most 100 waits of 100 ms, about 10 seconds.
  for (int i = 0; i < 100 && !line.contains('\n'); ++i) {
    server.waitForReadyRead(100);
    line += server.readAllStandardOutput();
  }
  // Expects "READY <port>": "READY 2525\n" gives 2525, and any other text, or a port that is not a
  // number, gives 0.
  const int port = line.startsWith("READY ") ? line.mid(6).trimmed().toInt() : 0;
  if (port == 0) {
    std::fprintf(stderr, "the SMTP server did not start\n");
    return 2;
  }

  MailSendRequest request;
  request.server = "127.0.0.1";
  request.auth = "No";
  request.mailFolder = folder;
  request.from = "Kim Quill <kq@uni.test>";
  request.subject = "Marks";
  request.contentType = "text";
  request.attachments[0] = root + "/marks.pdf";
  SmtpSettings settings;
  settings.port = port;
  SystemClock clock;
  // The first factory builds the mail sender Form4 with the real SMTP sockets and the test port;
  // the second returns nullptr.
  QtDialogRunner runner(
      [&](int) -> std::unique_ptr<Form> {
        return std::make_unique<Form4>(Form4Services{clock, QtSmtpSockets(), settings, "Velmar"});
      },
      [] { return nullptr; });

  QElapsedTimer run;
  QElapsedTimer sinceTick;
  qint64 longestPause = 0;
  double seconds = 0;
  QTimer tick;
  tick.setInterval(50);
  // Ticks fire only while ShowForm keeps processing events, so the largest gap between two ticks
  // is the longest time sending held the event loop.
  QObject::connect(&tick, &QTimer::timeout, [&] {
    longestPause = std::max(longestPause, sinceTick.restart());
    QWidget* modal = QApplication::activeModalWidget();
    QPushButton* button = modal ? modal->findChild<QPushButton*>() : nullptr;
    // The run closes itself: when the active modal widget's found push button reads OK, the time
    // is taken and the button is clicked, which lets ShowForm return.
    if (button && button->text() == "OK") {
      seconds = run.elapsed() / 1000.0;
      button->click();
    }
  });
  run.start();
  sinceTick.start();
  tick.start();
  std::string tag = EncodeMailSendRequest(request);
  // Blocks until the dialog is closed.
  runner.ShowForm(kMailSenderForm, tag);
  tick.stop();

  ::kill(static_cast<pid_t>(server.processId()), SIGTERM);
  // Waits up to 3 seconds for the server to exit after SIGTERM.
  server.waitForFinished(3000);
  int accepted = 0;
  // Each message the server accepted is counted as one .json file in its output folder.
  for (const auto& entry : std::filesystem::directory_iterator(root + "/server")) {
    if (entry.path().extension() == ".json")
      ++accepted;
  }
  // The rate divides by at least 0.001, since seconds stays 0 if OK was never seen.
  std::printf(
      "%d of %d messages with a %d-byte attachment in %.2f s (%.0f a second); longest "
      "pause of the event loop %lld ms\n",
      accepted, kMessages, kAttachmentBytes, seconds, accepted / std::max(seconds, 0.001),
      static_cast<long long>(longestPause));
  std::filesystem::remove_all(root);
  return accepted == kMessages && seconds <= kLimitSeconds ? 0 : 1;
}
