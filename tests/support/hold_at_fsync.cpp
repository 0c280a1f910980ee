// Preloaded (LD_PRELOAD) into a program under test: its first fsync creates the file that
// HOLD_AT_FSYNC_MARK names and then waits for a signal for ever. A test so holds the program
// at the moment its output is written in full but not yet in place, and stops it there.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

extern "C" int fsync(int) {
  if (const char* mark = std::getenv("HOLD_AT_FSYNC_MARK")) {
    const int fd = ::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
    }
  }
  for (;;) {
    ::pause();
  }
}
