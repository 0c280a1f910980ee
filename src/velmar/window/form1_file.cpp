// The save question asked before anything would discard changes, and the silent save it uses.

#include "velmar/model/gradebook_writer.h"
#include "velmar/model/message_box.h"
#include "velmar/window/pin_commands.h"
#include "velmar/window/form1.h"

namespace velmar {

namespace {

const char* const kFileNotSavedHeader =
    "************ File NOT Saved ************\r\n\r\n"
    "VLM files must first have a PIN, see menu\r\n\r\n"
    "File > PIN(s)...";

bool HasPin(const Gradebook& book) {
  return !book.Pins.InstructorPIN.empty() || !book.Pins.DepartmentPIN.empty();
}

}  // namespace

int Form1::FileLostWarning() {
  const int i = MessageBox(services_.ui, "Save First ? (changes will be lost)",
                           MsgStyle::kYesNoCancel + MsgStyle::kQuestion);
  if (i != MsgAnswer::kYes)
    return i;
  if (HasPin(book)) {
    SaveVLM_Click(0);
    if (SaveSucceeded)
      return MsgAnswer::kYes;
  } else {
    book.Pins.PinNoteHeader = kFileNotSavedHeader;
    mnuPasswordType_Click(0);
    book.Pins.PinNoteHeader.clear();
  }
  return MsgAnswer::kCancel;
}

void Form1::SaveVLM_Click(int Index) {
  if (!HasPin(book)) {
    book.Pins.PinNoteHeader = kFileNotSavedHeader;
    mnuPasswordType_Click(0);
    book.Pins.PinNoteHeader.clear();
    SaveSucceeded = false;
    return;
  }
  if ((Index == 0 || Index == 1) && !file.CurrentFile.empty()) {
    services_.ui.ProcessPendingEvents();
    // The writer keeps the saved file locked; a failed write leaves the book modified, so
    // closing asks again.
    SaveSucceeded = UnloadVLM(book, file, 0, services_.ui, services_.clock, services_.digits);
    if (!SaveSucceeded)
      return;
    book.Modified = false;
    if (Index == 1)
      MessageBox(services_.ui, "File Saved...\r\n" + file.CurrentFile, MsgStyle::kOk);
    return;
  }
  // Save as and the subset saves come with the file commands; until then nothing is written
  // and the caller is told so.
  SaveSucceeded = false;
}

void Form1::mnuPasswordType_Click(int Index) {
  PinCommands(book, *this, services_.ui, services_.dialogs).mnuPasswordType_Click(Index);
}

}  // namespace velmar
