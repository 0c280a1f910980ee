/*
 * Opens the run's input once, checks that it is a regular file, and keeps its size, device and
 * inode from one fstat and its times from SaveFileTimes. Later reads use pread at explicit offsets
 * on that same descriptor, so no shared file position is moved.
 */
#include "hushtool/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "hushtool/hushtool_run.h"

namespace hushtool {

InputFile::InputFile(const std::string& path) {
  // Non-blocking, so that a FIFO cannot hold the run; it is refused below.
  fd_ = velmar::FileDescriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd_.IsOpen()) {
    throw HushtoolError("cannot open the input");
  }
  struct stat info {};
  if (fstat(fd_.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    throw HushtoolError("the input is not a readable file");
  }
  size_ = info.st_size;
  device_ = info.st_dev;
  inode_ = info.st_ino;
  times_ = SaveFileTimes(fd_.Get());
}

bool InputFile::IsSameFileAs(const std::string& path) const {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && info.st_dev == device_ && info.st_ino == inode_;
}

void InputFile::ReadAt(std::int64_t offset, char* buffer, std::size_t count) const {
  while (count > 0) {
    const ssize_t got = pread(fd_.Get(), buffer, count, offset);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    // Zero bytes means the file ended before count was filled: asking 10 bytes at offset 95 of a
    // 100-byte file reads 5, then gets 0 and throws; any other error also lands here.
    if (got <= 0) {
      throw HushtoolError("input past end of file");
    }
    buffer += got;
    offset += got;
    count -= static_cast<std::size_t>(got);
  }
}

}  // namespace hushtool
