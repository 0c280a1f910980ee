#pragma once

#include <ctime>

namespace hushtool {

// Linux keeps no settable creation time: only the last-access and last-write
// times (with nanoseconds) travel from the input to the output.
struct FileTimes {
  bool valid = false;
  timespec access{};
  timespec write{};
};

// Reads the times of an open file; a failure gives invalid times (ignored).
FileTimes SaveFileTimes(int fd);
// Sets the times of an open file; does nothing for invalid times. Failures are ignored.
void RestoreFileTimes(int fd, const FileTimes& times);

}  // namespace hushtool
