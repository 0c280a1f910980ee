#pragma once

// Programs velmar starts and waits for (hushtool). A program gets its arguments as a list, no
// shell, and its input text on standard input, which is then closed: nothing of that text
// appears in the process list.

#include <memory>
#include <string>
#include <vector>

namespace velmar {

class ChildProcess {
 public:
  virtual ~ChildProcess() = default;
  virtual long Pid() const = 0;
  // True once the process has ended; it is then reaped.
  virtual bool Finished() = 0;
  // The exit status once finished normally, else -1.
  virtual int ExitStatus() const = 0;
  // Ends this process (by its process id) and reaps it.
  virtual void Kill() = 0;
};

class ProcessStarter {
 public:
  virtual ~ProcessStarter() = default;
  // nullptr when the program cannot be started.
  virtual std::unique_ptr<ChildProcess> Start(const std::string& program,
                                              const std::vector<std::string>& arguments,
                                              const std::string& input) = 0;
};

// posix_spawn, standard output and error to /dev/null. A child still running when its object
// goes is killed and reaped.
class PosixProcessStarter : public ProcessStarter {
 public:
  std::unique_ptr<ChildProcess> Start(const std::string& program,
                                      const std::vector<std::string>& arguments,
                                      const std::string& input) override;
};

}  // namespace velmar
