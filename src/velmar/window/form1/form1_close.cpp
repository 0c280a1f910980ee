// Closing the main window: the save question, the settings, the lock.

#include "velmar/model/current_directory.h"
#include "velmar/window/form1/form1.h"
#include "velmar/window/form1/main_commands.h"

namespace velmar {

void Form1::Form_QueryUnload(int& cancel, int unloadMode) {
  (void)unloadMode;
  // Open editors are closed first, so what they hold reaches the book before Modified is read.
  TurnOffText1and4();
  // Set before the warning so an earlier value does not count. The close is cancelled on Cancel or
  // when SaveSucceeded is false afterwards.
  SaveSucceeded = true;
  if (book.Modified) {
    const int answer = commands_->files.FileLostWarning();
    if (answer == MsgAnswer::kCancel || !SaveSucceeded) {
      cancel = 1;
      return;
    }
  }
  // Settings are written and the lock closed only once the close goes ahead.
  SaveCloseSettings();
  file.LockFnum.Close();
}

void Form1::SaveCloseSettings() {
  // Entries past NumLastUsed are not written.
  for (int k = 1; k <= NumLastUsed; ++k) {
    // Keys carry a leading blank: NumLastUsed 3 writes " 1", " 2", " 3".
    StoreSetting(RegistryKey::kFilesLastUsed, " " + std::to_string(k), Menu("LastUsed", k).caption);
  }
  StoreSetting(RegistryKey::kLastUsedPath, "1", CurrentDirectory());
  auto boolText = [](bool b) { return std::string(b ? "True" : "False"); };
  StoreSetting(RegistryKey::kLastView, "1", boolText(Menu("ViewDisplay", 0).checked));
  StoreSetting(RegistryKey::kLastView, "2", boolText(Menu("ViewDisplay", 1).checked));
  StoreSetting(RegistryKey::kGraphView, "1", std::to_string(GraphView));
}

void Form1::Form_Unload(int& cancel) {
  (void)cancel;
  RemoteLogin* sftp = services_.sftp;
  if (sftp && sftp->State() != RemoteLogin::kNotConnected)
    sftp->Disconnect();
}

}  // namespace velmar
