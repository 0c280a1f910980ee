#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmar::testing {

// A small SSH server on 127.0.0.1 (libssh's server API, a fresh ed25519 host
// key) that accepts one user and records what clients sent it.
class TestSshServer {
 public:
  struct Options {
    std::string user = "kquill";
    std::string password = "s3cret pass";
    bool offerPassword = true;
    bool offerInteractive = false;
  };

  TestSshServer() : TestSshServer(Options{}) {}
  explicit TestSshServer(Options options);
  ~TestSshServer();
  TestSshServer(const TestSshServer&) = delete;
  TestSshServer& operator=(const TestSshServer&) = delete;

  int Port() const { return port_; }
  // "SHA256:..." as ssh-keygen -l prints it.
  const std::string& Fingerprint() const { return fingerprint_; }
  // Writes the public host key in OpenSSH form to `path`.
  void ExportPublicKey(const std::string& path) const;

  int Connections() const { return connections_; }
  // Every authentication request, "none" included.
  int AuthRequests() const { return authRequests_; }
  int Logins() const { return logins_; }
  // Passwords received, by password or keyboard-interactive.
  std::vector<std::string> PasswordsSeen() const;

 private:
  void Serve();
  void HandleSession(void* session);

  Options options_;
  void* key_ = nullptr;   // ssh_key
  void* bind_ = nullptr;  // ssh_bind
  int port_ = 0;
  std::string fingerprint_;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::atomic<int> authRequests_{0};
  std::atomic<int> logins_{0};
  mutable std::mutex mutex_;
  std::vector<std::string> passwords_;
  int sessionFd_ = -1;  // guarded by mutex_
  std::thread thread_;
};

// The fingerprint of a fresh key that no server uses.
std::string UnrelatedFingerprint();

// A port on 127.0.0.1 where nothing listens.
int ClosedPort();

// Listens on 127.0.0.1 and never answers: a client's connect succeeds and
// then waits for the server's greeting forever.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace velmar::testing
