#pragma once

#include <string>
#include <vector>

namespace velmar {

// Starts another program (a viewer, a browser) and does not wait for it. The
// program gets its arguments as a list; no shell ever sees them.
class Launcher {
 public:
  virtual ~Launcher() = default;

  // False when the program could not be started.
  virtual bool StartDetached(const std::string& program,
                             const std::vector<std::string>& arguments) = 0;
};

}  // namespace velmar
