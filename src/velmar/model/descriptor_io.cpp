#include "velmar/model/descriptor_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

namespace velmar {

namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

std::string ReadAllBytes(int fd) {
  // Read straight into a text sized from the file; it grows if the file does meanwhile.
  struct stat st {};
  std::string bytes;
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    bytes.resize(static_cast<size_t>(st.st_size) + 1);
  }
  size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      bytes.resize(done * 2 + 65536);
    }
    ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      ThrowErrno("read");
    }
    if (n == 0) {
      bytes.resize(done);
      return bytes;
    }
    done += static_cast<size_t>(n);
  }
}

void WriteAllAndSync(int fd, const std::string& bytes) {
  WriteAll(fd, bytes);
  SyncFile(fd);
}

void WriteAll(int fd, std::string_view bytes) {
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
}

void SyncFile(int fd) {
  if (::fsync(fd) != 0) {
    ThrowErrno("fsync");
  }
}

void StartWriteback(int fd, off_t offset, off_t length) {
  ::sync_file_range(fd, offset, length, SYNC_FILE_RANGE_WRITE);
}

void CloseInBackground(int fd) {
  if (fd < 0) {
    return;
  }
  try {
    std::thread([fd] { ::close(fd); }).detach();
  } catch (const std::system_error&) {
    ::close(fd);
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
