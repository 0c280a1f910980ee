/*
 * Copies a file's last-access and last-write times through fstat and futimens, with a valid flag
 * recording whether the read succeeded so that a failed read restores nothing.
 */
#include "hushtool/file_times.h"

#include <sys/stat.h>

namespace hushtool {

FileTimes SaveFileTimes(int fd) {
  struct stat info {};
  FileTimes times;
  if (fstat(fd, &info) == 0) {
    times.valid = true;
    times.access = info.st_atim;
    times.write = info.st_mtim;
  }
  return times;
}

void RestoreFileTimes(int fd, const FileTimes& times) {
  if (!times.valid) {
    return;
  }
  const timespec both[2] = {times.access, times.write};
  (void)futimens(fd, both);
}

}  // namespace hushtool
