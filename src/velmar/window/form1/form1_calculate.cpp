// The Formula menu's opening (the preset output column), what Calculate asks of the window, the
// re-entry rule for the window's other commands, and the "** Calculate Recommended **" label.

#include "velmar/window/form1/form1.h"
#include "velmar/window/form1/main_commands.h"

namespace velmar {

Form1::EventScope::EventScope(Form1& form, bool command)
    : form_(form), refused_(command && form.commands_->calc.Running()) {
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

void Form1::FormulaMenu_Click() {
  constexpr int kHeaderPane = 2;
  constexpr int kFormulaRow = 4;
  const bool onFormulaRow = EditPane == kHeaderPane && Panes.PaneRow[kHeaderPane] == kFormulaRow;
  if (!onFormulaRow) {
    TurnOffText1and4();
    return;
  }
  if (Ctl("Text1").visible) {
    editor_.PresetPutCol = Panes.PaneLeftCol[kHeaderPane] + Panes.PaneCol[kHeaderPane] - 1;
  }
}

void Form1::SetCalculateEnabled(bool enabled) {
  Ctl("Command1").enabled = enabled;
}

void Form1::FocusCalculate() {
  SetFocus(Ctl("Command1"));
}

}  // namespace velmar
