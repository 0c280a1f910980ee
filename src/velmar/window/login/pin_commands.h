#pragma once

// File > PIN(s): the read-me note and creating, changing and removing the instructor and the
// department PIN through the Authenticate dialog. The main window calls it for its
// mnuPasswordType entries; the check marks go through GradebookWindow.

#include "platform/dialog_runner.h"
#include "platform/ui.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_window.h"

namespace velmar {

inline constexpr const char* kInstructorPinPrompt =
    "Create/Change Instructor Access PIN (8-12 digits)";
inline constexpr const char* kDepartmentPinPrompt =
    "Create/Change Department Access PIN (8-12 digits)";
inline constexpr const char* kInstructorPinRequest =
    "Create/Change Instructor Access PIN (8-12 digits),NoLock,SetPassword,Username,";
inline constexpr const char* kDepartmentPinRequest =
    "Create/Change Department Access PIN (8-12 digits),NoLock,SetPassword,Username,";

// The read-me note, with PinNoteHeader (when set) in front of it.
std::string PinReadMeNote(const PinSet& pins);

class PinCommands {
 public:
  PinCommands(Gradebook& book, GradebookWindow& window, Ui& ui, DialogRunner& dialogs)
      : book_(book), window_(window), ui_(ui), dialogs_(dialogs) {}

  // 0 the read-me note, 1 the instructor PIN, 2 the department PIN.
  void mnuPasswordType_Click(int Index);

 private:
  Gradebook& book_;
  GradebookWindow& window_;
  Ui& ui_;
  DialogRunner& dialogs_;
};

}  // namespace velmar
