// "e-file form": the grade e-file, written in "gradesubmissions", encrypted by hushtool and,
// from the campus network after the institutional login and the directory check, mailed to
// the Registrar through the mail sender.

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/conversions.h"
#include "common/scrambler.h"
#include "common/site_config.h"
#include "common/tag_field.h"
#include "common/text.h"
#include "platform/dialog_runner.h"
#include "platform/local_address.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/exchange/mail/mail_send_request.h"
#include "velmar/exchange/registrar/grade_efile.h"
#include "velmar/exchange/registrar/grade_submit_commands.h"
#include "velmar/exchange/registrar/grade_submit_window.h"
#include "velmar/model/current_directory.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/held_temporary.h"
#include "velmar/model/message_box.h"
#include "velmar/model/my_date.h"
#include "velmar/model/remote_authenticator.h"

namespace velmar {

namespace {

// Text that is not numeric, or a value outside 1 to 65535, gives the fallback; the int cast drops
// a fraction, so "25.9" gives 25 and "0" gives the fallback.
int SiteNumber(const SiteConfig& site, const char* key, int fallback) {
  const std::string text = site.Value(key);
  if (!IsNumeric(text)) {
    return fallback;
  }
  const double v = Val(text);
  return v >= 1 && v <= 65535 ? static_cast<int>(v) : fallback;
}

// The error_code overload swallows any failure, a missing file included.
void RemoveQuietly(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

// Makes the e-file folder when missing. False when a link or a file has its name: followed,
// it would take the grades, in the clear and encrypted, wherever it leads.
bool MakeGradeFileFolder(const std::string& path) {
  // An existing name is expected on later runs, so EEXIST is not an error; what has the name is
  // judged next.
  if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
    throw std::system_error(errno, std::generic_category(), path);
  }
  // lstat does not follow a symbolic link, so a link to a folder reports a link and the function
  // returns false; an existing plain file returns false as well.
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    throw std::system_error(errno, std::generic_category(), path);
  }
  return S_ISDIR(st.st_mode);
}

}  // namespace

// The tool's path is a plain concatenation, so programFolder must end in a separator; the SMTP
// port and directory timeout fall back on 25 and 10.
GradeEFileSettings GradeEFileSettings::FromSite(const SiteConfig& site,
                                                const std::string& programFolder) {
  GradeEFileSettings s;
  s.hushtool = programFolder + "hushtool";
  s.sharedToolValue = site.Value("SharedToolValue");
  s.campusPrefix = site.Value("CampusAddressPrefix");
  s.smtpServer = site.Value("DefaultSmtpServer");
  s.smtpPort = SiteNumber(site, "SmtpPort", 25);
  s.mailDomain = site.Value("InstitutionMailDomain");
  s.directory.host = site.Value("DirectoryHost");
  s.directory.baseDn = site.Value("DirectoryBaseDn");
  s.directory.timeoutSeconds = SiteNumber(site, "DirectoryTimeout", 10);
  return s;
}

std::string TextViewerRequest(const std::string& caption, const std::string& text) {
  return caption + "\r\n" + text;
}

void GradeSubmitCommands::SaveEFile(int submitrevision, int Index) {
  switch (Index) {
    case 1:
      CreateGradeEFile(submitrevision, false);
      break;
    case 2:
      CreateGradeEFile(submitrevision, true);
      break;
    case 3:
      ViewEncryptedGradeFiles();
      break;
    default:
      break;
  }
}

HushtoolFields GradeSubmitCommands::ToolFields(const std::string& mode, const std::string& input,
                                               const std::string& output) const {
  const PinSet& pins = s_.book.Pins;
  // An empty value stays empty and is not passed to Encrypt; any other value goes through Encrypt
  // in "D" mode.
  auto plain = [](const std::string& scrambled) {
    return scrambled.empty() ? std::string() : Encrypt("D", scrambled);
  };
  return {plain(s_.settings.sharedToolValue),
          mode,
          input,
          output,
          plain(pins.InstructorPIN),
          plain(pins.DepartmentPIN),
          plain(pins.EnteredPIN)};
}

bool GradeSubmitCommands::CampusAndLogin() {
  // The machine counts as on campus only when the local address used towards the SMTP server
  // begins with the site's prefix; an empty address or empty prefix counts as off campus.
  const std::string address = LocalAddressTowards(s_.settings.smtpServer, s_.settings.smtpPort);
  const std::string& prefix = s_.settings.campusPrefix;
  if (!address.empty() && !prefix.empty() && address.compare(0, prefix.size(), prefix) == 0) {
    OnCampus = true;
    // Login and directory check run once in a program run; a later send reuses Authenticated and
    // AuthUsername.
    if (!Authenticated) {
      std::string password;
      bool passed = s_.authenticator.RemoteAuthenticate(AuthUsername, password, kCampusNote);
      // The password is overwritten with NULs at its own length as soon as the login has used it.
      password.assign(password.size(), '\0');
      if (passed) {
        // With no Directory the check fails, so the login alone never authenticates.
        passed =
            s_.directory && LDAPfacultystaff(*s_.directory, s_.settings.directory, AuthUsername,
                                             [this] { s_.ui.ProcessPendingEvents(); });
      }
      // A failed login leaves OnCampus true and Authenticated false, and the command ends without
      // a file.
      if (!passed) {
        return false;
      }
      Authenticated = true;
    }
    return true;
  }
  // Off campus, OK lets the file be made without mailing: OnCampus false stops the mail step
  // later.
  const int answer =
      MessageBox(s_.ui, address + " is not part of the IP space for UBM\r\n\r\n" + kCampusNote,
                 MsgStyle::kOkCancel + MsgStyle::kInformation);
  if (answer != MsgAnswer::kOk) {
    return false;
  }
  OnCampus = false;
  return true;
}

bool GradeSubmitCommands::WriteGradeEFile(const std::string& path, int submitrevision,
                                          GradeCounts& counts, HeldTemporary& clear) {
  const Gradebook& book = s_.book;
  const bool submission = submitrevision == kSubmission;
  std::string text;
  bool complete = true;
  for (int row = 1; row <= book.NumStudents; ++row) {
    const auto& info = book.StudentInfo[row];
    // A revision's loop ends at the first row whose Section lacks the leading '*', so the flagged
    // rows must come first in the order.
    if (!submission && info[Slot::Section].rfind('*', 0) != 0) {
      break;
    }
    // One blank section stops the whole file; the rows before it are kept as the partial file.
    if (Trim(info[Slot::Section]).empty()) {
      MessageBox(s_.ui, kBlankSectionFileText, MsgStyle::kOk + MsgStyle::kCritical);
      complete = false;
      break;
    }
    const std::string status = Left(info[Slot::Status], 3);
    // A submission reports the Original column; a revision reports the Revised column, then checks
    // Original by submission rules so that a status such as INC can still be the original grade.
    const RegistrarGrade reported = GradeSubmitChecks(
        book.Grades[row][submission ? Original : Revised], status, submitrevision);
    RegistrarGrade original;
    if (!submission && reported.stop == GradeStop::None) {
      original = GradeSubmitChecks(book.Grades[row][Original], status, kSubmission);
    }
    // A stop on the reported grade wins over one on the original.
    const GradeStop stop = reported.stop != GradeStop::None ? reported.stop : original.stop;
    if (stop != GradeStop::None) {
      MessageBox(s_.ui, GradeStopText(stop, info[Slot::LastName] + "," + info[Slot::GivenName]),
                 MsgStyle::kOk + MsgStyle::kCritical);
      complete = false;
      break;
    }
    // The counts follow the reported grade, which in a revision is the revised one.
    CountGrade(counts, reported.grade);
    ++counts.total;
    text += submission ? GradeEFileLine(book, row, submitrevision, reported.grade, "")
                       : GradeEFileLine(book, row, submitrevision, original.grade, reported.grade);
  }
  // The partial text goes to the e-file's own name, not to the held temporary.
  if (!complete) {
    // What was written stays, under the e-file's name, for the user to see: made anew (a link
    // there is replaced, never followed) and, grades in the clear, for the owner only.
    ReplaceFile(path, text, 0600);
    return false;
  }
  // Only a complete file reaches the temporary that hushtool encrypts.
  clear.Write(text);
  return true;
}

void GradeSubmitCommands::MailToRegistrar(const std::string& folder, const std::string& encrypted) {
  MailSendRequest request;
  // A server set in the gradebook overrides the site's server.
  request.server =
      s_.book.DefaultSmtpServer.empty() ? s_.settings.smtpServer : s_.book.DefaultSmtpServer;
  request.auth = kGradeSubmitMode;
  request.user64 = " ";
  request.password64 = " ";
  request.mailFolder = folder;
  request.from = AuthUsername + "@" + s_.settings.mailDomain;
  request.subject = kGradeSubmitSubject;
  request.contentType = "text/html";
  request.attachments = {encrypted, "", ""};
  std::string tag;
  try {
    // An encoding failure is reported and nothing is sent; the encrypted file stays saved.
    tag = EncodeMailSendRequest(request);
  } catch (const TagFieldError& error) {
    MessageBox(s_.ui, std::string(error.what()) + "\r\nGrade File Not Sent",
               MsgStyle::kExclamation);
    return;
  }
  s_.dialogs.ShowForm(kGradeMailSenderForm, tag);
}

void GradeSubmitCommands::CreateGradeEFile(int submitrevision, bool send) {
  Gradebook& book = s_.book;
  // The check looks only at the instructor and department PINs; the header is set just for the
  // read-me and cleared after it.
  if (book.Pins.InstructorPIN.empty() && book.Pins.DepartmentPIN.empty()) {
    book.Pins.PinNoteHeader = kGradeFileNoPinHeader;
    s_.window.ShowPinReadMe();
    book.Pins.PinNoteHeader = "";
    return;
  }
  // GradeSubmitPrompts sets Original and Revised, which WriteGradeEFile and the summary use.
  if (s_.calc.CalcWarning() || !GradeSubmitPrompts(submitrevision)) {
    return;
  }
  ReportOrder(submitrevision);
  // After ReportOrder the first row's section names the file; a revision requires that row to be
  // flagged and drops the '*'.
  std::string section = Trim(book.StudentInfo[1][Slot::Section]);
  if (submitrevision == kRevision) {
    if (section.rfind('*', 0) != 0) {
      MessageBox(s_.ui, kNoFlaggedText, MsgStyle::kOk + MsgStyle::kInformation);
      return;
    }
    section.erase(0, 1);
  }
  // Only sending asks for the campus check and the login; a file-only command never does.
  if (send && !CampusAndLogin()) {
    return;
  }
  std::string folder;
  std::string plain;
  try {
    // The folder name is appended straight to CurrentDirectory(), which must end in a separator.
    folder = CurrentDirectory() + kGradeFileFolder;
    if (!MakeGradeFileFolder(folder)) {
      MessageBox(s_.ui, kGradeFolderRefusedText + folder, MsgStyle::kOk + MsgStyle::kCritical);
      return;
    }
    folder += "/";
    // Clear copies left by a killed run are removed: names made with the clear stem whose start is
    // empty or a double quote, the first character of every e-file line.
    RemoveStaleTemporaries(
        folder, [](const std::string& name) { return IsHeldTemporaryName(name, kClearEFileStem); },
        [](const std::string& start) { return start.empty() || start[0] == '"'; });
    RemoveHushtoolLeftovers(folder);
    // The user part is added whenever a login passed earlier in the run, even when this command
    // only creates the file.
    plain = folder + GradeEFileName(
                         book.Settings.RegistrarCode, SafeNamePart(section), MyTimeStamp(s_.clock),
                         Authenticated ? SafeNamePart(AuthUsername) : "", submitrevision);
  } catch (const std::exception& e) {
    MessageBox(s_.ui, e.what(), MsgStyle::kOk);
    return;
  }
  // With GradeEFileName's "_sub_txt" or "_rev_txt" ending, this gives the "_txt.encrypted" name
  // the viewer accepts.
  const std::string encrypted = plain + ".encrypted";
  auto fileError = [&] {
    MessageBox(s_.ui, "File Error..creating:\r\n" + plain, MsgStyle::kOk + MsgStyle::kCritical);
  };
  std::error_code ec;
  // The tool is checked before any grades are written.
  if (!std::filesystem::is_regular_file(s_.settings.hushtool, ec)) {
    fileError();
    return;
  }
  GradeCounts counts;
  // The grades in the clear, for hushtool to read: under a name only the program makes, so
  // that a kill leaves no e-file behind (the next run removes what it leaves); gone when
  // this command ends.
  std::optional<HeldTemporary> clear;
  // A stop found while writing has already shown its message, so it returns quietly; only an
  // exception gives the file error.
  try {
    clear.emplace(folder, kClearEFileStem, plain);
    if (!WriteGradeEFile(plain, submitrevision, counts, *clear)) {
      return;
    }
  } catch (...) {
    fileError();
    return;
  }
  std::string text;
  // The request text holds the PINs in plain form; it is zeroed right after the run.
  if (!HushtoolText(ToolFields("Encrypt", clear->Path(), encrypted), text)) {
    fileError();
    return;
  }
  HushtoolRun run;
  {
    BusyCursor busy(s_.ui);
    // The busy cursor lasts only as long as the hushtool run.
    run = RunHushtool(s_.processes, s_.ui, s_.settings.hushtool, text, EncryptLimit);
  }
  text.assign(text.size(), '\0');
  if (run == HushtoolRun::NotStarted) {
    clear.reset();
    MessageBox(s_.ui, kUnableToLaunchEncryption, MsgStyle::kOk + MsgStyle::kCritical);
    return;
  }
  // Success needs both a normal end and IsFinishedEncryption; in any other case the clear copy,
  // the partial output and hushtool's leftovers are removed.
  if (run != HushtoolRun::Ended || !IsFinishedEncryption(clear->Path(), encrypted)) {
    clear.reset();
    RemoveQuietly(encrypted);
    // A stopped hushtool leaves its half-built copy.
    RemoveHushtoolLeftovers(folder);
    if (run == HushtoolRun::TimedOut) {
      MessageBox(s_.ui,
                 "File Error..creating:\r\n" + plain + "\r\n\r\n" +
                     HushtoolTimeOutText("encryption", EncryptLimit),
                 MsgStyle::kOk + MsgStyle::kCritical);
      return;
    }
    fileError();
    return;
  }
  // The clear copy is gone before the mail form opens.
  clear.reset();
  // The mail goes only when this command asked to send and the campus check and login both passed.
  if (send && OnCampus && Authenticated) {
    MailToRegistrar(folder, encrypted);
  }
  // The summary and the saved path are shown whether or not the file was mailed.
  MessageBox(s_.ui,
             GradeReportSummary(submitrevision, Original, Revised, counts) +
                 "\r\n\r\nEncrypted Copy of File Saved:\r\n" + encrypted,
             MsgStyle::kOk + MsgStyle::kInformation);
}

}  // namespace velmar
