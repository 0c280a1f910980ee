#pragma once

// A Ui for tests. Each prompt the code under test may show is queued beforehand, in order,
// with its exact text, style and title and the answer to give. A prompt that was not
// expected, or that differs in text, style or title, fails the running test; expectations
// left over when the fake is destroyed fail it too.

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui.h"

namespace velmar {

class ScriptedUi : public Ui {
 public:
  enum class Kind { Message, Input, OpenFile, SaveFile, BrowseFolder };

  struct Prompt {
    Kind kind = Kind::Message;
    std::string text;  // message or prompt
    int style = 0;     // message boxes only
    std::string title;
    std::string defaultAnswer;  // input boxes only
    FileDialogRequest request;  // file dialogs only
  };

  ScriptedUi() = default;
  ScriptedUi(const ScriptedUi&) = delete;
  ScriptedUi& operator=(const ScriptedUi&) = delete;
  ~ScriptedUi() override;

  // Message box with this text, style and title; answers with answer (MsgAnswer).
  ScriptedUi& ExpectMessage(const std::string& text, int style, const std::string& title,
                            int answer);
  // Input box with this prompt, title and default; answers with answer ("" is Cancel).
  ScriptedUi& ExpectInput(const std::string& prompt, const std::string& title,
                          const std::string& defaultAnswer, const std::string& answer);
  // File dialogs with this title; the whole request is recorded in Shown().
  ScriptedUi& ExpectOpenFile(const std::string& title, const std::string& answer);
  ScriptedUi& ExpectSaveFile(const std::string& title, const std::string& answer);
  ScriptedUi& ExpectBrowseFolder(const std::string& prompt, const std::string& answer);

  // Fails the running test for every expectation not yet met, then forgets them.
  void VerifyAndClear();
  std::size_t Pending() const { return expected_.size(); }

  // Every prompt shown, expected or not, in order.
  const std::vector<Prompt>& Shown() const { return shown_; }
  // The input boxes among them.
  std::vector<Prompt> Inputs() const;
  // Every SetBusy argument in order, and the current state.
  const std::vector<bool>& BusyCalls() const { return busyCalls_; }
  bool Busy() const { return !busyCalls_.empty() && busyCalls_.back(); }
  int PendingEventRuns() const { return pendingEventRuns_; }
  // Runs at every ProcessPendingEvents, as what happens meanwhile in the window would.
  void OnPendingEvents(std::function<void()> run) { onPendingEvents_ = std::move(run); }

  int MessageBox(const std::string& message, int style, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultAnswer) override;
  std::string OpenFileName(const FileDialogRequest& request) override;
  std::string SaveFileName(const FileDialogRequest& request) override;
  std::string BrowseFolder(const std::string& prompt) override;
  void SetBusy(bool busy) override;
  void ProcessPendingEvents() override;

  // Texts with CR, LF and TAB made visible, for failure messages.
  static std::string Visible(const std::string& text);

 private:
  struct Expectation {
    Prompt prompt;
    int answer = 0;
    std::string textAnswer;
  };

  ScriptedUi& Expect(Prompt prompt, int answer, std::string textAnswer);
  // Checks the shown prompt against the next expectation; false when none matches in kind.
  bool Match(const Prompt& shown, Expectation& met);
  // The scripted answer of a box that answers with text; "" (Cancel) when none matches.
  std::string TextAnswer(const Prompt& shown);
  static std::string Describe(const Prompt& p);

  std::deque<Expectation> expected_;
  std::vector<Prompt> shown_;
  std::vector<bool> busyCalls_;
  int pendingEventRuns_ = 0;
  std::function<void()> onPendingEvents_;
};

}  // namespace velmar
