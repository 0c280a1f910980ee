#pragma once

// A writer killed at random moments: a child process runs `write` over and over until it is
// killed, at a moment drawn from the time one write takes; `check` then looks at what is left.
// Where the kill lands decides nothing the checks rely on: they must hold at every moment.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>
#include <random>
#include <string>
#include <thread>

namespace velmar::testing {

// write(i) is the i-th write of a child (i = 0, 1, ...); a throw ends the child with status 4,
// its reason on the standard error.
inline pid_t StartWriter(const std::function<void(int)>& write, int writes) {
  const pid_t pid = ::fork();
  if (pid != 0) {
    return pid;
  }
  try {
    for (int i = 0; writes == 0 || i < writes; ++i) {
      write(i);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "the writer failed: %s\n", error.what());
    ::_exit(4);
  } catch (...) {
    ::_exit(4);
  }
  ::_exit(0);
}

inline int WaitForChild(pid_t pid) {
  int status = 0;
  EXPECT_EQ(::waitpid(pid, &status, 0), pid);
  return status;
}

// Kills a child running `write` `kills` times, calling check(kill) after each.
inline void KillWriterAtRandomMoments(const std::function<void(int)>& write, int kills,
                                      const std::function<void(int)>& check) {
  // The time two writes take, within which the kills fall.
  const auto start = std::chrono::steady_clock::now();
  const int status = WaitForChild(StartWriter(write, 2));
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer failed: " << status;
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  std::mt19937 random(37);
  std::uniform_int_distribution<long long> moment(0, span.count());
  for (int kill = 1; kill <= kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const pid_t writer = StartWriter(write, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ASSERT_EQ(::kill(writer, SIGKILL), 0);
    const int killed = WaitForChild(writer);
    ASSERT_TRUE(WIFSIGNALED(killed)) << "the writer stopped by itself, status " << killed;
    check(kill);
  }
}

}  // namespace velmar::testing
