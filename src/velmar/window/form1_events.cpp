// Events of the main window's controls and menus, by name.

#include "velmar/window/form1.h"

namespace velmar {

void Form1::Click(const std::string& control, int index) {
  // Every menu command first stores what an open editor holds.
  if (FindMenu(control, index))
    TurnOffText1and4();
  if (control == "ViewDisplay") {
    ViewDisplay_Click(index);
  } else if (control == "Help") {
    Help_Click();
  } else if (control == "VisitWebSite") {
    VisitWebSite_Click();
  } else if (control == "Exit") {
    Exit_Click();
  } else if (control == "mnuPasswordType") {
    mnuPasswordType_Click(index);
  }
}

}  // namespace velmar
