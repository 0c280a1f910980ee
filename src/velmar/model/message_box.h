#pragma once

#include <string>

#include "platform/ui.h"

namespace velmar {

// The main window's message box: message with the style code buttons (MsgStyle), titled
// "Velmar System" (kMessageBoxTitle); returns the button pressed (MsgAnswer).
int MessageBox(Ui& ui, const std::string& message, int buttons);

}  // namespace velmar
