/*
 * Builds the messages for oversized input, each limit in MiB, and rejects a buffer that holds a
 * line longer than the line limit.
 */
#include "common/input_limits.h"

#include <string>

namespace velmar {

InputTooLarge InputTooLarge::File() {
  return InputTooLarge("Error..File size limit exceeded (" +
                       std::to_string(kMaxInputFileBytes >> 20) + " MB)");
}

InputTooLarge InputTooLarge::Line() {
  return InputTooLarge("Error..Line length limit exceeded (" +
                       std::to_string(kMaxInputLineBytes >> 20) + " MB)");
}

void CheckLineLengths(std::string_view bytes) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      end = bytes.size();
    }
    if (end - start > kMaxInputLineBytes) {
      throw InputTooLarge::Line();
    }
    // A CRLF pair leaves an empty segment between CR and LF, which never trips the check.
    start = end + 1;
  }
}

}  // namespace velmar
