// The main window's editing events: the in-cell editor over the grid, the caption editor over
// the course and instructor names, the notes box, and the closers that commit them.

#include "common/flag_scope.h"
#include "velmar/window/form1/form1.h"

namespace velmar {

namespace {

// The Edit menu keeps the editor open: its commands work on the cell or student it shows.
constexpr const char* kEditMenu = "mnuEdit";
constexpr const char* kFormulaMenu = "FormulaMenu";

}  // namespace

bool Form1::MenuClosesEditors(const std::string& control, int index) const {
  const MenuItem* item = FindMenu(control, index);
  if (!item) {
    return false;
  }
  while (item->parent) {
    item = item->parent;
  }
  // The Edit menu's commands need the open editor; the Formula menu reads it when it opens
  // (FormulaMenu_Click) and its commands close it themselves.
  return item->name != kEditMenu && item->name != kFormulaMenu;
}

void Form1::TurnOffText1and4() {
  if (closingEditors_) {
    return;
  }
  {
    FlagScope closing(closingEditors_);
    editor_.CloseText1();
    captions_.CloseText4();
  }
  editor_.PresetPutCol = 0;
}

void Form1::LoadNotes() {
  notes_.LoadNotes();
}

void Form1::RepaintPane(int Index) {
  switch (Index) {
    case 0:
      grid_.GridFill(StudentInfoTable(book), 0);
      break;
    case 1:
      grid_.GridFill(GradesTable(book), 1);
      break;
    case 2:
      grid_.GridFill(ColHeadersTable(book), 2);
      break;
    default:
      break;
  }
}

// Modified clicks run the Edit menu's flag entries, FlagUnflag and BlockFromTo(0) / (1).
void Form1::GridFlagUnflag() {
  Click("FlagUnflag", kNoIndex);
}

void Form1::GridBlockFromTo(int Index) {
  Click("BlockFromTo", Index);
}

void Form1::ChooseChart(int graphView) {
  GraphView = graphView;
  GridRefresh(1);
}

}  // namespace velmar
