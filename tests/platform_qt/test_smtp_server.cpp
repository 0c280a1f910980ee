/*
 * Runs the Python SMTP test server as a child process, learns its port from the READY line it
 * prints, and reads back the files it writes into the out folder. The constructor blocks until
 * that line arrives, the process exits or 60 seconds pass; on any failure the port stays 0 and a
 * gtest failure is added rather than an exception thrown. The destructor stops a server that is
 * still running with SIGTERM, then SIGKILL after three seconds. MakeTestCertificate runs openssl
 * to make a self-signed certificate for 127.0.0.1.
 */
#include "platform_qt/test_smtp_server.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velmar::testing {

TestSmtpServer::TestSmtpServer(const std::string& out, const QStringList& options) : out_(out) {
  std::filesystem::create_directories(out);
  QStringList args{QString(VELMAR_SOURCE_DIR) + "/tests/platform_qt/smtp_test_server.py", "--out",
                   QString::fromStdString(out)};
  args += options;
  // Standard error passes through to the test's output, while standard output is kept for reading
  // the READY line.
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start("/usr/bin/python3", args);
  if (!process_.waitForStarted(60000)) {
    ADD_FAILURE() << "the SMTP test server did not start";
    return;
  }
  // The server says READY with its port once it listens; a loaded machine may take a while.
  QByteArray line;
  QDeadlineTimer patience(60000);
  // Polls in 100 ms steps until a full line arrives, the deadline passes or the process exits.
  while (!line.contains('\n') && !patience.hasExpired() &&
         process_.state() != QProcess::NotRunning) {
    process_.waitForReadyRead(100);
    line += process_.readAllStandardOutput();
  }
  // One last read picks up output that arrived during the final step or just before the process
  // exited.
  line += process_.readAllStandardOutput();
  if (line.startsWith("READY "))
    port_ = line.mid(6).trimmed().toInt();
  if (port_ == 0)
    ADD_FAILURE() << "the SMTP test server is not ready: " << line.toStdString();
}

TestSmtpServer::~TestSmtpServer() {
  if (process_.state() != QProcess::NotRunning) {
    ::kill(static_cast<pid_t>(process_.processId()), SIGTERM);
    if (!process_.waitForFinished(3000)) {
      ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
      process_.waitForFinished(3000);
    }
  }
}

std::vector<QJsonObject> TestSmtpServer::Messages() const {
  std::vector<QJsonObject> messages;
  // Reads message_1.json, message_2.json and so on, stopping at the first number with no file, so
  // any file after a gap is not returned.
  for (int n = 1;; ++n) {
    QFile file(QString::fromStdString(out_ + "/message_" + std::to_string(n) + ".json"));
    if (!file.open(QIODevice::ReadOnly))
      break;
    // A file that is not a JSON object contributes an empty object.
    messages.push_back(QJsonDocument::fromJson(file.readAll()).object());
  }
  return messages;
}

std::string TestSmtpServer::Log() const {
  std::ifstream in(out_ + "/log.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool MakeTestCertificate(const std::string& folder) {
  QProcess openssl;
  openssl.setProcessChannelMode(QProcess::MergedChannels);
  openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt",
                            "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-subj",
                            "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                            QString::fromStdString(folder + "/key.pem"), "-out",
                            QString::fromStdString(folder + "/cert.pem")});
  // A timeout or a nonzero exit reports openssl's merged output as the failure.
  if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
    ADD_FAILURE() << openssl.readAll().toStdString();
    return false;
  }
  return true;
}

}  // namespace velmar::testing
