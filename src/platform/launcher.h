#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velmar {

// Variables set for a started program on top of our own environment: {"TEMP", "/run/..."}.
using LaunchEnvironment = std::vector<std::pair<std::string, std::string>>;

// Starts another program (a viewer, a browser) and does not wait for it. The
// program gets its arguments as a list; no shell ever sees them.
class Launcher {
 public:
  virtual ~Launcher() = default;

  // False when the program could not be started.
  virtual bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                             const LaunchEnvironment& environment = {}) = 0;
};

}  // namespace velmar
