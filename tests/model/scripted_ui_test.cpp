/*
 * Tests ScriptedUi, which answers prompts from a queue of expectations taken in order. A prompt
 * that does not match, or that arrives when nothing is expected, reports a non-fatal gtest
 * failure, which these tests catch with EXPECT_NONFATAL_FAILURE. Expectations still left when the
 * object is destroyed are reported in the same way.
 */
#include "platform/fake/scripted_ui.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

namespace velmar {
namespace {

TEST(ScriptedUi, AnswersExpectedPromptsInOrder) {
  ScriptedUi ui;
  // The style is compared by value, so 4 + 32 matches the 36 passed below, and each Expect call
  // returns the object so calls chain.
  ui.ExpectMessage("one\r\ntwo", 4 + 32, "Velmar System", MsgAnswer::kYes)
      .ExpectInput("Find what?", "Search", "Smith", "Jones")
      .ExpectSaveFile("Save As", "/home/ann/a.vlm")
      .ExpectBrowseFolder("Choose", "/home/ann/")
      .ExpectOpenFile("Open", "");
  EXPECT_EQ(ui.MessageBox("one\r\ntwo", 36, "Velmar System"), MsgAnswer::kYes);
  EXPECT_EQ(ui.InputBox("Find what?", "Search", "Smith"), "Jones");
  FileDialogRequest save;
  save.title = "Save As";
  save.initialFolder = "/home/ann/";
  EXPECT_EQ(ui.SaveFileName(save), "/home/ann/a.vlm");
  EXPECT_EQ(ui.BrowseFolder("Choose"), "/home/ann/");
  FileDialogRequest open;
  open.title = "Open";
  EXPECT_EQ(ui.OpenFileName(open), "");
  // Pending counts unused expectations. Shown keeps all five prompts in order, with their
  // requests, and Inputs keeps the input boxes alone.
  EXPECT_EQ(ui.Pending(), 0u);
  ASSERT_EQ(ui.Shown().size(), 5u);
  EXPECT_EQ(ui.Shown()[2].request.initialFolder, "/home/ann/");
  ASSERT_EQ(ui.Inputs().size(), 1u);
  EXPECT_EQ(ui.Inputs()[0].defaultAnswer, "Smith");
}

TEST(ScriptedUi, RecordsBusyAndPendingEvents) {
  ScriptedUi ui;
  {
    // BusyCursor sets busy when built and clears it at the end of the scope, so BusyCalls records
    // true and then false.
    BusyCursor busy(ui);
    EXPECT_TRUE(ui.Busy());
    ui.ProcessPendingEvents();
  }
  EXPECT_FALSE(ui.Busy());
  EXPECT_EQ(ui.BusyCalls(), (std::vector<bool>{true, false}));
  EXPECT_EQ(ui.PendingEventRuns(), 1);
}

TEST(ScriptedUi, UnexpectedPromptFailsAndRefuses) {
  ScriptedUi ui;
  // With nothing expected, the first message box returns kNo, the second, with style 3 + 48,
  // returns kCancel, and an input box returns an empty string.
  int answer = 0;
  EXPECT_NONFATAL_FAILURE(answer = ui.MessageBox("Really?", 4, "Velmar System"),
                          "unexpected message box \"Really?\"");
  EXPECT_EQ(answer, MsgAnswer::kNo);
  EXPECT_NONFATAL_FAILURE(answer = ui.MessageBox("Go?", 3 + 48, "t"), "unexpected");
  EXPECT_EQ(answer, MsgAnswer::kCancel);
  std::string text = "x";
  EXPECT_NONFATAL_FAILURE(text = ui.InputBox("Name?", "t", "d"), "unexpected input box");
  EXPECT_EQ(text, "");
}

TEST(ScriptedUi, DifferentTextStyleOrTitleFails) {
  const struct {
    const char* text;
    int style;
    const char* title;
  } shown[] = {
      {"Saved.", 0, "Velmar System"},  // text differs
      {"Saved", 64, "Velmar System"},  // style differs
      {"Saved", 0, "velmar"},          // title differs
  };
  // A prompt that differs in text, style or title still uses up the expectation and returns the
  // scripted answer, so Pending drops to 0.
  for (const auto& s : shown) {
    ScriptedUi ui;
    ui.ExpectMessage("Saved", 0, "Velmar System", MsgAnswer::kOk);
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = ui.MessageBox(s.text, s.style, s.title), "expected");
    EXPECT_EQ(answer, MsgAnswer::kOk);  // answered as scripted
    EXPECT_EQ(ui.Pending(), 0u);
  }
  ScriptedUi ui;
  ui.ExpectInput("Name?", "t", "d", "x");
  // For an input box, the default answer is compared too, and the failure message quotes it.
  EXPECT_NONFATAL_FAILURE(ui.InputBox("Name?", "t", "other"), "default \"other\"");
}

// A prompt of the wrong kind fails without using up the expectation, so the next matching input
// box still gets "x".
TEST(ScriptedUi, WrongKindFailsAndKeepsTheExpectation) {
  ScriptedUi ui;
  ui.ExpectInput("Name?", "t", "", "x");
  EXPECT_NONFATAL_FAILURE(ui.MessageBox("Hi", 0, "t"), "while expecting input box");
  EXPECT_EQ(ui.InputBox("Name?", "t", ""), "x");
}

TEST(ScriptedUi, LeftoverExpectationsFailAtDestruction) {
  auto ui = std::make_unique<ScriptedUi>();
  ui->ExpectMessage("Never\r\nshown", 0, "Velmar System", MsgAnswer::kOk);
  // The destructor reports each leftover expectation with its line breaks written as escapes.
  EXPECT_NONFATAL_FAILURE(ui.reset(), "expected but never shown: message box \"Never\\r\\nshown\"");
}

}  // namespace
}  // namespace velmar
