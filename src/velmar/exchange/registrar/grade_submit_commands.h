#pragma once

// File > Registrar Reports: the read-me note, the printed grade submission and revision forms
// (grade_submit_print.cpp) and the grade e-file (grade_efile_commands.cpp).

#include <chrono>
#include <string>

#include "velmar/exchange/mail/mail_send_request.h"
#include "velmar/exchange/registrar/faculty_directory.h"
#include "velmar/exchange/registrar/grade_submit_checks.h"
#include "velmar/exchange/registrar/hushtool_exchange.h"

namespace velmar {

struct Gradebook;
class Calculator;
class DialogRunner;
class Directory;
class ProcessStarter;
class RemoteAuthenticator;
class SiteConfig;
class Clock;
class GradeSubmitWindow;
class PrintFrame;
class HeldTemporary;
class StudentSorts;
class Ui;

inline constexpr const char* kNoRegistrarCodeText = "Cannot generate without Registrar Code";
inline constexpr const char* kRevisionColumnsText =
    "Grade Revision requires two columns .. the original and revised";
inline constexpr const char* kPerfect100Text = "Final must be based on perfect of 100";
inline constexpr const char* kDecimalsQuestion =
    "Warning .. some grades contain decimal portions\r\nand the Registrar accepts only integer "
    "grades\r\n\r\n  Yes......Continue, VLM will apply rounding as needed\r\n\r\n  No.......Stop, "
    "instructor will create rounded grades\r\n";
inline constexpr const char* kNoFlaggedText = "No Flagged Students found for Grade Revision?";
inline constexpr const char* kGradeFileNoPinHeader =
    "************ Grade File NOT Created ************\r\n\r\nVLM files must first have a PIN, "
    "see menu\r\n\r\nFile > PIN(s)...";
inline constexpr const char* kCampusNote =
    "Grades submissions are restricted to campus and\r\nrequires your UBM faculty/staff "
    "authentication.\r\n\r\nThe grade file may still be generated, however its\r\nsubmission "
    "will require your action to deliver it.\r\n";
inline constexpr const char* kBlankSectionFileText =
    "Blank section or career code fields encountered\r\nproblem student(s) moved to top of VLM "
    "file\r\nProcess abandoned..incomplete file produced";
inline constexpr const char* kGradeFolderRefusedText =
    "Grade File NOT Created\r\n\r\nA link or a file, not a folder, has the name:\r\n";
inline constexpr const char* kUnableToLaunchEncryption = "Unable to Launch Encryption";
inline constexpr const char* kUnableToLaunchDecryption = "Unable to Launch Decryption";
inline constexpr const char* kNotAnEncryptedGradeFile =
    "Only encrypted grade files (*_txt.encrypted) can be viewed";
inline constexpr const char* kDamagedEFileText =
    "This file failed its check and may be damaged; it is not shown:\r\n";
inline constexpr const char* kGradeSubmitSubject = "Encrypted Grade File Submission";
// The dialogs the e-file shows, by form number: the mail sender and the read-only viewer.
inline constexpr int kGradeMailSenderForm = kMailSenderForm;
inline constexpr int kTextViewerForm = 9;

// The site values of the e-file (examples/site.conf lists them).
struct GradeEFileSettings {
  std::string hushtool;         // the program, beside velmar
  std::string sharedToolValue;  // scrambled
  std::string campusPrefix;
  std::string smtpServer;  // DefaultSmtpServer
  int smtpPort = 25;
  std::string mailDomain;
  DirectorySettings directory;

  static GradeEFileSettings FromSite(const SiteConfig& site, const std::string& programFolder);
};

// The viewer's request: a caption line, CR LF, then the text to show.
std::string TextViewerRequest(const std::string& caption, const std::string& text);

struct GradeSubmitServices {
  Gradebook& book;
  Calculator& calc;
  StudentSorts& sorts;
  GradeSubmitWindow& window;
  Ui& ui;
  PrintFrame& frame;
  Clock& clock;
  DialogRunner& dialogs;
  ProcessStarter& processes;
  RemoteAuthenticator& authenticator;
  Directory* directory;  // none: the directory check fails
  GradeEFileSettings settings;
};

class GradeSubmitCommands {
 public:
  explicit GradeSubmitCommands(GradeSubmitServices services) : s_(services) {}

  // "Read Me Note...".
  void ReadMe_Click();
  // "print form" of Grade Submission and Grade Revision.
  void PrintGradeSubmit1_Click() { PrintGradeSubmitPage(kSubmission); }
  void PrintGradeSubmit2_Click() { PrintGradeSubmitPage(kRevision); }
  void PrintGradeSubmitPage(int submitrevision);

  // "e-file form" of Grade Submission (S) and Grade Revision (R): 1 create file only, 2 create
  // and send file to Registrar, 3 view encrypted files.
  void SaveEFileS_Click(int Index) { SaveEFile(kSubmission, Index); }
  void SaveEFileR_Click(int Index) { SaveEFile(kRevision, Index); }
  void CreateGradeEFile(int submitrevision, bool send);
  void ViewEncryptedGradeFiles();

  // The checks before a report and its column choice; false = stop. Sets Original and
  // Revised.
  bool GradeSubmitPrompts(int submitrevision);
  // A submission unflags everyone; both sort by section, course identity and name.
  void ReportOrder(int submitrevision);

  // The columns of the last report: the reported (or original) and the revised column.
  int Original = 0;
  int Revised = 0;

  // Run state, never saved: the last campus check succeeded; the remote login and the
  // directory check have both passed in this run; the user name that passed the login.
  bool OnCampus = false;
  bool Authenticated = false;
  std::string AuthUsername;

  // How long hushtool may take.
  std::chrono::seconds EncryptLimit = kEncryptLimit;
  std::chrono::seconds DecryptLimit = kDecryptLimit;

 private:
  void SaveEFile(int submitrevision, int Index);
  // The campus check, the login and the directory check; false when the command ends.
  bool CampusAndLogin();
  // Writes the plain e-file into `clear`; false when a check stopped it (already reported),
  // and then what was written stays under path.
  bool WriteGradeEFile(const std::string& path, int submitrevision, GradeCounts& counts,
                       HeldTemporary& clear);
  // The hushtool fields with the book's PINs in plain text.
  HushtoolFields ToolFields(const std::string& mode, const std::string& input,
                            const std::string& output) const;
  void MailToRegistrar(const std::string& folder, const std::string& encrypted);

  GradeSubmitServices s_;
};

// True when a column's Perfect counts as exactly 100: "perfect", or a number whose Val is 100.
bool PerfectIs100(const std::string& perfect);

}  // namespace velmar
