#pragma once

#include "platform/launcher.h"

namespace velmar {

// Starts programs through QProcess with an argument list: detached, or watched until they end.
class QtLauncher : public Launcher {
 public:
  bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                     const LaunchEnvironment& environment = {}) override;
  bool StartWatched(const std::string& program, const std::vector<std::string>& arguments,
                    LaunchFailed failed) override;
};

}  // namespace velmar
