#pragma once

#include <string>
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
  };

  bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                     const LaunchEnvironment& environment = {}) override {
    starts.push_back({program, arguments, environment});
    return succeed;
  }

  std::vector<Start> starts;
  bool succeed = true;
};

}  // namespace velmar
