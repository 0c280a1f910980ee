#pragma once

namespace velmar {

// Sets a re-entry or mute flag for its lifetime and clears it on every way out, an exception
// included, so that no failure can leave the window refusing or ignoring events.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace velmar
