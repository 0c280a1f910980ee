#pragma once

// Writes one report or mail file whole. A failure throws ReportFileError whose text is the
// system's reason and the path, for the message the user sees.

#include <stdexcept>
#include <string>

namespace velmar {

class ReportFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ReportFileMode {
  kReplace,  // the file the user chose in the save dialog, which asked before replacing it
  kNew,      // a file of a new folder: one that exists (a link put there) is never written
};

void WriteReportFile(const std::string& path, const std::string& bytes, ReportFileMode mode);

}  // namespace velmar
