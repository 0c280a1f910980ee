#pragma once

// Edit menu: flagging one student, a block of students or the whole class, and editing one
// student's e-mail address. A flag is the "*" in front of the section (model/student_flags.h).

#include <string>

namespace velmar {

struct Gradebook;
class GradebookWindow;
class StudentCommandsWindow;
class Ui;

inline constexpr const char* kSelectStudentToFlag = "First select the student to flag/unflag";
inline constexpr const char* kFlagBlockLimits =
    "Click the begin and end students to define the limits of flagging";
inline constexpr const char* kSelectStudentToEdit = "First select the student to be edited?";
inline constexpr const char* kMailAddressControlCharacter =
    "Invalid E-mail Address .. it may not contain control characters (line breaks, tabs)";
inline constexpr const char* kPhotoLibraryUnreachable = "Unable to access Photo Library?";

class FlagCommands {
 public:
  // All references must outlive the object.
  FlagCommands(Gradebook& book, GradebookWindow& grid, StudentCommandsWindow& window, Ui& ui);

  // Flag/Unflag Student (Alt+click, Ctrl+F).
  void FlagUnflag_Click();
  // 0 begin the block at the current student (Ctrl+click, Ctrl+B), 1 end it there and flag
  // the block (Shift+click, Ctrl+E).
  void BlockFromTo_Click(int Index);
  // 1 students with notes, 2 students with a missing photo, 3 all, 4 invert all,
  // 5 unflag all.
  void SetAllFlag_Click(int Index);
  // Edit Student E-mail Address.
  void MailEditAddress_Click();

 private:
  void Changed();

  Gradebook& book_;
  GradebookWindow& grid_;
  StudentCommandsWindow& window_;
  Ui& ui_;
};

// The input-box prompt for the e-mail address of a student.
std::string MailEditPrompt(const std::string& lastName, const std::string& givenName);

}  // namespace velmar
