#pragma once

// A DialogRunner for tests. Each dialog the code under test may show is queued beforehand, in
// order, with its form number, the exact request it must find in Tag and the answer to leave
// there. A dialog that was not expected, or whose form or request differs, fails the running
// test (and answers "CANCEL"); expectations left over when the fake is destroyed fail it too.

#include <deque>
#include <string>
#include <vector>

#include "platform/dialog_runner.h"

namespace velmar {

class ScriptedDialogRunner : public DialogRunner {
 public:
  struct Shown {
    int formNumber = 0;
    std::string request;
  };

  ScriptedDialogRunner() = default;
  ScriptedDialogRunner(const ScriptedDialogRunner&) = delete;
  ScriptedDialogRunner& operator=(const ScriptedDialogRunner&) = delete;
  ~ScriptedDialogRunner() override;

  ScriptedDialogRunner& Expect(int formNumber, const std::string& request,
                               const std::string& answer);

  void ShowForm(int formNumber, std::string& tag) override;

  // Fails the running test for every expectation not yet met, then forgets them.
  void VerifyAndClear();
  std::size_t Pending() const { return expected_.size(); }
  const std::vector<Shown>& ShownForms() const { return shown_; }

 private:
  struct Expectation {
    int formNumber = 0;
    std::string request;
    std::string answer;
  };

  std::deque<Expectation> expected_;
  std::vector<Shown> shown_;
};

}  // namespace velmar
