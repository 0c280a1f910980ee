#pragma once

// The compose dialog: the From text, the subject and the message common to every flagged
// student, the grade columns each student receives (with the posting options) and up to three
// attachments, each encoded to its temp file the moment it is attached. Request in `tag` at
// load (ComposeMailRequest); answer in `tag` when it closes (ComposeMailAnswer, or "" when
// the user cancelled). The declarations of the controls are in form5_controls.cpp; each
// concern has its own file:
//   form5_load.cpp     Form_Load, Form_Activate
//   form5_checks.cpp   Check1_Click: the grade choice and the attachments, clearing a box
//   form5_send.cpp     Command1_Click, CancelCleanUp, the answer

#include <array>
#include <string>

#include "forms/form.h"
#include "platform/dialog_runner.h"
#include "platform/ui.h"
#include "velmar/exchange/mail/compose_mail.h"

namespace velmar {

inline constexpr const char* kInvalidFromAddress = "Invalid From Address Syntax";
inline constexpr const char* kMailSendCancelled = "Mail Send Cancelled";
inline constexpr const char* kSmtpLoginRequest =
    "Enter your Username and Password for SMTP authentication,NoLock,,";
// The posting options' answer when none were chosen.
inline constexpr const char* kNoPostingChoice = " 7, 7";
// Check1's index of the Grade(s) box; 0 to 2 are the attachments.
inline constexpr int kGradesBox = 3;

struct Form5Services {
  Ui& ui;
  DialogRunner& dialogs;
  std::string ownerCaption;  // the main window's caption
};

class Form5 : public Form {
 public:
  explicit Form5(Form5Services services);

  void Form_Load() override;
  void Form_Activate() override;

  void Check1_Click(int Index);
  void Command1_Click(int Index);
  void CancelCleanUp();
  // Re-wraps the message box at lngth columns.
  void WrapLines(int lngth);

  // The dialog's state, named as the program names it.
  std::string StartFolder;
  std::string ComposeAuth;
  std::string ComposeUser64;
  std::string ComposePassword64;
  std::string GradeChoice;
  std::string PostingChoice = kNoPostingChoice;
  bool ComposeActivated = false;
  bool CheckGuard = false;

 private:
  void ChooseGrades();
  void AttachFile(int k);
  // Empties box Index and unchecks it without running its click again.
  void ClearBox(int Index);
  // Deletes the temp file of attachment k unless another box holds the same file.
  void DeleteTempFile(int k);
  bool FromAcceptable(const std::string& from) const;
  // Shows form N with the request in a Tag of its own and returns its answer.
  std::string ShowDialog(int formNumber, const std::string& request);
  int Message(const std::string& text);
  // Box k (0 .. kGradesBox) of the attachments and the grades, and its check box;
  // std::out_of_range beyond.
  Control& PathBox(int k) const { return *pathBoxes_.at(static_cast<std::size_t>(k)); }
  Control& Check(int k) const { return *checks_.at(static_cast<std::size_t>(k)); }
  Control& MessageBox() const { return *message_; }

  Form5Services services_;

  // The controls, kept as they are declared (form5_controls.cpp).
  Control* instruction_ = nullptr;                    // Label1
  Control* from_ = nullptr;                           // Text2(4)
  Control* subject_ = nullptr;                        // Text2(5)
  Control* message_ = nullptr;                        // Text1
  std::array<Control*, kGradesBox + 1> checks_{};     // Check1
  std::array<Control*, kGradesBox + 1> pathBoxes_{};  // Text2(0 .. kGradesBox)
};

}  // namespace velmar
