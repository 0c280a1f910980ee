/*
 * Runs the CSV and WebCT menu commands for the window's book. The plain export writes the book to
 * a chosen CSV file. The WebCT export writes the chosen columns to a private temporary file and
 * starts the grade uploader on it. The imports pick a CSV file and pass its path, the key field
 * and a pair-file path to the column dialog through its tag. They load the pairs only when the
 * dialog sets the tag to "OK". CsvImportFolder carries the import folder from one import to the
 * next.
 */
#include "velmar/window/csv/csv_commands.h"

#include <unistd.h>

#include <exception>

#include "platform/private_temp.h"
#include "velmar/exchange/csv/csv_column_request.h"
#include "velmar/exchange/csv/csv_export.h"
#include "velmar/exchange/pairs/dpc_load.h"
#include "velmar/exchange/pairs/pair_file.h"
#include "velmar/exchange/pairs/private_file.h"
#include "velmar/model/current_directory.h"
#include "velmar/model/extract_path.h"
#include "velmar/model/message_box.h"
#include "velmar/model/reject_unc_path.h"

namespace velmar {

namespace {

constexpr const char* kEmptyCsv = "Empty VLM...nothing to export or import into";
constexpr const char* kEmptyWebct = "Empty VLM...nothing to export or load into";

}  // namespace

CsvCommands::CsvCommands(Gradebook& book, Calculator& calc, Ui& ui, DialogRunner& dialogs,
                         Launcher& launcher, const SiteConfig& site,
                         const std::string& clipTempFile, PairFileLoader& pairs)
    : book_(book),
      calc_(calc),
      ui_(ui),
      dialogs_(dialogs),
      launcher_(launcher),
      site_(site),
      clipTempFile_(clipTempFile),
      pairs_(pairs) {}

void CsvCommands::ExportCSV_Click(int Index) {
  if (book_.NumStudents == 0) {
    MessageBox(ui_, kEmptyCsv, MsgStyle::kQuestion);
    return;
  }
  // A true CalcWarning ends the export before any dialog opens.
  if (calc_.CalcWarning()) {
    return;
  }
  // Index 2 is the import, so it is sent on as the CSV import by student number.
  if (Index == 2) {
    mnuWebCTcsv_Click(3);
    return;
  }
  FileDialogRequest request;
  request.title = "Save As";
  request.initialFolder = CurrentDirectory();
  request.filter = kCsvFileFilter;
  request.confirmOverwrite = true;
  const std::string path = ui_.SaveFileName(request);
  if (path.empty() || RejectUncPath(ui_, path)) {
    return;
  }
  try {
    // The busy pointer ends with the try block, so it is off before either message shows.
    BusyCursor busy(ui_);
    WriteCsvFile(path, CsvExportText(book_));
  } catch (const std::exception& e) {
    MessageBox(ui_, "CSV File Not Saved...\r\n" + path + "\r\n" + e.what(), MsgStyle::kExclamation);
    return;
  }
  MessageBox(ui_, "CSV File Saved...\r\n" + path, MsgStyle::kInformation);
}

void CsvCommands::mnuWebCTcsv_Click(int Index) {
  // Any index other than 1 to 3 does nothing.
  if (Index == 1) {
    WebctExport();
  } else if (Index == 2 || Index == 3) {
    Import(Index);
  }
}

std::string CsvCommands::GradeUploader() const {
  return site_.Value("GradeUploader", kDefaultGradeUploader);
}

std::string CsvCommands::GradeUploadAddress() const {
  // Plain http only for a server the site says has no TLS: the uploader runs what it fetches.
  const std::string scheme = site_.Value("GradeUploadScheme") == "http" ? "http" : "https";
  return scheme + "://" + site_.Value("GradeUploadHost") + kGradeUploadPath;
}

bool CsvCommands::LaunchExternalProgram(const std::string& program,
                                        const std::vector<std::string>& arguments,
                                        const LaunchEnvironment& environment) {
  if (launcher_.StartDetached(program, arguments, environment)) {
    return true;
  }
  MessageBox(ui_,
             "Launch of a required java module failed..\r\n\r\n"
             "Please read the Help topic for this option,\r\n"
             "it also provides a direct link for loading\r\n"
             "the required module. Highlight this menu\r\n"
             "item and then press the F1 key for Help.\r\n",
             MsgStyle::kInformation);
  return false;
}

void CsvCommands::WebctExport() {
  if (book_.NumStudents == 0) {
    MessageBox(ui_, kEmptyWebct, MsgStyle::kQuestion);
    return;
  }
  if (calc_.CalcWarning()) {
    return;
  }
  // The columns chosen here are read back from calc_.SelectedCols for the export.
  if (!calc_.RequestColumns(true)) {
    return;
  }
  try {
    const std::string folder = PrivateTempFolder();
    const std::string path = folder + kWebctExportName;
    {
      BusyCursor busy(ui_);
      ReplacePrivateFile(path, WebctExportText(book_, calc_.SelectedCols.Columns()));
    }
    // The uploader looks for the file in its TEMP folder.
    const std::string temp =
        folder.size() > 1 && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
    // A trailing slash is stripped for TEMP, so "/tmp/v/" becomes "/tmp/v", while "/" alone stays
    // as it is. When the launch fails, the export file is deleted because nothing will read it.
    if (!LaunchExternalProgram(GradeUploader(), {GradeUploadAddress()}, {{"TEMP", temp}})) {
      ::unlink(path.c_str());
    }
  } catch (const std::exception& e) {
    MessageBox(ui_, e.what(), MsgStyle::kInformation);
  }
}

void CsvCommands::Import(int Index) {
  if (book_.NumStudents == 0) {
    MessageBox(ui_, kEmptyWebct, MsgStyle::kQuestion);
    return;
  }
  const bool webct = Index == 2;
  // The WebCT import matches on the user id and the CSV import on the student number, and the pair
  // loader is given the matching id kind.
  const std::string key = webct ? kCsvKeyUserId : kCsvKeyStudentNumber;
  try {
    // The first import starts in the current directory; later imports start in the folder of the
    // last file chosen.
    if (CsvImportFolder.empty()) {
      CsvImportFolder = CurrentDirectory();
    }
    FileDialogRequest request;
    request.title = "Open";
    request.initialFolder = CsvImportFolder;
    request.filter = kCsvFileFilter;
    request.mustExist = true;
    const std::string path = ui_.OpenFileName(request);
    if (path.empty() || RejectUncPath(ui_, path)) {
      return;
    }
    CsvImportFolder = ExtractPath(path);
    // The pair file goes into the private folder: make sure it is there and ours. It is this
    // import's alone and goes however the import ends.
    PrivateTempFolder();
    const PairFile pairs(clipTempFile_);
    const std::string& pairFile = pairs.Path();
    std::string tag = CsvColumnRequest{key, path, pairFile}.Compose();
    // Form7 reads the request from tag and writes back "OK" or "CANCEL"; anything other than "OK"
    // ends the import.
    dialogs_.ShowForm(kCsvColumnForm, tag);
    ui_.ProcessPendingEvents();
    if (tag != "OK") {
      return;
    }
    pairs_.LoadPairFile(webct ? kIdEmailUserId : kIdStudentNumber, pairFile);
  } catch (const std::exception& e) {
    // The busy pointer is turned off first, so the message does not show under it.
    ui_.SetBusy(false);
    MessageBox(ui_, e.what(), MsgStyle::kInformation);
  }
}

}  // namespace velmar
