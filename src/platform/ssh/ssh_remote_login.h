#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/remote_login.h"

namespace velmar {

// The login check on libssh. Connect starts one attempt in a worker thread:
// TCP connect, key exchange, the server's host key compared with the pinned
// fingerprint, and only then the password (keyboard-interactive when the
// server offers no password method). The worker publishes its progress as
// State(): 1 connecting, 2 authenticating, 3 logged in, 0 not connected.
// The time-out bounds the whole attempt; a logged-in session stays open until
// Disconnect. All members are called from one thread (the window's).
class SshRemoteLogin : public RemoteLogin {
 public:
  static constexpr int kConnecting = 1;
  static constexpr int kAuthenticating = 2;

  // `pinnedHostKey`: the server's SHA-256 host key fingerprint as
  // `ssh-keygen -l` prints it; the "SHA256:..." word alone or whole output
  // lines (one per key). Without a fingerprint every attempt fails before
  // any password is sent.
  explicit SshRemoteLogin(std::string pinnedHostKey);
  ~SshRemoteLogin() override;
  SshRemoteLogin(const SshRemoteLogin&) = delete;
  SshRemoteLogin& operator=(const SshRemoteLogin&) = delete;

  void SetHost(const std::string& host) override { host_ = host; }
  void SetPort(int port) override { port_ = port; }
  void SetLogin(const std::string& login) override { login_ = login; }
  void SetPassword(const std::string& password) override { password_ = password; }
  void SetTimeout(int seconds) override { timeoutSeconds_ = seconds; }
  void Connect() override;
  int State() const override;
  void Disconnect() override;

  struct Attempt;

 private:
  struct Worker;
  void ReapFinished();

  std::string pinnedHostKey_;
  std::string host_;
  std::string login_;
  std::string password_;
  int port_ = 22;
  int timeoutSeconds_ = 10;
  std::shared_ptr<Attempt> current_;
  std::vector<std::unique_ptr<Worker>> workers_;
};

// True when `fingerprint` ("SHA256:" + unpadded base64) is one of the
// "SHA256:..." words of `pinned`. Exact, case-sensitive comparison.
bool HostKeyMatchesPin(const std::string& fingerprint, const std::string& pinned);

}  // namespace velmar
