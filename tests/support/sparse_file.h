#pragma once

// Huge files that take no room and no time to make: `size` bytes of zeros with `lineEnd`
// written every `every` bytes (the first at `every` - 1; none when `every` is 0), for the
// tests of the readers' limits.

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <string>

namespace velmar::testing {

inline bool MakeSparseFile(const std::string& path, off_t size, off_t every = 0,
                           char lineEnd = '\r') {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    return false;
  }
  bool made = ::ftruncate(fd, size) == 0;
  for (off_t at = every - 1; made && every > 0 && at < size; at += every) {
    made = ::pwrite(fd, &lineEnd, 1, at) == 1;
  }
  return ::close(fd) == 0 && made;
}

}  // namespace velmar::testing
