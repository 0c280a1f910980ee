#pragma once

// The test fixture shared by the gradebook file tests: scripted ports, a fixed clock, cycling
// digits, a scratch folder, and the save and load calls wired to them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/clock.h"
#include "model/gradebook_file_support.h"
#include "model/recording_window.h"
#include "model/same_book.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "support/scripted_remote_authenticator.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_file_state.h"
#include "velmar/model/gradebook_writer.h"
#include "velmar/model/message_box.h"
#include "velmar/window/commands/load_vlm.h"
#include "velmar/window/commands/unload_vlm.h"

namespace velmar::testing {

class GradebookFileTest : public ::testing::Test {
 protected:
  static constexpr const char* kTitle = kMessageBoxTitle;

  std::string FatalText(const std::string& path) const {
    return "Fatal Load Error: " + path + "\r\nData Truncation Detected..Load Abandoned";
  }

  bool Save(const Gradebook& book, GradebookFileState& state, int flaged = 0) {
    return UnloadVLM(book, state, flaged, ui, clock, digits).written;
  }

  // Loads path into a fresh book; `entered` is the PIN typed earlier in the run (clear text).
  bool Load(const std::string& path, std::unique_ptr<Gradebook>& book, GradebookFileState& state,
            const std::string& entered = "") {
    book = std::make_unique<Gradebook>();
    book->Pins.EnteredPIN = entered.empty() ? "" : Scrambled(entered);
    state.CurrentFile = path;
    return LoadVLM(*book, state, window, ui, dialogs, authenticator);
  }

  ScratchFolder folder;
  ScriptedUi ui;
  ScriptedDialogRunner dialogs;
  ScriptedRemoteAuthenticator authenticator;
  RecordingWindow window;
  FixedClock clock{2026, 12, 16, 8, 0, 0};
  CyclingDigits digits;
};

}  // namespace velmar::testing
