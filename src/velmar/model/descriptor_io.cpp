#include "velmar/model/descriptor_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace velmar {

namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

std::string ReadAllBytes(int fd) {
  std::string bytes;
  char buffer[65536];
  off_t offset = 0;
  for (;;) {
    ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      ThrowErrno("read");
    }
    if (n == 0) {
      return bytes;
    }
    bytes.append(buffer, static_cast<size_t>(n));
    offset += n;
  }
}

void WriteAllAndSync(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      ThrowErrno("write");
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    ThrowErrno("fsync");
  }
}

void WriteNewFile(const std::string& path, const std::string& bytes, unsigned mode) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) {
    ThrowErrno("create " + path);
  }
  try {
    // An older file of that name keeps its own mode through O_TRUNC.
    if (mode != 0666 && ::fchmod(fd, mode) != 0) {
      ThrowErrno("chmod " + path);
    }
    WriteAllAndSync(fd, bytes);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) {
    ThrowErrno("close " + path);
  }
}

}  // namespace velmar
