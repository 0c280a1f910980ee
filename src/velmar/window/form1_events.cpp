// Events of the main window's controls and menus, by name.

#include "velmar/window/form1.h"

namespace velmar {

// A refused event does nothing. For menu entries outside Edit the open editors are closed first,
// so the command sees their stored values. The editing, calculation and student-command handlers
// then get the name in that order, the first to return true ends it, and a name matched nowhere is
// ignored.
void Form1::Click(const std::string& control, int index) {
  EventScope scope(*this, true);
  if (scope.Refused())
    return;
  // Every menu command first stores what an open editor holds.
  if (MenuClosesEditors(control, index))
    TurnOffText1and4();
  if (EditingClick(control, index) || CalcClick(control, index) ||
      StudentCommandsClick(control, index))
    return;
  if (control == "ViewDisplay") {
    ViewDisplay_Click(index);
  } else if (control == "Help") {
    Help_Click();
  } else if (control == "VisitWebSite") {
    VisitWebSite_Click();
  } else if (control == "Exit") {
    Exit_Click();
  } else if (control == "NewFile") {
    files_.NewFile_Click();
  } else if (control == "OpenVLM") {
    files_.OpenVLM_Click();
  } else if (control == "SaveVLM") {
    files_.SaveVLM_Click(index);
  } else if (control == "LastUsed") {
    files_.LastUsed_Click(index);
  } else if (control == "RegistrarLoad") {
    RegistrarLoad();
  } else if (control == "mnuPasswordType") {
    mnuPasswordType_Click(index);
  }
}

// Text changes are not checked for refusal; editing boxes are tried first, then the scroll bars.
void Form1::Change(const std::string& control, int index) {
  EventScope scope(*this, false);
  if (EditingChange(control, index))
    return;
  if (control == "HScroll1") {
    grid_.HScroll1_Change();
  } else if (control == "VScroll1") {
    grid_.VScroll1_Change();
  }
}

}  // namespace velmar
