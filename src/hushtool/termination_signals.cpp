#include "hushtool/termination_signals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace hushtool {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<const char*> removed_on_signal{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free);

sigset_t TerminationSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kSignals) {
    sigaddset(&set, signal);
  }
  return set;
}

// Only async-signal-safe calls: the path was prepared beforehand.
extern "C" void OnTerminationSignal(int signal) {
  if (const char* path = removed_on_signal.load()) {
    unlink(path);
  }
  // Ends the process by the same signal, as without the handler: held while the handler
  // runs, it is taken at the handler's return with the default action.
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  sigaction(signal, &plain, nullptr);
  raise(signal);
}

void InstallHandlers() {
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  action.sa_mask = TerminationSet();
  for (const int signal : kSignals) {
    struct sigaction old {};
    if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) {
      sigaction(signal, &action, nullptr);
    }
  }
}

}  // namespace

TerminationSignalsHeld::TerminationSignalsHeld() {
  const sigset_t set = TerminationSet();
  sigprocmask(SIG_BLOCK, &set, &before_);
}

TerminationSignalsHeld::~TerminationSignalsHeld() {
  sigprocmask(SIG_SETMASK, &before_, nullptr);
}

void RemoveOnTerminationSignal(const char* path) {
  static const bool installed = (InstallHandlers(), true);
  (void)installed;
  removed_on_signal.store(path);
}

}  // namespace hushtool
