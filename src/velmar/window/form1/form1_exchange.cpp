// The clipboard entries of the Edit menu: the commands live in ClipboardCommands, the photo
// copy is the window's own.

#include "velmar/model/message_box.h"
#include "velmar/window/form1/form1.h"
#include "velmar/window/form1/main_commands.h"

namespace velmar {

void Form1::CopyPasteMenu_Click(int) {
  TurnOffText1and4();
}

void Form1::CopyClipBoard_Click(int Index) {
  if (Index != 6) {
    commands_->clipboard.CopyClipBoard_Click(Index);
    return;
  }
  const bool single = Menu("ViewDisplay", View::GridWithPhoto).checked;
  const bool sheet = Menu("ViewDisplay", View::ClassPhotoSheets).checked;
  if (!single && !sheet) {
    MessageBox(services_.ui, "Select one of the Photo Views", MsgStyle::kOk);
    return;
  }
  services_.clipboard.Clear();
  if (single) {
    services_.clipboard.SetPicture(controls_.Picture7[0]->Canvas().Image());
  }
  if (sheet) {
    services_.clipboard.SetPicture(controls_.Picture7[2]->Canvas().Image());
  }
}

void Form1::CopyPastePairs_Click(int Index) {
  TurnOffText1and4();
  commands_->clipboard.CopyPastePairs_Click(Index);
}

}  // namespace velmar
