/*
 * Takes and holds an exclusive, non-waiting flock on a gradebook file. OpenLocked opens the file
 * read-only, refuses anything that is not a regular file or is already locked, and then clears
 * O_NONBLOCK. LockGradebookFile keeps that descriptor in a GradebookLock, which owns one
 * descriptor (-1 when empty). CheckFileAvailable tests writability first, then takes the lock only
 * briefly.
 */
#include "velmar/model/gradebook_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace velmar {

// Self-assignment is skipped, because Close would otherwise drop the lock being taken over.
GradebookLock& GradebookLock::operator=(GradebookLock&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void GradebookLock::Close() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

void GradebookLock::Adopt(int fd) {
  Close();
  fd_ = fd;
}

// The previous descriptor is not closed; the caller now owns it, and its lock stays until it is
// closed.
int GradebookLock::Exchange(int fd) {
  const int previous = fd_;
  fd_ = fd;
  return previous;
}

bool TryLockDescriptor(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      return true;
    }
    // EINTR retries; any other failure, including another holder's lock, gives false.
    if (errno != EINTR) {
      return false;
    }
  }
}

namespace {

// O_NONBLOCK so that a FIFO under a gradebook's name cannot hang the open.
int OpenLocked(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !TryLockDescriptor(fd)) {
    ::close(fd);
    return -1;
  }
  // Later reads then block normally; if F_GETFL fails, the descriptor stays non-blocking.
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) {
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  }
  return fd;
}

}  // namespace

bool LockGradebookFile(const std::string& path, GradebookLock& lock) {
  lock.Close();
  int fd = OpenLocked(path);
  if (fd < 0) {
    return false;
  }
  lock.Adopt(fd);
  return true;
}

FileAvailability CheckFileAvailable(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    throw std::system_error(errno, std::generic_category(), path);
  }
  // The read-only attribute: no write permission bit, or none for us, or a read-only disk.
  if (::access(path.c_str(), W_OK) != 0) {
    return errno == EROFS ? FileAvailability::kReadOnlyDisk : FileAvailability::kReadOnlyFile;
  }
  // Root passes access(W_OK) anyway, so a file with no write bit still counts as read-only.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    return FileAvailability::kReadOnlyFile;
  }
  // The probe lock ends at close, so the answer can be stale as soon as it returns.
  int fd = OpenLocked(path);
  if (fd < 0) {
    return FileAvailability::kInUse;
  }
  ::close(fd);
  return FileAvailability::kAvailable;
}

bool IsFileAvailable(const std::string& sFileName) {
  return CheckFileAvailable(sFileName) == FileAvailability::kAvailable;
}

}  // namespace velmar
