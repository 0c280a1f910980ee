/*
 * Starts a program with posix_spawn, its standard input a pipe and its output and error /dev/null.
 * The parent then writes the whole input text into the pipe, closes it, and hands back a
 * PosixChild that polls, kills and reaps the process by pid. The parent closes its read end right
 * after spawning, so the child holds the only reader, and once the child ends further writes fail
 * with EPIPE.
 */
#include "platform/child_process.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace velmar {

namespace {

class PosixChild : public ChildProcess {
 public:
  explicit PosixChild(pid_t pid) : pid_(pid) {}
  ~PosixChild() override {
    if (!done_) {
      Kill();
    }
  }
  long Pid() const override { return pid_; }
  bool Finished() override {
    if (done_) {
      return true;
    }
    int status = 0;
    const pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      done_ = true;
      // A child ended by a signal records -1, the same as one never seen exiting.
      exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    } else if (r < 0 && errno != EINTR) {
      // Any waitpid error other than EINTR, such as ECHILD for a child already reaped, counts as
      // ended, with the status left at -1.
      done_ = true;
    }
    return done_;
  }
  int ExitStatus() const override { return exitStatus_; }
  void Kill() override {
    if (done_) {
      return;
    }
    ::kill(pid_, SIGKILL);
    int status = 0;
    // Waits without WNOHANG, so the killed child is reaped before done_ is set.
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    done_ = true;
    exitStatus_ = -1;
  }

 private:
  pid_t pid_;
  bool done_ = false;
  int exitStatus_ = -1;
};

// Writes the whole text to the pipe with SIGPIPE held back, so a child that ends without
// reading costs nothing but the text.
void WriteInput(int fd, const std::string& input) {
  sigset_t pipeSignal;
  sigset_t old;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &old);
  size_t done = 0;
  bool broken = false;
  while (done < input.size()) {
    const ssize_t n = ::write(fd, input.data() + done, input.size() - done);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      broken = errno == EPIPE;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (broken) {
    const timespec none{0, 0};
    // A write that fails with EPIPE leaves a SIGPIPE pending while the signal is blocked; this
    // takes it with a zero timeout, so restoring the mask does not deliver it.
    sigtimedwait(&pipeSignal, nullptr, &none);
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

}  // namespace

std::unique_ptr<ChildProcess> PosixProcessStarter::Start(const std::string& program,
                                                         const std::vector<std::string>& arguments,
                                                         const std::string& input) {
  int pipeFds[2];
  // O_CLOEXEC keeps both ends out of the child; the dup2 action gives the child its own copy of
  // the read end as descriptor 0.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    return nullptr;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args{program};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : args) {
    argv.push_back(a.data());
  }
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[0]);
  if (failed != 0) {
    ::close(pipeFds[1]);
    return nullptr;
  }
  auto child = std::make_unique<PosixChild>(pid);
  WriteInput(pipeFds[1], input);
  ::close(pipeFds[1]);
  return child;
}

}  // namespace velmar
