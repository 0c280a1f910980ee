/*
 * A Launcher fake that appends each start request, detached or watched, to starts and returns
 * succeed without starting anything.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/launcher.h"

namespace velmar {

// Records every start; answers `succeed`.
class RecordingLauncher : public Launcher {
 public:
  struct Start {
    std::string program;
    std::vector<std::string> arguments;
    LaunchEnvironment environment;
    LaunchFailed failed;  // set by StartWatched: call it to have the program fail
  };

  bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                     const LaunchEnvironment& environment = {}) override {
    // Detached starts record an empty failure callback and watched starts a default environment,
    // so a test can tell the two kinds apart.
    starts.push_back({program, arguments, environment, {}});
    return succeed;
  }
  bool StartWatched(const std::string& program, const std::vector<std::string>& arguments,
                    LaunchFailed failed) override {
    starts.push_back({program, arguments, {}, std::move(failed)});
    return succeed;
  }

  std::vector<Start> starts;
  bool succeed = true;
};

}  // namespace velmar
