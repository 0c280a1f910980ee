/*
 * Dispatches one report-file write by mode to the file calls and turns their system errors into
 * ReportFileError.
 */
#include "velmar/reports/report_file.h"

#include <system_error>

#include "velmar/model/descriptor_io.h"

namespace velmar {

void WriteReportFile(const std::string& path, const std::string& bytes, ReportFileMode mode) {
  try {
    switch (mode) {
      case ReportFileMode::kReplace:
        ReplaceFile(path, bytes);
        break;
      case ReportFileMode::kNew:
        WriteNewFile(path, bytes);
        break;
      case ReportFileMode::kNewPrivate:
        WriteNewFile(path, bytes, 0600);
        break;
    }
  } catch (const std::system_error& e) {
    // Only std::system_error is rewrapped, as the system's reason, a CR LF, then the path; any
    // other exception passes through unchanged.
    throw ReportFileError(e.code().message() + "\r\n" + path);
  }
}

}  // namespace velmar
