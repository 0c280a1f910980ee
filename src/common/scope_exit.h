#pragma once

// Runs an action when the scope it guards ends, on every way out, an exception included: the
// one guard for putting back what a run changed (a flag, a button, the cursor, a file).
//
//   ScopeExit enable([&] { window.SetCalculateEnabled(true); });

#include <utility>

namespace velmar {

template <typename Action>
class ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ~ScopeExit() { action_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action action_;
};

}  // namespace velmar
