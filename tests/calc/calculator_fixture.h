#pragma once

// A Calculator over a test's book, with a recording window and scripted prompts and dialogs:
// the test's SetUp builds `book`, then calls Start.

#include <gtest/gtest.h>

#include <memory>

#include "calc/calc_fixture.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/calc/calculator/calculator.h"

namespace velmar {

struct CalculatorTest : ::testing::Test {
  void Start() { calc = std::make_unique<Calculator>(*book, window, ui, dialogs); }

  std::unique_ptr<Gradebook> book;
  RecordingCalcWindow window;
  ScriptedUi ui;
  ScriptedDialogRunner dialogs;
  std::unique_ptr<Calculator> calc;
};

}  // namespace velmar
