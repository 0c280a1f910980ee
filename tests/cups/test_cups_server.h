#pragma once

// A private CUPS scheduler for tests: its own folder, 127.0.0.1 at a free port, and one queue
// whose file device receives each job's PDF as it was sent (a pass-through filter). Needs root
// (the scheduler drops to the user lp). Stopped by its process id.

#include <string>

namespace velmar {

class TestCupsServer {
 public:
  TestCupsServer();
  ~TestCupsServer();
  TestCupsServer(const TestCupsServer&) = delete;
  TestCupsServer& operator=(const TestCupsServer&) = delete;

  // Empty when the server runs; otherwise why it could not start.
  const std::string& Problem() const { return problem_; }
  // "127.0.0.1:PORT", for CUPS_SERVER.
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
  // Adds the queue `name`, whose jobs arrive in OutputFile(); false on failure.
  bool AddQueue(const std::string& name);
  const std::string& OutputFile() const { return output_; }
  // Waits for a complete job file; false when none arrived within the tests' patience.
  bool WaitForJob() const;
  // The queue's imageable area leaves 18 points all round.
  static constexpr double kImageableMarginPoints = 18;

 private:
  std::string Run(const std::string& command) const;

  std::string dir_;
  std::string output_;
  std::string problem_;
  int port_ = 0;
  int pid_ = -1;
};

}  // namespace velmar
