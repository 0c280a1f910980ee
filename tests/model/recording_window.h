/*
 * Each override appends one text line to calls. A test can then compare the whole vector with an
 * expected list and see the order, the arguments, and any extra or missing call.
 */
#pragma once

// A GradebookWindow that records every call in order, for tests of the model procedures. Base is
// GradebookWindow or one of its kinds, whose own calls the test double adds.

#include <string>
#include <vector>

#include "velmar/model/gradebook_window.h"

namespace velmar {

// Base defaults to GradebookWindow, and RecordingWindow names that case.
template <typename Base = GradebookWindow>
class BasicRecordingWindow : public Base {
 public:
  // The list starts empty and is never cleared, so it holds every call since construction.
  std::vector<std::string> calls;

  void SetVscrollMax() override { calls.push_back("SetVscrollMax"); }
  void ResetPanes() override { calls.push_back("ResetPanes"); }
  void ResetScrollBars() override { calls.push_back("ResetScrollBars"); }
  void ClearSummaryAndNotes() override { calls.push_back("ClearSummaryAndNotes"); }
  // Each entry shows the index and the caption as "Label1(index)=caption".
  void SetLabelCaption(int index, const std::string& caption) override {
    calls.push_back("Label1(" + std::to_string(index) + ")=" + caption);
  }
  void SetMailSendCaption(int index, const std::string& caption) override {
    calls.push_back("MailSend(" + std::to_string(index) + ")=" + caption);
  }
  void SetFrameCaption(const std::string& caption) override {
    calls.push_back("Frame1=" + caption);
  }
  void UncheckRecentFiles() override { calls.push_back("UncheckRecentFiles"); }
  // The checked flag is written as the word "checked" or "unchecked".
  void SetPasswordTypeChecked(int index, bool checked) override {
    calls.push_back("mnuPasswordType(" + std::to_string(index) +
                    ")=" + (checked ? "checked" : "unchecked"));
  }
  void FormResize() override { calls.push_back("FormResize"); }
  void GridRefresh(int direction) override {
    calls.push_back("GridRefresh(" + std::to_string(direction) + ")");
  }
  // One override records both states: true gives "Busy" and false gives "NotBusy".
  void SetBusy(bool busy) override { calls.push_back(busy ? "Busy" : "NotBusy"); }
  void ProcessPendingEvents() override { calls.push_back("ProcessPendingEvents"); }
};

using RecordingWindow = BasicRecordingWindow<>;

}  // namespace velmar
