#pragma once

// Tools > Send E-Mail (MailSend, entries 1 to 7): the instructions, the send to every flagged
// student (2) and the sample to the instructor (3) through the compose dialog, the mail-file
// writer and the sender, and the four mail settings of the class, which the gradebook file
// keeps.

#include <functional>
#include <string>

namespace velmar {

class Calculator;
class DialogRunner;
class GradebookWindow;
class MailFileWriter;
class Settings;
class Ui;
struct Gradebook;
struct MailRun;
struct PrintState;

// The example address the prompts offer (a reserved domain).
inline constexpr const char* kExampleMailAddress = "jsmith@example.org";
inline constexpr const char* kBadSmtpServerName =
    "Invalid SMTP Mail Server name: it may not contain commas, blanks or control characters";
inline constexpr const char* kMailPreferencesMissing =
    "Error..Mail Preferences Missing\r\n\r\nUse Send Mail menu and provide: Mail\r\n"
    "From address and SMTP Mail Server name\r\n";
inline constexpr const char* kFlaggedStudentsNotFound =
    "Flagged Students Not Found?\r\nOnly flagged students with student numbers can be sent "
    "mail. Send\r\nto all students by using the Edit menu command Flag All Students";
inline constexpr const char* kNothingToSend = "Nothing specified for sending? E-mail Cancelled";
inline constexpr const char* kQuestionableAddress =
    "Missing or Questionable format of e-mail address?";
inline constexpr const char* kMailStepAborted = "Fatal..E-Mail Creation Step Aborted";

struct MailCommandsServices {
  Ui& ui;
  DialogRunner& dialogs;
  Calculator& calc;      // CalcWarning, UseCol, PutCol, FinalParse
  PrintState& printing;  // SubstituteF, OmitStats
  MailRun& mail;
  // The mail-file writer (the HTML reports): 3 with the marks, 4 with the message only.
  MailFileWriter& mailFiles;
  // The user's settings, which remember the mail servers confirmed for the login; saved through
  // storeSetting, which tells the user when a save fails.
  Settings& settings;
  std::function<void(const std::string& section, const std::string& key, const std::string& value)>
      storeSetting;
};

class MailCommands {
 public:
  // All references must outlive the object.
  MailCommands(Gradebook& book, GradebookWindow& window, MailCommandsServices services);

  // 1 the instructions, 2 the send, 3 the sample, 4 the format, 5 the From address, 6 the SMTP
  // server, 7 whether the server needs a login.
  void MailSend_Click(int Index);

 private:
  void Instructions();
  bool AskSampleAddress();
  void Send();
  // Whether the login may go to the class's server: asks once for a server that is neither the
  // site's nor confirmed before.
  bool MaySendLogin();
  void ConfirmServer(const std::string& server);
  // The compose dialog's answer into the MailRun; false when the run stops.
  bool WriteMailFiles(const std::string& gradeChoice);
  void DeleteAttachmentTemps();
  void ChooseFormat();
  void ChooseFromAddress();
  void ChooseSmtpServer();
  void ChooseSmtpAuth();
  void ShowCaption(int index);

  Gradebook& book_;
  GradebookWindow& window_;
  MailCommandsServices s_;
};

// The instructions of entry 1, each line followed by CR LF.
std::string MailInstructions();
// The text shown before a sample send, each line followed by CR LF.
std::string SampleSendText();
// The From prompt of entry 5.
std::string MailFromPrompt(const std::string& defaultMailFrom);
// The question when some counted students have no address (" 3 Missing E-Mail Addresses" ...).
std::string MissingAddressesText(int missing, bool all);

}  // namespace velmar
