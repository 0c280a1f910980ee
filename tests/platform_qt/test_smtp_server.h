#pragma once

// Starts tests/platform_qt/smtp_test_server.py (aiosmtpd) with /usr/bin/python3 on 127.0.0.1
// and stops it by its process id. The messages it took are read back from its folder.

#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <string>
#include <vector>

namespace velmar::testing {

class TestSmtpServer {
 public:
  // out: a folder for the server's files. Fails the test (port 0) when it does not start.
  TestSmtpServer(const std::string& out, const QStringList& options);
  ~TestSmtpServer();
  TestSmtpServer(const TestSmtpServer&) = delete;
  TestSmtpServer& operator=(const TestSmtpServer&) = delete;

  int Port() const { return port_; }
  // The saved messages in the order accepted.
  std::vector<QJsonObject> Messages() const;
  std::string Log() const;

 private:
  std::string out_;
  QProcess process_;
  int port_ = 0;
};

// A certificate and key for 127.0.0.1 made with openssl, into folder: cert.pem, key.pem.
bool MakeTestCertificate(const std::string& folder);

}  // namespace velmar::testing
