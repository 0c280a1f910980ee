/*
 * Reads, flushes, closes and checks a held file descriptor with POSIX calls, and a failed read
 * throws std::system_error built from errno. ReadAllBytes reads with pread at explicit offsets, so
 * it never moves the descriptor's position. Its buffer is bounded by kMaxInputFileBytes.
 */
#include "velmar/model/descriptor_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>

#include "common/input_limits.h"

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
    if (st.st_size > kMaxInputFileBytes) {
      throw InputTooLarge::File();
    }
    // The extra byte gives the read that reports end of file room already in place. For a 100-byte
    // file, the first pread fills 100 of 101 bytes, and the next returns 0 without any growth.
    bytes.resize(static_cast<size_t>(st.st_size) + 1);
  }
  constexpr auto kMost = static_cast<size_t>(kMaxInputFileBytes);
  size_t done = 0;
  for (;;) {
    if (done > kMost) {
      throw InputTooLarge::File();
    }
    if (done == bytes.size()) {
      // Growth stops at kMost + 1. A file over the limit then pushes done past kMost and is caught
      // by the check above, holding at most one byte too many.
      bytes.resize(std::min(done * 2 + 65536, kMost + 1));
    }
    ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0) {
      // An interrupted read is retried at the same offset.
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

void StartWriteback(int fd, off_t offset, off_t length) {
  ::sync_file_range(fd, offset, length, SYNC_FILE_RANGE_WRITE);
}

void CloseInBackground(int fd) {
  if (fd < 0) {
    return;
  }
  try {
    // The detached thread captures only the number, so the caller must not use fd afterwards.
    // std::thread throws std::system_error when no thread can be started, and the descriptor is
    // then closed inline.
    std::thread([fd] { ::close(fd); }).detach();
  } catch (const std::system_error&) {
    ::close(fd);
  }
}

// Whether the name still leads to the file we hold (nobody removed or replaced it meanwhile).
bool NameLeadsTo(int fd, const std::string& path) {
  struct stat held {};
  struct stat named {};
  // lstat does not follow a symbolic link at path, so a link to the held file counts as a
  // different file. Device and inode together identify the file.
  return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace velmar
