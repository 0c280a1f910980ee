#pragma once

// File > "Export as CSV..." and "Import as CSV...", and the "WebCT-VANTA" menu: the export of
// chosen columns for the WebCT grade uploader (and its start), and the WebCT import. Both
// imports go through the CSV column dialog (Form7) and then the pair loader.

#include <string>
#include <utility>
#include <vector>

#include "common/site_config.h"
#include "platform/dialog_runner.h"
#include "platform/launcher.h"
#include "platform/ui.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/exchange/pairs/pair_file_loader.h"
#include "velmar/model/gradebook.h"

namespace velmar {

inline constexpr const char* kGradeUploadPath = "/gradeupload/WebStart-GradeUpload.jnlp";
inline constexpr const char* kDefaultGradeUploader = "javaws";
inline constexpr const char* kCsvFileFilter = "(*.csv) (*.csv);;(*.*) (*)";

class CsvCommands {
 public:
  // All references must outlive the object; clipTempFile is read at each command.
  CsvCommands(Gradebook& book, Calculator& calc, Ui& ui, DialogRunner& dialogs, Launcher& launcher,
              const SiteConfig& site, const std::string& clipTempFile, PairFileLoader& pairs);

  // 1 export every student and column to a CSV file; 2 the CSV import.
  void ExportCSV_Click(int Index);
  // 1 WebCT export and uploader start; 2 WebCT import (by user id); 3 CSV import (by number).
  void mnuWebCTcsv_Click(int Index);
  // Starts program with its arguments (and the extra environment); false after telling the
  // user when it could not be started.
  bool LaunchExternalProgram(const std::string& program, const std::vector<std::string>& arguments,
                             const LaunchEnvironment& environment);

  // The uploader's program and its argument, from the site settings.
  std::string GradeUploader() const;
  std::string GradeUploadAddress() const;

  // The folder of the CSV file chosen last for an import ("" until then).
  std::string CsvImportFolder;

 private:
  void WebctExport();
  void Import(int Index);

  Gradebook& book_;
  Calculator& calc_;
  Ui& ui_;
  DialogRunner& dialogs_;
  Launcher& launcher_;
  const SiteConfig& site_;
  const std::string& clipTempFile_;
  PairFileLoader& pairs_;
};

}  // namespace velmar
