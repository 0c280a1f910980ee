// The File menu and File > PIN(s): the commands live in FileCommands, RegistrarLoad,
// DpcLoad and PinCommands.

#include "velmar/window/form1.h"
#include "velmar/window/pin_commands.h"

namespace velmar {

int Form1::FileLostWarning() {
  return files_.FileLostWarning();
}

void Form1::SaveVLM_Click(int Index) {
  files_.SaveVLM_Click(Index);
}

void Form1::UpdateMenu(const std::string& arg) {
  files_.UpdateMenu(arg);
}

void Form1::Exit_Click() {
  files_.Exit_Click();
}

void Form1::mnuPasswordType_Click(int Index) {
  PinCommands(book, *this, services_.ui, services_.dialogs).mnuPasswordType_Click(Index);
}

void Form1::RegistrarLoad() {
  velmar::RegistrarLoad(book, file, *this, services_.ui, *this).RegistrarLoad_Click();
}

void Form1::ScanexLoad_Click() {
  DpcLoad(book, *this, services_.ui, services_.clock, *this).LoadDPC(false, kIdStudentNumber);
}

void Form1::StudentNumberSort() {
  sorts_.Sorts().StudentNumberSort();
}

void Form1::UncheckLastUsed() {
  Menu("LastUsed", 1).checked = false;
}

void Form1::ViewFile(const std::string& path) {
  // The file is only shown: a viewer that does not start changes nothing.
  StartViewer(path);
}

}  // namespace velmar
