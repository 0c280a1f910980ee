// The Formula menu's opening (the preset output column), what Calculate asks of the window, the
// re-entry rule for the window's other commands, and the "** Calculate Recommended **" label.

#include "velmar/window/form1/form1.h"
#include "velmar/window/form1/main_commands.h"

namespace velmar {

bool Form1::CommandsRefused() const {
  return commands_->calc.Running();
}

// Loads, GridReset, edits, pastes, Calculate and the formula commands all change the flag from
// inside some event; the outermost event's end shows it, so the label is right after every one.
void Form1::ShowCalculateRecommended() {
  if (Control* label = controls_.Label1[4]) {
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
  if (controls_.Text1->visible) {
    editor_.PresetPutCol = Panes.PaneLeftCol[kHeaderPane] + Panes.PaneCol[kHeaderPane] - 1;
  }
}

void Form1::SetCalculateEnabled(bool enabled) {
  controls_.Command1->enabled = enabled;
}

void Form1::FocusCalculate() {
  SetFocus(*controls_.Command1);
}

}  // namespace velmar
