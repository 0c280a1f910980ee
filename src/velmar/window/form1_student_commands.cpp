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

std::vector<int> Form1::RequestSeveralColumns() {
  return RequestColumns(true) ? calc_.SelectedCols.Columns() : std::vector<int>{};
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

}  // namespace velmar
