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
  kDeclined,  // the repair was declined or failed (its messages were shown)
  kFailed,    // the file could not be opened or read
};

// Reads path whole; while its first line holds a line feed, offers the repair and reads the
// repaired file again.
InputRead ReadRepairedInput(Ui& ui, const std::string& path, std::string& bytes);

}  // namespace velmar
