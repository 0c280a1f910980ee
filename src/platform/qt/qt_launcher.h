#pragma once

#include "platform/launcher.h"

namespace velmar {

// Starts programs through QProcess, detached, with an argument list.
class QtLauncher : public Launcher {
 public:
  bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                     const LaunchEnvironment& environment = {}) override;
};

}  // namespace velmar
