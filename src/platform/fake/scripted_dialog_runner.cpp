/*
 * Fakes the dialog runner for tests. Expect queues each form's number, request and answer.
 * ShowForm records every call and checks it against the front of the queue. VerifyAndClear, which
 * the destructor also runs, fails the test for any expectation left over.
 */
#include "platform/fake/scripted_dialog_runner.h"

#include <gtest/gtest.h>

namespace velmar {

ScriptedDialogRunner::~ScriptedDialogRunner() {
  VerifyAndClear();
}

ScriptedDialogRunner& ScriptedDialogRunner::Expect(int formNumber, const std::string& request,
                                                   const std::string& answer) {
  expected_.push_back({formNumber, request, answer});
  return *this;
}

void ScriptedDialogRunner::ShowForm(int formNumber, std::string& tag) {
  shown_.push_back({formNumber, tag});
  if (expected_.empty()) {
    ADD_FAILURE() << "unexpected dialog: Form" << formNumber << " with request \"" << tag << "\"";
    tag = "CANCEL";
    return;
  }
  Expectation next = expected_.front();
  expected_.pop_front();
  EXPECT_EQ(next.formNumber, formNumber) << "dialog shown with request \"" << tag << "\"";
  EXPECT_EQ(next.request, tag) << "request of Form" << formNumber;
  // Both the form and the request must match for the scripted answer. A mismatch still uses up the
  // expectation and answers CANCEL.
  tag = next.formNumber == formNumber && next.request == tag ? next.answer : "CANCEL";
}

void ScriptedDialogRunner::VerifyAndClear() {
  for (const Expectation& e : expected_) {
    ADD_FAILURE() << "expected dialog not shown: Form" << e.formNumber << " with request \""
                  << e.request << "\"";
  }
  expected_.clear();
}

}  // namespace velmar
