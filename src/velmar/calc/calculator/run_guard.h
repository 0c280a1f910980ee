#pragma once

namespace velmar {

// Marks a command as running for its lifetime. A command that finds another
// one running is refused (Acquired() is false) and must return at once.
class RunGuard {
 public:
  explicit RunGuard(bool& running) : running_(running), acquired_(!running) {
    if (acquired_) {
      running_ = true;
    }
  }
  ~RunGuard() {
    if (acquired_) {
      running_ = false;
    }
  }
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;
  bool Acquired() const { return acquired_; }

 private:
  bool& running_;
  bool acquired_;
};

}  // namespace velmar
