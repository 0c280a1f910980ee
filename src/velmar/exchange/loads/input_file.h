#pragma once

// A text file that a load reads from outside: opened read-only, its first line checked for line
// ends of a line feed alone, which ConvertLineFeedOnlyFiles may repair.
//
//   std::string bytes;
//   if (ReadRepairedInput(ui, path, bytes) != InputRead::kRead) return;

#include <string>

#include "platform/ui.h"

namespace velmar {

enum class InputRead {
  kRead,      // bytes hold the whole file, whose first line has no lone line feed
  kDeclined,  // the file is past a limit, or the repair was declined or failed (the messages
              // were shown)
  kFailed,    // the file could not be opened or read
};

// Reads path whole; while its first line holds a line feed, offers the repair and reads the
// repaired file again. A file past kMaxInputFileBytes or with a line past kMaxInputLineBytes
// is refused with a message naming it.
InputRead ReadRepairedInput(Ui& ui, const std::string& path, std::string& bytes);

// Whether path is within the limits of ReadRepairedInput; when not, says so (as it does) and
// gives false. For a load that must refuse the file before it changes anything. A file that
// cannot be read passes: the read reports it.
bool WithinInputLimits(Ui& ui, const std::string& path);

}  // namespace velmar
