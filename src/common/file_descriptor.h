#pragma once

// Owns an open file descriptor and closes it on every way out. Close() closes it early and
// says whether the system reported a failure (a write it could not finish), which the
// destructor cannot.

namespace velmar {

class FileDescriptor {
 public:
  FileDescriptor() = default;
  // Takes over fd; a negative one (a failed open) owns nothing.
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Closes it now; false when close fails. Owns nothing afterwards either way.
  bool Close();

 private:
  int fd_ = -1;
};

}  // namespace velmar
