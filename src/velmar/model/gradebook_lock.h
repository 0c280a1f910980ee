#pragma once

// The lock that keeps an open gradebook file away from every other opener while the book is
// loaded: an exclusive flock on a descriptor we hold. flock belongs to the open file
// description, so a second open of the same file, in this process or in another velmar,
// fails, and closing some other descriptor of the file never drops it.

#include <string>

namespace velmar {

// Holds the locked descriptor (the program's LockFnum); closing it releases the lock.
class GradebookLock {
 public:
  GradebookLock() = default;
  ~GradebookLock() { Close(); }
  GradebookLock(GradebookLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  GradebookLock& operator=(GradebookLock&& other) noexcept;
  GradebookLock(const GradebookLock&) = delete;
  GradebookLock& operator=(const GradebookLock&) = delete;

  bool IsHeld() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }
  void Close();
  // Takes over a descriptor that already carries the lock (the saved file's).
  void Adopt(int fd);
  // The same, handing back the descriptor held before (or -1) instead of closing it.
  int Exchange(int fd);

 private:
  int fd_ = -1;
};

// Opens path for reading with the lock, held in `lock` (whatever it held before is released
// first). False, and nothing held, when the file cannot be opened, is not a regular file or
// is locked by another opener. No message.
bool LockGradebookFile(const std::string& path, GradebookLock& lock);

// Whether a book could be opened and later saved in place, and if not, why.
enum class FileAvailability {
  kAvailable,
  kInUse,         // another opener holds it, or it cannot be opened
  kReadOnlyFile,  // the file itself may not be written
  kReadOnlyDisk,  // the file system it is on is mounted read-only
};

// Read-only first; otherwise it takes the lock for a moment and answers whether that worked. A
// file that does not exist throws std::system_error: callers test existence first.
FileAvailability CheckFileAvailable(const std::string& path);

// CheckFileAvailable(sFileName) == kAvailable.
bool IsFileAvailable(const std::string& sFileName);

// Locks an open descriptor without waiting; false when someone else holds the file.
bool TryLockDescriptor(int fd);

}  // namespace velmar
