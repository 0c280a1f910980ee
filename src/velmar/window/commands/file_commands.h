#pragma once

// The File menu commands that create, open, save and close gradebooks, the three recent-file
// entries LastUsed(1) .. (3), and the save-first question every command asks before it would
// discard changes.
//
//   FileCommands files(form, book, file, window, services, hooks, NumLastUsed, SaveSucceeded);
//   if (book.Modified && files.FileLostWarning() == MsgAnswer::kCancel) return;

#include <string>

#include "common/clock.h"
#include "forms/form.h"
#include "platform/dialog_runner.h"
#include "platform/ui.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_file_state.h"
#include "velmar/model/gradebook_window.h"
#include "velmar/model/random_digit.h"
#include "velmar/model/remote_authenticator.h"
#include "velmar/window/commands/unload_vlm.h"

namespace velmar {

// The filter of the open and save dialogs.
inline constexpr const char* kGradebookFileFilter = "VLM Files (*.vlm) (*.vlm *.VLM);;All (*.*) (*)";

// The note shown instead of saving a book that has no PIN.
inline constexpr const char* kFileNotSavedHeader =
    "************ File NOT Saved ************\r\n\r\n"
    "VLM files must first have a PIN, see menu\r\n\r\n"
    "File > PIN(s)...";

// What the file commands start in other commands. MainCommands implements it.
class FileCommandsWindow {
 public:
  virtual ~FileCommandsWindow() = default;
  // The PIN read-me note (File > PIN(s) > Read Me Note), headed by book.Pins.PinNoteHeader.
  virtual void ShowPinReadMe() = 0;
  // The Registrar class-list load (File > Initialize or Update from Registrar Class List).
  virtual void RegistrarLoad() = 0;
};

struct FileCommandsServices {
  Ui& ui;
  DialogRunner& dialogs;
  RemoteAuthenticator& authenticator;
  Clock& clock;
  RandomDigitSource& digits;
};

// The commands work on `form`'s menu entries LastUsed(0) .. (3); NumLastUsed and
// SaveSucceeded are the window's. All references must outlive the object.
class FileCommands {
 public:
  FileCommands(Form& form, Gradebook& book, GradebookFileState& file, GradebookWindow& window,
               FileCommandsServices services, FileCommandsWindow& hooks, int& NumLastUsed,
               bool& SaveSucceeded);

  // "Save First ? (changes will be lost)": 6 saved, 7 not saved by choice, 2 cancel (also
  // when the save failed or was impossible). Callers stop on 2.
  int FileLostWarning();

  void NewFile_Click();
  void OpenVLM_Click();
  void LastUsed_Click(int Index);
  // 1 Save, 2 Save as, 3 Save only flagged as, 4 Save only not flagged as; 0 is the silent
  // save of the save-first question. Sets SaveSucceeded.
  void SaveVLM_Click(int Index);
  // Closes the main window, which runs its close sequence.
  void Exit_Click();

  // Puts a path at the top of the recent-file entries: a path already listed swaps places
  // with entry 1; a new one pushes the others down and the last falls off a full list.
  void UpdateMenu(const std::string& arg);
  // Unchecks LastUsed(1): the class no longer belongs to that file.
  void UncheckLastUsed();

 private:
  bool HasPin() const;
  void ShowNotSavedNote();
  void OpenPath(const std::string& path);
  FileDialogRequest DialogRequest(const std::string& title, bool save) const;
  void ShowSaveError(const SaveResult& result, const std::string& target,
                     const std::string& ownFile);
  // The Save as and subset saves; false when nothing was written.
  bool SaveToChosenFile(int Index);

  Form& form_;
  Gradebook& book_;
  GradebookFileState& file_;
  GradebookWindow& window_;
  FileCommandsServices services_;
  FileCommandsWindow& hooks_;
  int& NumLastUsed_;
  bool& SaveSucceeded_;
};

}  // namespace velmar
