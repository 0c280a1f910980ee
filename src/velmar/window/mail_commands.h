#pragma once

// Tools > Send E-Mail (MailSend, entries 1 to 7): the instructions and the four mail settings
// of the class, which the gradebook file keeps.

#include <string>

namespace velmar {

struct Gradebook;
class GradebookWindow;
class Ui;

// The example address the prompts offer (a reserved domain).
inline constexpr const char* kExampleMailAddress = "jsmith@example.org";
inline constexpr const char* kBadSmtpServerName =
    "Invalid SMTP Mail Server name: it may not contain commas, blanks or control characters";

class MailCommands {
 public:
  // All references must outlive the object.
  MailCommands(Gradebook& book, GradebookWindow& window, Ui& ui);

  // 1 the instructions, 4 the format, 5 the From address, 6 the SMTP server, 7 whether the
  // server needs a login.
  void MailSend_Click(int Index);

 private:
  void Instructions();
  void ChooseFormat();
  void ChooseFromAddress();
  void ChooseSmtpServer();
  void ChooseSmtpAuth();
  void ShowCaption(int index);

  Gradebook& book_;
  GradebookWindow& window_;
  Ui& ui_;
};

// The instructions of entry 1, each line followed by CR LF.
std::string MailInstructions();
// The From prompt of entry 5.
std::string MailFromPrompt(const std::string& defaultMailFrom);

}  // namespace velmar
