// The Calculate button, the calculator picture beside it and the two statistics runs of the
// Formula menu, all forwarded to the window's Calculator; the re-entry rule for the window's
// other commands; and the "** Calculate Recommended **" label.

#include "velmar/window/form1.h"

namespace velmar {

Form1::EventScope::EventScope(Form1& form, bool command)
    : form_(form), refused_(command && form.calc_.Running()) {
  ++form_.eventDepth_;
}

Form1::EventScope::~EventScope() {
  // Loads, GridReset, edits, pastes, Calculate and the formula commands all change the flag
  // from inside some event; showing it here keeps the label right after every one of them.
  if (--form_.eventDepth_ == 0) {
    form_.ShowCalculateRecommended();
  }
}

void Form1::ShowCalculateRecommended() {
  if (Control* label = Find("Label1", 4)) {
    label->visible = book.Settings.CalculateRecommended;
  }
}

void Form1::SetCalculateEnabled(bool enabled) {
  Ctl("Command1").enabled = enabled;
}

void Form1::FocusCalculate() {
  SetFocus(Ctl("Command1"));
}

}  // namespace velmar
