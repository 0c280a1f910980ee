#pragma once

// Writes one report or mail file. Each appears under its name only whole (written under a
// temporary name in the same folder, flushed, then renamed), so a kill or a full disk leaves
// the old file or none, never a part. A failure throws ReportFileError whose text is the
// system's reason and the path, for the message the user sees.

#include <stdexcept>
#include <string>

namespace velmar {

class ReportFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ReportFileMode {
  kReplace,     // the file the user chose in the save dialog, which asked before replacing it
  kNew,         // a file of a new folder: one that exists (a link put there) is never written
  kNewPrivate,  // the same, for the user alone (mode 0600): a mail file holds marks
};

void WriteReportFile(const std::string& path, const std::string& bytes, ReportFileMode mode);

}  // namespace velmar
