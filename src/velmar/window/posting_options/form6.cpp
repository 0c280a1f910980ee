/*
 * The posting-options dialog is built entirely in code: a frame holding two check boxes, both
 * starting unchecked, and a default OK button. OK and the close box both store the boxes' current
 * state in `tag`, so the caller always receives an answer.
 */
#include "velmar/window/posting_options/form6.h"

#include "velmar/reports/posting_options_answer.h"

namespace velmar {

Form6::Form6() : Form("Form6") {
  caption = "Velmar System";
  width = 5475;
  height = 2610;
  fixedSize = true;
  centreOnOwner = true;

  Control& frame = Add(ControlKind::Frame, "Frame1");
  frame.SetBounds(120, 120, 5130, 1935);
  frame.caption = "Grade Posting and E-Mail Options";
  const char* captions[] = {kSubstituteFCaption, kOmitStatsCaption};
  for (int i = 0; i < 2; ++i) {
    Control& box = Add(ControlKind::CheckBox, "Check1", i, &frame);
    box.SetBounds(240, 360 + i * 420, 4695, 315);
    box.caption = captions[i];
    box.value = 0;
    box.tabIndex = i;
    (i == 0 ? substituteF_ : omitStats_) = &box;
  }
  Control& ok = Add(ControlKind::CommandButton, "Command1", kNoIndex, &frame);
  ok.SetBounds(1920, 1260, 1275, 435);
  ok.caption = "OK";
  ok.tabIndex = 2;
  ok.isDefault = true;
  ok.on.click = [this](int) { Command1_Click(); };
}

void Form6::ReportOptions() {
  // Only a value of 1 counts as checked.
  tag = PostingOptionsAnswer(substituteF_->value == 1, omitStats_->value == 1);
}

void Form6::Command1_Click() {
  ReportOptions();
  RequestUnload();
}

// `cancel` is never set, so closing always goes ahead, and it still answers.
void Form6::Form_QueryUnload(int& cancel, int unloadMode) {
  (void)cancel;
  (void)unloadMode;
  ReportOptions();
}

}  // namespace velmar
