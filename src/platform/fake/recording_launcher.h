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
  };

  bool StartDetached(const std::string& program,
                     const std::vector<std::string>& arguments) override {
    starts.push_back({program, arguments});
    return succeed;
  }

  std::vector<Start> starts;
  bool succeed = true;
};

}  // namespace velmar
