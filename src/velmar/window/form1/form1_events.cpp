// Every event of the main window runs the procedure bound where its control or menu entry is
// declared (form1.cpp, form1_menus.cpp); these hold EnterEvent's guard around each one
// and refuse the user's commands while a calculation runs.

#include "velmar/window/form1/form1.h"

namespace velmar {

void Form1::Click(const std::string& control, int index) {
  const auto event = EnterEvent();
  if (CommandsRefused())
    return;
  // Every menu command first stores what an open editor holds.
  if (MenuClosesEditors(control, index))
    TurnOffText1and4();
  Form::Click(control, index);
}

void Form1::Change(const std::string& control, int index) {
  const auto event = EnterEvent();
  Form::Change(control, index);
}

void Form1::KeyDown(const std::string& control, int index, int& keyCode, int shift) {
  const auto event = EnterEvent();
  if (CommandsRefused()) {
    keyCode = 0;
    return;
  }
  Form::KeyDown(control, index, keyCode, shift);
}

void Form1::KeyPress(const std::string& control, int index, int& keyAscii) {
  const auto event = EnterEvent();
  if (CommandsRefused()) {
    keyAscii = 0;
    return;
  }
  Form::KeyPress(control, index, keyAscii);
}

void Form1::MouseUp(const std::string& control, int index, int button, int shift, double x,
                    double y) {
  const auto event = EnterEvent();
  if (CommandsRefused())
    return;
  Form::MouseUp(control, index, button, shift, x, y);
}

void Form1::DblClick(const std::string& control, int index) {
  const auto event = EnterEvent();
  if (CommandsRefused())
    return;
  Form::DblClick(control, index);
}

void Form1::LostFocus(const std::string& control, int index) {
  const auto event = EnterEvent();
  Form::LostFocus(control, index);
}

}  // namespace velmar
