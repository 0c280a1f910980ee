#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmar {

// Variables set for a started program on top of our own environment: {"TEMP", "/run/..."}.
using LaunchEnvironment = std::vector<std::pair<std::string, std::string>>;

// Runs, later and on the event loop, when a watched program ends in failure.
using LaunchFailed = std::function<void()>;

// Starts another program (a viewer, a browser) and does not wait for it. The
// program gets its arguments as a list; no shell ever sees them.
class Launcher {
 public:
  virtual ~Launcher() = default;

  // False when the program could not be started.
  virtual bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                             const LaunchEnvironment& environment = {}) = 0;
  // The same for a viewer, whose start says little: a desktop opener starts and then finds
  // nothing to open the file with. When the program ends with a non-zero status or a crash,
  // `failed` runs; a program that is still running when we exit is left running.
  virtual bool StartWatched(const std::string& program, const std::vector<std::string>& arguments,
                            LaunchFailed failed) = 0;
};

}  // namespace velmar
