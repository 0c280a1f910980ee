#pragma once

// Waiting for a condition, never for a time: the limit is far beyond what any machine needs,
// so reaching it means the condition never came, not that the machine was slow.

#include <chrono>
#include <thread>

namespace velmar::testing {

inline constexpr std::chrono::seconds kPatience{60};

// Polls `holds` until it is true (then true) or `limit` has passed (then false).
template <typename Condition>
bool WaitUntil(Condition holds, std::chrono::milliseconds limit = kPatience) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return holds();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace velmar::testing
