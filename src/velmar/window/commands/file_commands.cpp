#include "velmar/window/commands/file_commands.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "velmar/model/current_directory.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/model/gradebook_lock.h"
#include "velmar/model/gradebook_writer.h"
#include "velmar/model/message_box.h"
#include "velmar/model/reject_unc_path.h"
#include "velmar/window/commands/load_vlm.h"
#include "velmar/window/commands/save_error_text.h"
#include "velmar/window/commands/unload_vlm.h"

namespace velmar {

namespace {

bool FileExists(const std::string& path) {
  std::error_code error;
  bool exists = std::filesystem::exists(path, error);
  if (error) {
    throw std::filesystem::filesystem_error("cannot reach the file", path, error);
  }
  return exists;
}

// A read-only book could be opened but never saved back, so it is not opened; the message says
// so instead of blaming another user. inUse is the command's own text for a held file.
std::string UnavailableText(FileAvailability why, const std::string& inUse,
                            const std::string& path) {
  switch (why) {
    case FileAvailability::kReadOnlyDisk:
      return "File Cannot Be Locked for Writing\r\n" + path +
             "\r\n\r\nIts folder or disk is read-only.";
    case FileAvailability::kReadOnlyFile:
      return "File Cannot Be Locked for Writing\r\n" + path + "\r\n\r\nThe file is read-only.";
    default:
      return inUse;
  }
}

}  // namespace

FileCommands::FileCommands(Form& form, Gradebook& book, GradebookFileState& file,
                           GradebookWindow& window, FileCommandsServices services,
                           FileCommandsWindow& hooks, int& NumLastUsed, bool& SaveSucceeded)
    : form_(form),
      book_(book),
      file_(file),
      window_(window),
      services_(services),
      hooks_(hooks),
      NumLastUsed_(NumLastUsed),
      SaveSucceeded_(SaveSucceeded) {}

bool FileCommands::HasPin() const {
  return !book_.Pins.InstructorPIN.empty() || !book_.Pins.DepartmentPIN.empty();
}

void FileCommands::ShowNotSavedNote() {
  book_.Pins.PinNoteHeader = kFileNotSavedHeader;
  hooks_.ShowPinReadMe();
  book_.Pins.PinNoteHeader.clear();
}

int FileCommands::FileLostWarning() {
  const int i = MessageBox(services_.ui, "Save First ? (changes will be lost)",
                           MsgStyle::kYesNoCancel + MsgStyle::kQuestion);
  if (i != MsgAnswer::kYes) {
    return i;
  }
  if (HasPin()) {
    SaveVLM_Click(0);
    if (SaveSucceeded_) {
      return MsgAnswer::kYes;
    }
  } else {
    ShowNotSavedNote();
  }
  return MsgAnswer::kCancel;
}

void FileCommands::NewFile_Click() {
  if (book_.Modified && FileLostWarning() == MsgAnswer::kCancel) {
    return;
  }
  GridReset(book_, window_);
  window_.GridRefresh(3);
  if (!file_.CurrentFile.empty() && file_.LockFnum.IsHeld()) {
    file_.LockFnum.Close();
  }
  file_.CurrentFile.clear();
  UncheckLastUsed();
  if (MessageBox(services_.ui, "Initialize Student Information from a Registrar Class List?",
                 MsgStyle::kYesNo + MsgStyle::kQuestion) == MsgAnswer::kYes) {
    hooks_.RegistrarLoad();
  }
}

FileDialogRequest FileCommands::DialogRequest(const std::string& title, bool save) const {
  FileDialogRequest request;
  request.title = title;
  request.initialFolder = CurrentDirectory();
  request.filter = kGradebookFileFilter;
  request.mustExist = !save;
  request.confirmOverwrite = save;
  return request;
}

// Loads `path` as the current book; the caller has made sure nothing unsaved is lost.
void FileCommands::OpenPath(const std::string& path) {
  file_.CurrentFile = path;
  GridReset(book_, window_);
  if (LoadVLM(book_, file_, window_, services_.ui, services_.dialogs, services_.authenticator)) {
    UpdateMenu(file_.CurrentFile);
  }
  window_.GridRefresh(3);
}

void FileCommands::OpenVLM_Click() {
  try {
    if (book_.Modified && FileLostWarning() == MsgAnswer::kCancel) {
      return;
    }
    const std::string path = services_.ui.OpenFileName(DialogRequest("Open", false));
    if (path.empty() || RejectUncPath(services_.ui, path)) {
      return;
    }
    const FileAvailability available = CheckFileAvailable(path);
    if (available == FileAvailability::kAvailable) {
      OpenPath(path);
    } else {
      MessageBox(services_.ui, UnavailableText(available, "File is Currently in Use\r\n", path),
                 MsgStyle::kOk);
    }
  } catch (const std::exception&) {
    // A file that vanished after the dialog chose it: the command ends, nothing changed.
  }
}

void FileCommands::UncheckLastUsed() {
  form_.Menu("LastUsed", 1).checked = false;
}

void FileCommands::LastUsed_Click(int Index) {
  std::string message;
  const std::string p = form_.Menu("LastUsed", Index).caption;
  try {
    if (!FileExists(p)) {
      message = "File Not Found\r\n" + p;
      MessageBox(services_.ui, message, MsgStyle::kOk);
      return;
    }
    if (const FileAvailability available = CheckFileAvailable(p);
        available != FileAvailability::kAvailable) {
      message = UnavailableText(available, "File Currently In Use\r\n" + p, p);
      MessageBox(services_.ui, message, MsgStyle::kOk);
      return;
    }
    if (book_.Modified && FileLostWarning() == MsgAnswer::kCancel) {
      return;
    }
    // The folder first: when it cannot be entered, the open book keeps its own file name.
    ChangeDefaultDir(p);
    BusyCursor busy(services_.ui);
    services_.ui.ProcessPendingEvents();
    OpenPath(p);
  } catch (const std::exception&) {
    if (message.empty()) {
      message = "Unable to Open File\r\n" + p;
    }
    MessageBox(services_.ui, message, MsgStyle::kOk);
  }
}

// The save error, naming the file that the failed save left whole: the one it was to replace,
// else the book's own saved file, which a save to another name never touches.
void FileCommands::ShowSaveError(const SaveResult& result, const std::string& target,
                                 const std::string& ownFile) {
  std::string kept;
  if (result.fileKept) {
    kept = target;
  } else if (!ownFile.empty() && file_.LockFnum.IsHeld() &&
             NameLeadsTo(file_.LockFnum.Descriptor(), ownFile)) {
    kept = ownFile;
  }
  MessageBox(services_.ui, SaveErrorText(result, kept), MsgStyle::kExclamation);
}

bool FileCommands::SaveToChosenFile(int Index) {
  const std::string path = services_.ui.SaveFileName(DialogRequest("Save As", true));
  if (path.empty() || RejectUncPath(services_.ui, path)) {
    return false;
  }
  if (FileExists(path) && !IsFileAvailable(path)) {
    MessageBox(services_.ui, "File Currently In Use or Locked\r\n\r\n" + path, MsgStyle::kOk);
    return false;
  }
  if (Index == 2) {
    const SaveResult saved = UnloadVLM(book_, file_, path, SaveStudents::kAll, services_.ui,
                                       services_.clock, services_.digits);
    if (!saved) {
      // The book still belongs to its old file, which stays locked.
      ShowSaveError(saved, path, file_.CurrentFile);
      return false;
    }
    file_.CurrentFile = path;
    book_.Modified = false;
    UpdateMenu(file_.CurrentFile);
    MessageBox(services_.ui, "File Saved...\r\n" + file_.CurrentFile, MsgStyle::kOk);
    return true;
  }
  const int flaged = Index == 3 ? SaveStudents::kFlagged : SaveStudents::kNotFlagged;
  const SaveResult saved =
      UnloadVLM(book_, file_, path, flaged, services_.ui, services_.clock, services_.digits);
  if (!saved) {
    ShowSaveError(saved, path, "");
    return false;
  }
  MessageBox(services_.ui, "File Saved...\r\n" + path, MsgStyle::kOk);
  return true;
}

void FileCommands::SaveVLM_Click(int Index) {
  if (!HasPin()) {
    ShowNotSavedNote();
    SaveSucceeded_ = false;
    return;
  }
  bool written = false;
  if ((Index == 0 || Index == 1) && !file_.CurrentFile.empty()) {
    services_.ui.ProcessPendingEvents();
    // Modified is cleared only when the write worked, so that closing asks again otherwise.
    const SaveResult saved = UnloadVLM(book_, file_, SaveStudents::kAll, services_.ui,
                                       services_.clock, services_.digits);
    written = saved.written;
    if (!written) {
      ShowSaveError(saved, file_.CurrentFile, "");
    } else {
      book_.Modified = false;
      if (Index == 1) {
        MessageBox(services_.ui, "File Saved...\r\n" + file_.CurrentFile, MsgStyle::kOk);
      }
    }
  } else {
    try {
      written = SaveToChosenFile(Index == 0 || Index == 1 ? 2 : Index);
    } catch (const std::exception& e) {
      // A chosen name the system cannot even look up (too long, a loop of links) throws before
      // anything is written: the save failed, and says so like any other.
      SaveResult failed;
      if (const auto* system = dynamic_cast<const std::system_error*>(&e)) {
        failed.error = system->code().value();
      }
      ShowSaveError(failed, "", Index <= 2 ? file_.CurrentFile : "");
      written = false;
    }
  }
  if (!written) {
    SaveSucceeded_ = false;
    return;
  }
  // The writer hands the saved file's lock to the book; a subset save leaves the book's lock
  // as it was, and a book never saved has no file to lock.
  if (file_.CurrentFile.empty() || file_.LockFnum.IsHeld() ||
      LockGradebookFile(file_.CurrentFile, file_.LockFnum)) {
    SaveSucceeded_ = true;
  } else {
    MessageBox(services_.ui, "Unable to Lock File?", MsgStyle::kCritical);
    SaveSucceeded_ = false;
  }
}

void FileCommands::Exit_Click() {
  form_.RequestUnload();
}

void FileCommands::UpdateMenu(const std::string& arg) {
  form_.Menu("LastUsed", 0).visible = true;
  form_.Menu("LastUsed", 1).checked = true;
  for (int k = 1; k <= NumLastUsed_; ++k) {
    if (form_.Menu("LastUsed", k).caption == arg) {
      std::swap(form_.Menu("LastUsed", k).caption, form_.Menu("LastUsed", 1).caption);
      return;
    }
  }
  if (NumLastUsed_ < 3) {
    ++NumLastUsed_;
    form_.Menu("LastUsed", NumLastUsed_).visible = true;
  }
  for (int k = NumLastUsed_; k >= 2; --k) {
    form_.Menu("LastUsed", k).caption = form_.Menu("LastUsed", k - 1).caption;
  }
  form_.Menu("LastUsed", 1).caption = arg;
}

}  // namespace velmar
