/*
 * Forwards the message to the UI's box with the program's fixed title.
 */
#include "velmar/model/message_box.h"

namespace velmar {

int MessageBox(Ui& ui, const std::string& message, int buttons) {
  return ui.MessageBox(message, buttons, kMessageBoxTitle);
}

}  // namespace velmar
