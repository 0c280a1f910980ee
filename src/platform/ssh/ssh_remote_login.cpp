#include "platform/ssh/ssh_remote_login.h"

#include <fcntl.h>
#include <libssh/libssh.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace velmar {

namespace {

using Clock = std::chrono::steady_clock;

// Rounds of keyboard-interactive prompts answered before giving up.
constexpr int kMaxInteractiveRounds = 4;

struct AttemptSettings {
  std::string host;
  int port = 22;
  std::string login;
  std::string password;
  std::string pinnedHostKey;
  Clock::time_point deadline;
};

void Wipe(std::string& secret) {
  std::fill(secret.begin(), secret.end(), '\0');
  secret.clear();
}

}  // namespace

// What the window thread and the worker share for one Connect.
struct SshRemoteLogin::Attempt {
  std::atomic<int> state{kConnecting};
  std::mutex mutex;
  std::condition_variable changed;
  // Guarded by `mutex`.
  bool stop = false;      // Disconnect, the time-out or the component's end
  bool settled = false;   // logged in or given up: the time-out no longer applies
  bool finished = false;  // the worker has released everything
  int fd = -1;            // the socket while it is open

  // Ends the attempt: a blocked read or write on the socket returns at once.
  void Stop() {
    std::lock_guard lock(mutex);
    stop = true;
    if (fd >= 0) {
      ::shutdown(fd, SHUT_RDWR);
    }
    changed.notify_all();
  }

  bool Stopped() {
    std::lock_guard lock(mutex);
    return stop;
  }

  // Registers the socket; false (and the socket closed) when already stopped.
  bool Adopt(int socketFd) {
    std::lock_guard lock(mutex);
    if (stop) {
      ::close(socketFd);
      return false;
    }
    fd = socketFd;
    return true;
  }

  // Forgets the socket before whoever owns it closes it, so that Stop never
  // touches a descriptor number that may have been reused.
  void Release() {
    std::lock_guard lock(mutex);
    fd = -1;
  }
};

struct SshRemoteLogin::Worker {
  std::shared_ptr<Attempt> attempt;
  std::thread run;
  std::thread watchdog;
};

namespace {

int MillisecondsLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::max<long long>(0, left.count()));
}

// Waits for a non-blocking connect, in short slices so that a stop is seen.
bool AwaitConnect(int fd, SshRemoteLogin::Attempt& attempt, Clock::time_point deadline) {
  for (;;) {
    if (attempt.Stopped()) {
      return false;
    }
    int left = MillisecondsLeft(deadline);
    if (left == 0) {
      return false;
    }
    pollfd p{fd, POLLOUT, 0};
    int rc = ::poll(&p, 1, std::min(left, 50));
    if (rc < 0 && errno != EINTR) {
      return false;
    }
    if (rc > 0) {
      int error = 0;
      socklen_t len = sizeof error;
      if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0 || error != 0) {
        return false;
      }
      return true;
    }
  }
}

// Opens a TCP connection to the first address that answers; -1 when none.
// The socket is registered with the attempt and is blocking on return.
int OpenSocket(const AttemptSettings& s, SshRemoteLogin::Attempt& attempt) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  std::string service = std::to_string(s.port);
  if (::getaddrinfo(s.host.c_str(), service.c_str(), &hints, &found) != 0) {
    return -1;
  }
  int result = -1;
  for (addrinfo* a = found; a != nullptr && result < 0; a = a->ai_next) {
    int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
    if (fd < 0) {
      continue;
    }
    if (!attempt.Adopt(fd)) {
      break;
    }
    bool ok = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0 ||
              (errno == EINPROGRESS && AwaitConnect(fd, attempt, s.deadline));
    if (ok) {
      int flags = ::fcntl(fd, F_GETFL);
      ok = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    }
    if (ok) {
      result = fd;
    } else {
      attempt.Release();
      ::close(fd);
    }
  }
  ::freeaddrinfo(found);
  return result;
}

bool ServerKeyMatches(ssh_session session, const std::string& pinned) {
  ssh_key key = nullptr;
  if (ssh_get_server_publickey(session, &key) != SSH_OK) {
    return false;
  }
  unsigned char* hash = nullptr;
  size_t hashLen = 0;
  int rc = ssh_get_publickey_hash(key, SSH_PUBLICKEY_HASH_SHA256, &hash, &hashLen);
  ssh_key_free(key);
  if (rc != 0) {
    return false;
  }
  char* text = ssh_get_fingerprint_hash(SSH_PUBLICKEY_HASH_SHA256, hash, hashLen);
  ssh_clean_pubkey_hash(&hash);
  if (text == nullptr) {
    return false;
  }
  bool match = HostKeyMatchesPin(text, pinned);
  ssh_string_free_char(text);
  return match;
}

int InteractiveLogin(ssh_session session, const AttemptSettings& s) {
  int rc = ssh_userauth_kbdint(session, nullptr, nullptr);
  for (int round = 0; rc == SSH_AUTH_INFO && round < kMaxInteractiveRounds; ++round) {
    int prompts = ssh_userauth_kbdint_getnprompts(session);
    for (int i = 0; i < prompts; ++i) {
      char echo = 0;
      ssh_userauth_kbdint_getprompt(session, static_cast<unsigned>(i), &echo);
      // A hidden prompt asks for the password; a shown one for the name.
      const std::string& answer = echo ? s.login : s.password;
      if (ssh_userauth_kbdint_setanswer(session, static_cast<unsigned>(i), answer.c_str()) < 0) {
        return SSH_AUTH_ERROR;
      }
    }
    rc = ssh_userauth_kbdint(session, nullptr, nullptr);
  }
  return rc;
}

// Key exchange, host key check, then the credentials. True when logged in.
bool LogIn(ssh_session session, int fd, int& sessionFd, const AttemptSettings& s,
           SshRemoteLogin::Attempt& attempt) {
  long timeout = std::max(1, (MillisecondsLeft(s.deadline) + 999) / 1000);
  int verbosity = SSH_LOG_NOLOG;
  int processConfig = 0;
  // libssh gets its own descriptor of the socket; ours stays open until the
  // session is gone, for Stop to shut down.
  socket_t socketFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (socketFd < 0) {
    return false;
  }
  sessionFd = socketFd;
  if (ssh_options_set(session, SSH_OPTIONS_HOST, s.host.c_str()) != 0 ||
      ssh_options_set(session, SSH_OPTIONS_USER, s.login.c_str()) != 0 ||
      ssh_options_set(session, SSH_OPTIONS_TIMEOUT, &timeout) != 0 ||
      ssh_options_set(session, SSH_OPTIONS_LOG_VERBOSITY, &verbosity) != 0 ||
      ssh_options_set(session, SSH_OPTIONS_PROCESS_CONFIG, &processConfig) != 0 ||
      ssh_options_set(session, SSH_OPTIONS_KNOWNHOSTS, "/dev/null") != 0 ||
      ssh_options_set(session, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, "/dev/null") != 0 ||
      ssh_options_set(session, SSH_OPTIONS_FD, &socketFd) != 0) {
    return false;
  }
  if (attempt.Stopped() || ssh_connect(session) != SSH_OK) {
    return false;
  }
  // Nothing about the user goes out before the server has proved its key.
  if (!ServerKeyMatches(session, s.pinnedHostKey)) {
    return false;
  }
  attempt.state = SshRemoteLogin::kAuthenticating;
  if (attempt.Stopped()) {
    return false;
  }
  // A server that lets anyone in proves nothing about the password.
  int rc = ssh_userauth_none(session, nullptr);
  if (rc != SSH_AUTH_DENIED && rc != SSH_AUTH_PARTIAL) {
    return false;
  }
  int methods = ssh_userauth_list(session, nullptr);
  if (attempt.Stopped()) {
    return false;
  }
  if (methods & SSH_AUTH_METHOD_PASSWORD) {
    rc = ssh_userauth_password(session, nullptr, s.password.c_str());
  } else if (methods & SSH_AUTH_METHOD_INTERACTIVE) {
    rc = InteractiveLogin(session, s);
  } else {
    return false;
  }
  return rc == SSH_AUTH_SUCCESS;
}

// libssh closes a descriptor it was given only on some paths (after a socket
// error, not after a clean disconnect). While `ours` is open, a descriptor
// number that still names the same socket cannot have been reused.
void CloseIfStillOurs(int sessionFd, int ours) {
  struct stat a {};
  struct stat b {};
  if (::fstat(ours, &a) == 0 && ::fstat(sessionFd, &b) == 0 && a.st_dev == b.st_dev &&
      a.st_ino == b.st_ino) {
    ::close(sessionFd);
  }
}

void RunAttempt(std::shared_ptr<SshRemoteLogin::Attempt> attempt, AttemptSettings s) {
  SshRemoteLogin::Attempt& a = *attempt;
  bool loggedIn = false;
  ssh_session session = nullptr;
  int fd = -1;
  int sessionFd = -1;
  if (!s.host.empty() && !s.login.empty() && s.port > 0 && s.port < 65536) {
    fd = OpenSocket(s, a);
    if (fd >= 0) {
      session = ssh_new();
      if (session != nullptr) {
        loggedIn = LogIn(session, fd, sessionFd, s, a);
      }
    }
  }
  Wipe(s.password);
  {
    std::unique_lock lock(a.mutex);
    if (loggedIn && !a.stop) {
      a.settled = true;
      a.state = SshRemoteLogin::kConnected;
      a.changed.notify_all();
      a.changed.wait(lock, [&] { return a.stop; });
    }
    a.settled = true;
    a.changed.notify_all();
  }
  if (session != nullptr) {
    ssh_disconnect(session);
    ssh_free(session);
  }
  if (sessionFd >= 0) {
    CloseIfStillOurs(sessionFd, fd);
  }
  if (fd >= 0) {
    a.Release();
    ::close(fd);
  }
  std::lock_guard lock(a.mutex);
  a.state = SshRemoteLogin::kNotConnected;
  a.finished = true;
}

// Ends an attempt that is still under way when its time is up.
void WatchAttempt(std::shared_ptr<SshRemoteLogin::Attempt> attempt, Clock::time_point deadline) {
  SshRemoteLogin::Attempt& a = *attempt;
  std::unique_lock lock(a.mutex);
  if (!a.changed.wait_until(lock, deadline, [&] { return a.stop || a.settled; })) {
    lock.unlock();
    a.Stop();
  }
}

}  // namespace

bool HostKeyMatchesPin(const std::string& fingerprint, const std::string& pinned) {
  static const std::string kPrefix = "SHA256:";
  if (fingerprint.size() <= kPrefix.size() || fingerprint.compare(0, kPrefix.size(), kPrefix)) {
    return false;
  }
  // The words of `pinned` that begin with the prefix, as ssh-keygen -l lines have them.
  size_t pos = 0;
  while ((pos = pinned.find(kPrefix, pos)) != std::string::npos) {
    size_t end = pinned.find_first_of(" \t\r\n,;", pos);
    std::string word = pinned.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    bool startsWord =
        pos == 0 || std::string(" \t\r\n,;").find(pinned[pos - 1]) != std::string::npos;
    if (startsWord && word == fingerprint) {
      return true;
    }
    pos += kPrefix.size();
  }
  return false;
}

SshRemoteLogin::SshRemoteLogin(std::string pinnedHostKey)
    : pinnedHostKey_(std::move(pinnedHostKey)) {}

SshRemoteLogin::~SshRemoteLogin() {
  Wipe(password_);
  for (auto& w : workers_) {
    w->attempt->Stop();
  }
  for (auto& w : workers_) {
    w->run.join();
    w->watchdog.join();
  }
}

void SshRemoteLogin::Connect() {
  Disconnect();
  ReapFinished();
  AttemptSettings s;
  s.host = host_;
  s.port = port_;
  s.login = login_;
  s.password = password_;
  s.pinnedHostKey = pinnedHostKey_;
  s.deadline = Clock::now() + std::chrono::seconds(std::max(1, timeoutSeconds_));
  auto worker = std::make_unique<Worker>();
  worker->attempt = std::make_shared<Attempt>();
  Clock::time_point deadline = s.deadline;
  worker->watchdog = std::thread(WatchAttempt, worker->attempt, deadline);
  worker->run = std::thread(RunAttempt, worker->attempt, std::move(s));
  current_ = worker->attempt;
  workers_.push_back(std::move(worker));
}

int SshRemoteLogin::State() const {
  return current_ ? current_->state.load() : kNotConnected;
}

void SshRemoteLogin::Disconnect() {
  if (current_) {
    current_->Stop();
    current_.reset();
  }
}

void SshRemoteLogin::ReapFinished() {
  std::erase_if(workers_, [](std::unique_ptr<Worker>& w) {
    {
      std::lock_guard lock(w->attempt->mutex);
      if (!w->attempt->finished) {
        return false;
      }
    }
    w->run.join();
    w->watchdog.join();
    return true;
  });
}

}  // namespace velmar
