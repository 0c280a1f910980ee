/*
 * Builds the text shown when a save fails, either from an errno value or from the writer's
 * refusal.
 */
#include "velmar/window/commands/save_error_text.h"

#include <cerrno>
#include <cstring>

namespace velmar {

std::string SaveErrorReason(int error) {
  switch (error) {
    case 0:
      return "";
    case ENOSPC:
      return "The disk is full.";
    case EDQUOT:
      return "Your disk quota is used up.";
    case EFBIG:
      return "The file is larger than the system allows.";
    case EROFS:
      return "The disk is read-only.";
    case EACCES:
    case EPERM:
      return "The folder is read-only: you have no permission to write in it.";
    case ENOENT:
    case ENOTDIR:
      return "The folder no longer exists.";
    case EISDIR:
      return "A folder has the file's name.";
    case EIO:
      return "The disk could not be written (input/output error).";
    default:
      // Any errno not named above is given in the C library's own words, from strerror.
      return std::string("The system says: ") + std::strerror(error) + ".";
  }
}

std::string SaveErrorText(const SaveResult& result, const std::string& keptFile) {
  std::string text = kSaveErrorHeader;
  const std::string reason =
      !result.refusal.empty() ? result.refusal : SaveErrorReason(result.error);
  // The blank line after the header is added only when a detail follows, so a bare failure shows
  // just the two header lines.
  if (!reason.empty() || !keptFile.empty()) {
    text += "\r\n";
  }
  if (!reason.empty()) {
    text += "\r\n" + reason;
  }
  // For example, ENOSPC with a kept file gives the header, a blank line, "The disk is full.", the
  // unchanged line and then the path.
  if (!keptFile.empty()) {
    text += "\r\nThe file on disk is unchanged:\r\n" + keptFile;
  }
  return text;
}

}  // namespace velmar
