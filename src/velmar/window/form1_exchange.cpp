// The clipboard entries of the Edit menu and the CSV and WebCT exchange: the commands live in
// ClipboardCommands and CsvCommands.

#include "velmar/exchange/dpc_load.h"
#include "velmar/model/message_box.h"
#include "velmar/window/form1.h"

namespace velmar {

void Form1::LoadPairFile(const std::string& IdType, const std::string& path) {
  DpcLoad(book, *this, services_.ui, services_.clock, *this).LoadDPC(true, IdType, path);
}

void Form1::CopyPasteMenu_Click(int) {
  TurnOffText1and4();
}

void Form1::CopyClipBoard_Click(int Index) {
  if (Index != 6) {
    clipboard_.CopyClipBoard_Click(Index);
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
    services_.clipboard.SetPicture(Ctl("Picture7", 0).Canvas().Image());
  }
  if (sheet) {
    services_.clipboard.SetPicture(Ctl("Picture7", 2).Canvas().Image());
  }
}

void Form1::CopyPastePairs_Click(int Index) {
  TurnOffText1and4();
  clipboard_.CopyPastePairs_Click(Index);
}

}  // namespace velmar
