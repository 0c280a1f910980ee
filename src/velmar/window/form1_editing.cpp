// The main window's editing events: the in-cell editor over the grid, the caption editor over
// the course and instructor names, the notes box, and the closers that commit them.

#include "velmar/window/form1.h"

namespace velmar {

namespace {

// The Edit menu keeps the editor open: its commands work on the cell or student it shows.
constexpr const char* kEditMenu = "mnuEdit";

}  // namespace

// Looks the entry up among the menus: a name that is no menu entry (a grid, label or button) gives
// false. Otherwise it climbs to the top-level menu, so every entry under File, View, Tools and the
// others closes the editors, while Edit, its submenus and its entries do not.
bool Form1::MenuClosesEditors(const std::string& control, int index) const {
  const MenuItem* item = FindMenu(control, index);
  if (!item) {
    return false;
  }
  while (item->parent) {
    item = item->parent;
  }
  return item->name != kEditMenu;
}

// The closingEditors_ flag makes any call that arrives while CloseText1 or CloseText4 is still
// running return at once. Only the outer call clears the flag and resets PresetPutCol to 0.
void Form1::TurnOffText1and4() {
  if (closingEditors_) {
    return;
  }
  closingEditors_ = true;
  editor_.CloseText1();
  captions_.CloseText4();
  closingEditors_ = false;
  editor_.PresetPutCol = 0;
}

void Form1::LoadNotes() {
  notes_.LoadNotes();
}

// Pane 0 is filled from the student info table, 1 from the grades table and 2 from the column
// headers; any other index repaints nothing.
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

// GraphView is stored before GridRefresh(1) so the refresh draws the chosen chart.
void Form1::ChooseChart(int graphView) {
  GraphView = graphView;
  GridRefresh(1);
}

// Returns true when the name is one of the editing controls, which ends Click's search; false lets
// the calculation and student-command handlers try it. A click on the form itself or on Text2 or
// Text3 only closes the editors.
bool Form1::EditingClick(const std::string& control, int index) {
  if (control == "Picture1") {
    editor_.Picture1_Click(index);
  } else if (control == "List1") {
    editor_.List1_Click();
  } else if (control == "Label1") {
    captions_.Label1_Click(index);
  } else if (control == "AddStudent") {
    editor_.AddStudent_Click();
  } else if (control == "DeleteStudent") {
    editor_.DeleteStudent_Click();
  } else if (control == kFormControl || control == "Text2" || control == "Text3") {
    TurnOffText1and4();
  } else {
    return false;
  }
  return true;
}

// Same pattern as EditingClick for text changes; the index is not used.
bool Form1::EditingChange(const std::string& control, int index) {
  (void)index;
  if (control == "Text1") {
    editor_.Text1_Change();
  } else if (control == "Text3") {
    notes_.Text3_Change();
  } else if (control == "Text4") {
    captions_.Text4_Change();
  } else {
    return false;
  }
  return true;
}

// When the scope refuses the event, keyCode is zeroed through the reference so the key never
// reaches the editor.
void Form1::KeyDown(const std::string& control, int index, int& keyCode, int shift) {
  (void)index;
  EventScope scope(*this, true);
  if (scope.Refused()) {
    keyCode = 0;
    return;
  }
  if (control == "Text1") {
    editor_.Text1_KeyDown(keyCode, shift);
  } else if (control == "Text4") {
    captions_.Text4_KeyDown(keyCode, shift);
  }
}

// A refused key press is swallowed the same way, by zeroing keyAscii.
void Form1::KeyPress(const std::string& control, int index, int& keyAscii) {
  (void)index;
  EventScope scope(*this, true);
  if (scope.Refused()) {
    keyAscii = 0;
    return;
  }
  if (control == "Text1") {
    editor_.Text1_KeyPress(keyAscii);
  } else if (control == "Text4") {
    captions_.Text4_KeyPress(keyAscii);
  }
}

// The handler takes float coordinates, so the doubles are narrowed here.
void Form1::MouseUp(const std::string& control, int index, int button, int shift, double x,
                    double y) {
  EventScope scope(*this, true);
  if (scope.Refused())
    return;
  if (control == "Picture1") {
    editor_.Picture1_MouseUp(index, button, shift, static_cast<float>(x), static_cast<float>(y));
  } else if (control == "Text1") {
    editor_.Text1_MouseUp(shift);
  }
}

void Form1::DblClick(const std::string& control, int index) {
  (void)index;
  EventScope scope(*this, true);
  if (scope.Refused())
    return;
  if (control == "Text1") {
    editor_.Text1_DblClick();
  }
}

void Form1::LostFocus(const std::string& control, int index) {
  (void)index;
  // This scope is built with false and Refused is never checked, so a lost focus always reaches
  // the list or caption editor.
  EventScope scope(*this, false);
  if (control == "List1") {
    editor_.List1_LostFocus();
  } else if (control == "Text4") {
    captions_.Text4_LostFocus();
  }
}

}  // namespace velmar
