#pragma once

// While a HoldAtFsync lives, every program this process starts stops at its first fsync
// (hold_at_fsync.cpp, preloaded) and creates `mark` there. Needs HOLD_AT_FSYNC_LIBRARY.

#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "support/wait_until.h"

namespace velmar::testing {

class HoldAtFsync {
 public:
  explicit HoldAtFsync(std::string mark) : mark_(std::move(mark)) {
    Set("LD_PRELOAD", HOLD_AT_FSYNC_LIBRARY, preload_);
    Set("HOLD_AT_FSYNC_MARK", mark_, markBefore_);
    // A sanitized program wants its runtime first among the libraries; the preload comes first.
    const char* asan = ::getenv("ASAN_OPTIONS");
    Set("ASAN_OPTIONS",
        std::string(asan ? asan : "") + (asan ? ":" : "") + "verify_asan_link_order=0", asan_);
  }
  ~HoldAtFsync() {
    Restore("LD_PRELOAD", preload_);
    Restore("HOLD_AT_FSYNC_MARK", markBefore_);
    Restore("ASAN_OPTIONS", asan_);
    ::unlink(mark_.c_str());
  }
  HoldAtFsync(const HoldAtFsync&) = delete;
  HoldAtFsync& operator=(const HoldAtFsync&) = delete;

  // Waits until a program has come to its fsync.
  bool WaitReached() const {
    return WaitUntil([this] { return ::access(mark_.c_str(), F_OK) == 0; });
  }
  // Lets the next program be waited for.
  void Reset() const { ::unlink(mark_.c_str()); }

 private:
  static void Set(const char* name, const std::string& value, std::optional<std::string>& old) {
    if (const char* before = ::getenv(name)) {
      old = before;
    }
    ::setenv(name, value.c_str(), 1);
  }
  static void Restore(const char* name, const std::optional<std::string>& old) {
    if (old) {
      ::setenv(name, old->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }

  std::string mark_;
  std::optional<std::string> preload_;
  std::optional<std::string> markBefore_;
  std::optional<std::string> asan_;
};

}  // namespace velmar::testing
