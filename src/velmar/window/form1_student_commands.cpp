// The main window's side of the sort, search, flag and column commands: what they ask of it
// (StudentCommandsWindow) and their menu entries.

#include "velmar/window/form1.h"

namespace velmar {

bool Form1::StudentSelected() const {
  return editor_.StudentSelected();
}

int Form1::CurrentStudent() const {
  return Panes.CurrentStudent();
}

bool Form1::RequestColumns(bool multiple) {
  return calc_.RequestColumns(multiple);
}

int Form1::RequestOneColumn() {
  return RequestColumns(false) ? calc_.UseCol : 0;
}

int Form1::UseCol() const {
  return calc_.UseCol;
}

float Form1::StudentRowHeight() const {
  return Panes.PaneRowHeight[0];
}

void Form1::ClickStudentPane(float x, float y) {
  editor_.MouseUpX = x;
  editor_.MouseUpY = y;
  editor_.MouseUpShift = 0;
  editor_.Picture1_Click(0);
}

int Form1::VScrollMax() const {
  return Ctl("VScroll1").max;
}

void Form1::SetVScrollValue(int value) {
  SetValue(Ctl("VScroll1"), value);
}

bool Form1::StudentCommandsClick(const std::string& control, int index) {
  if (control == "FlagUnflag") {
    flags_.FlagUnflag_Click();
  } else if (control == "BlockFromTo") {
    flags_.BlockFromTo_Click(index);
  } else if (control == "SetAllFlag") {
    flags_.SetAllFlag_Click(index);
  } else if (control == "MailEditAddress") {
    flags_.MailEditAddress_Click();
  } else if (control == "ClearColumn") {
    clearing_.ClearColumn_Click(index);
  } else if (control == "ConvertCodes") {
    clearing_.ConvertCodes_Click(index);
  } else if (control == "SortNameNumberSection") {
    sorts_.SortNameNumberSection_Click(index);
  } else if (control == "ColSort") {
    sorts_.ColSort_Click(index);
  } else if (control == "Search") {
    search_.Search_Click(index);
  } else if (control == "SearchNext") {
    search_.SearchNext_Click();
  } else {
    return false;
  }
  return true;
}

}  // namespace velmar
