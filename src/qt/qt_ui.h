#pragma once

// The Ui port on Qt widgets.

#include "platform/ui.h"

class QWidget;

namespace velmar {

class QtUi : public Ui {
 public:
  int MessageBox(const std::string& message, int style, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultAnswer) override;
  std::string OpenFileName(const FileDialogRequest& request) override;
  std::string SaveFileName(const FileDialogRequest& request) override;
  std::string BrowseFolder(const std::string& prompt) override;
  // Nested guards count: the hourglass goes when the last one ends.
  void SetBusy(bool busy) override;
  void ProcessPendingEvents() override;

  int BusyDepth() const { return busy_; }

 private:
  int busy_ = 0;
};

// The window a box belongs to: the active window, else the active modal one.
QWidget* DialogParent();

}  // namespace velmar
