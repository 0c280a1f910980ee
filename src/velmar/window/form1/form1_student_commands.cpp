// The main window's side of the sort, search, flag and column commands: what they ask of it
// (StudentCommandsWindow).

#include "velmar/window/form1/form1.h"

namespace velmar {

bool Form1::StudentSelected() const {
  return editor_.StudentSelected();
}

int Form1::CurrentStudent() const {
  return Panes.CurrentStudent();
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
  return controls_.VScroll1->max;
}

void Form1::SetVScrollValue(int value) {
  SetValue(*controls_.VScroll1, value);
}

}  // namespace velmar
