/*
 * Runs a libssh SSH server inside the test process, on a loopback port the kernel picks, with a
 * new ED25519 host key for each instance. One background thread accepts one connection at a time
 * and answers authentication through libssh's message calls. It accepts only the configured user
 * and password, by the methods the options offer. It counts connections, authentication requests
 * and logins and records each password received. passwords_ and sessionFd_ are shared with the
 * test thread under mutex_, and the destructor stops the thread by setting stop_ and shutting down
 * the open session's socket. UnrelatedFingerprint, ClosedPort and SilentServer supply a key, a
 * port and a listener that no client can log in with.
 */
#include "ssh/test_ssh_server.h"

#include <arpa/inet.h>
#include <libssh/libssh.h>
#include <libssh/server.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

// The message-based server calls are marked deprecated in favour of
// callbacks; they are the short way to see every request in a test.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace velmar::testing {

namespace {

// Hashes the public key with SHA-256 and turns the hash into its printed "SHA256:" text; both
// libssh buffers are freed once the text is copied.
std::string FingerprintOf(ssh_key key) {
  unsigned char* hash = nullptr;
  size_t len = 0;
  if (ssh_get_publickey_hash(key, SSH_PUBLICKEY_HASH_SHA256, &hash, &len) != 0) {
    throw std::runtime_error("host key hash");
  }
  char* text = ssh_get_fingerprint_hash(SSH_PUBLICKEY_HASH_SHA256, hash, len);
  ssh_clean_pubkey_hash(&hash);
  std::string result = text;
  ssh_string_free_char(text);
  return result;
}

// Reads back the port chosen when the socket was bound to port 0, converting it from network to
// host order.
int BoundPort(int fd) {
  sockaddr_in addr{};
  socklen_t len = sizeof addr;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    throw std::runtime_error("getsockname");
  }
  return ntohs(addr.sin_port);
}

// Port 0 in the zeroed address lets the kernel choose a free port; only the loopback address is
// bound.
int ListeningSocket(int backlog) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      listen(fd, backlog) != 0) {
    throw std::runtime_error("listen");
  }
  return fd;
}

}  // namespace

TestSshServer::TestSshServer(Options options) : options_(std::move(options)) {
  ssh_key key = nullptr;
  if (ssh_pki_generate(SSH_KEYTYPE_ED25519, 0, &key) != SSH_OK) {
    throw std::runtime_error("host key");
  }
  key_ = key;
  fingerprint_ = FingerprintOf(key);
  ssh_bind bind = ssh_bind_new();
  bind_ = bind;
  unsigned int port = 0;
  int verbosity = SSH_LOG_NOLOG;
  ssh_bind_options_set(bind, SSH_BIND_OPTIONS_BINDADDR, "127.0.0.1");
  // Port 0 again; the real port is read back below with BoundPort.
  ssh_bind_options_set(bind, SSH_BIND_OPTIONS_BINDPORT, &port);
  ssh_bind_options_set(bind, SSH_BIND_OPTIONS_LOG_VERBOSITY, &verbosity);
  if (ssh_bind_options_set(bind, SSH_BIND_OPTIONS_IMPORT_KEY, key) != SSH_OK ||
      ssh_bind_listen(bind) != SSH_OK) {
    throw std::runtime_error(ssh_get_error(bind));
  }
  port_ = BoundPort(ssh_bind_get_fd(bind));
  // Started last, once the bind is listening and every field is set, because Serve reads them at
  // once.
  thread_ = std::thread([this] { Serve(); });
}

TestSshServer::~TestSshServer() {
  // Set first so that both loops in the serving thread stop at their next check.
  stop_ = true;
  {
    std::lock_guard lock(mutex_);
    if (sessionFd_ >= 0) {
      // Breaks a session blocked in ssh_message_get; without it, join would wait for the client to
      // leave.
      shutdown(sessionFd_, SHUT_RDWR);
    }
  }
  // Joined before the bind is freed, since Serve still uses the bind.
  thread_.join();
  // The bind owns the imported key and frees it.
  ssh_bind_free(static_cast<ssh_bind>(bind_));
}

void TestSshServer::ExportPublicKey(const std::string& path) const {
  if (ssh_pki_export_pubkey_file(static_cast<ssh_key>(key_), path.c_str()) != SSH_OK) {
    throw std::runtime_error("export key");
  }
}

std::vector<std::string> TestSshServer::PasswordsSeen() const {
  // Copied under the lock because the serving thread appends to it.
  std::lock_guard lock(mutex_);
  return passwords_;
}

void TestSshServer::Serve() {
  ssh_bind bind = static_cast<ssh_bind>(bind_);
  while (!stop_) {
    pollfd p{ssh_bind_get_fd(bind), POLLIN, 0};
    // The 20 ms poll bounds how long a stop waits when no client connects.
    if (poll(&p, 1, 20) <= 0) {
      continue;
    }
    ssh_session session = ssh_new();
    if (ssh_bind_accept(bind, session) == SSH_OK) {
      ++connections_;
      // Sessions are served on this thread one after another, so a second client waits until the
      // first ends.
      HandleSession(session);
    }
    // Runs even when accept failed, so no session object is left behind.
    ssh_disconnect(session);
    ssh_free(session);
  }
}

void TestSshServer::HandleSession(void* opaque) {
  ssh_session session = static_cast<ssh_session>(opaque);
  {
    std::lock_guard lock(mutex_);
    // Published so that the destructor can shut the socket down while this session runs.
    sessionFd_ = ssh_get_fd(session);
  }
  int methods = (options_.offerPassword ? SSH_AUTH_METHOD_PASSWORD : 0) |
                (options_.offerInteractive ? SSH_AUTH_METHOD_INTERACTIVE : 0);
  ssh_set_auth_methods(session, methods);
  if (!stop_ && ssh_handle_key_exchange(session) == SSH_OK) {
    std::string interactiveUser;  // a response carries no user name
    while (!stop_) {
      ssh_message m = ssh_message_get(session);
      // A null message means the client left or the socket was shut down, and the session ends.
      if (m == nullptr) {
        break;
      }
      bool handled = false;
      if (ssh_message_type(m) == SSH_REQUEST_AUTH) {
        ++authRequests_;
        const char* user = ssh_message_auth_user(m);
        // A null user never matches.
        bool rightUser = user != nullptr && options_.user == user;
        std::string password;
        bool gotPassword = false;
        int subtype = ssh_message_subtype(m);
        if (subtype == SSH_AUTH_METHOD_PASSWORD && options_.offerPassword) {
          password = ssh_message_auth_password(m);
          gotPassword = true;
        } else if (subtype == SSH_AUTH_METHOD_INTERACTIVE && options_.offerInteractive) {
          // The first keyboard-interactive request gets one prompt with echo off, and the user is
          // kept because the answer will not carry it.
          if (!ssh_message_auth_kbdint_is_response(m)) {
            interactiveUser = user != nullptr ? user : "";
            const char* prompts[] = {"Password: "};
            char echo[] = {0};
            ssh_message_auth_interactive_request(m, "", "", 1, prompts, echo);
            handled = true;
          } else if (ssh_userauth_kbdint_getnanswers(session) == 1) {
            password = ssh_userauth_kbdint_getanswer(session, 0);
            gotPassword = true;
            rightUser = interactiveUser == options_.user;
          }
        }
        // Every password received is recorded, whatever the user or the outcome.
        if (gotPassword) {
          std::lock_guard lock(mutex_);
          passwords_.push_back(password);
        }
        if (gotPassword && rightUser && password == options_.password) {
          ++logins_;
          ssh_message_auth_reply_success(m, 0);
          handled = true;
        }
        // A refused request lists the methods still open, and the default reply below then sends
        // the failure.
        if (!handled) {
          ssh_message_auth_set_methods(m, methods);
        }
      }
      if (!handled) {
        // Any other message, and any refused request, gets libssh's default reply.
        ssh_message_reply_default(m);
      }
      ssh_message_free(m);
    }
  }
  std::lock_guard lock(mutex_);
  // Reset so that the destructor never shuts down a descriptor this session no longer holds.
  sessionFd_ = -1;
}

// A fresh key that no server here uses, so its fingerprint pins nothing that will answer.
std::string UnrelatedFingerprint() {
  ssh_key key = nullptr;
  if (ssh_pki_generate(SSH_KEYTYPE_ED25519, 0, &key) != SSH_OK) {
    throw std::runtime_error("key");
  }
  std::string result = FingerprintOf(key);
  ssh_key_free(key);
  return result;
}

int ClosedPort() {
  // Once the socket is closed nothing listens on the port, so connections to it are refused.
  int fd = ListeningSocket(1);
  int port = BoundPort(fd);
  close(fd);
  return port;
}

// Connections complete into the backlog of 8 even though nothing ever accepts them, so clients
// connect but never hear a word.
SilentServer::SilentServer() : fd_(ListeningSocket(8)), port_(BoundPort(fd_)) {}

SilentServer::~SilentServer() {
  close(fd_);
}

}  // namespace velmar::testing
