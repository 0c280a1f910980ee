#pragma once

// A Ui that shows nothing and asks nothing: OK to every message, Cancel to every input box,
// file dialog and folder browser. Fakes that answer messages otherwise override MessageBox.
// Header only: the fuzz targets, the benchmarks and the example tools use it without the
// test libraries.

#include <string>

#include "platform/ui.h"

namespace velmar {

class QuietUi : public Ui {
 public:
  int MessageBox(const std::string&, int, const std::string&) override { return MsgAnswer::kOk; }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override {
    return "";
  }
  std::string OpenFileName(const FileDialogRequest&) override { return ""; }
  std::string SaveFileName(const FileDialogRequest&) override { return ""; }
  std::string BrowseFolder(const std::string&) override { return ""; }
  void SetBusy(bool) override {}
  void ProcessPendingEvents() override {}
};

}  // namespace velmar
