#pragma once

// A main window that shows nothing, for a book built in memory only: the demo generator, the
// benchmark and tests that do not look at the window. Base is GradebookWindow or one of its
// kinds, whose own calls the user still answers.

#include <string>

#include "velmar/model/gradebook_window.h"

namespace velmar {

template <typename Base = GradebookWindow>
class SilentWindow : public Base {
 public:
  void SetVscrollMax() override {}
  void ResetPanes() override {}
  void ResetScrollBars() override {}
  void ClearSummaryAndNotes() override {}
  void SetLabelCaption(int, const std::string&) override {}
  void SetMailSendCaption(int, const std::string&) override {}
  void SetFrameCaption(const std::string&) override {}
  void UncheckRecentFiles() override {}
  void SetPasswordTypeChecked(int, bool) override {}
  void FormResize() override {}
  void GridRefresh(int) override {}
  void SetBusy(bool) override {}
  void ProcessPendingEvents() override {}
};

}  // namespace velmar
