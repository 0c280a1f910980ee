#pragma once

#include <string>

namespace velmar {

// What the grade submission and the grade e-file ask of the other commands. MainCommands
// implements it.
class GradeSubmitWindow {
 public:
  virtual ~GradeSubmitWindow() = default;
  // Edit > Flag Operations > "Unflag All Students".
  virtual void UnflagAllStudents() = 0;
  // File > PIN(s) > "Read Me Note...", with the book's PinNoteHeader in front.
  virtual void ShowPinReadMe() = 0;
};

}  // namespace velmar
