/*
 * Closes the owned descriptor when its owner is destroyed, replaced by a move or closed early, and
 * leaves -1 behind so that nothing is closed twice.
 */
#include "common/file_descriptor.h"

#include <unistd.h>

#include <utility>

namespace velmar {

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  // A self-move keeps the descriptor open instead of closing it.
  if (this != &other) {
    if (fd_ >= 0) {
      ::close(fd_);
    }
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

bool FileDescriptor::Close() {
  const int fd = std::exchange(fd_, -1);
  return fd < 0 || ::close(fd) == 0;
}

}  // namespace velmar
