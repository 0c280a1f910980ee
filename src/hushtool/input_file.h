#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/file_descriptor.h"
#include "hushtool/file_times.h"

namespace hushtool {

// The file a run reads: a regular file, opened read-only. Its times are taken
// when it is opened, before any read can move the access time.
class InputFile {
 public:
  // Throws HushtoolError when the file cannot be opened or is not a regular file.
  explicit InputFile(const std::string& path);

  std::int64_t size() const { return size_; }
  const FileTimes& times() const { return times_; }
  // True when path names this same file (device and inode).
  bool IsSameFileAs(const std::string& path) const;

  // Exactly count bytes from offset (0-based); throws HushtoolError when the
  // file ends first or cannot be read.
  void ReadAt(std::int64_t offset, char* buffer, std::size_t count) const;

 private:
  velmar::FileDescriptor fd_;
  std::int64_t size_ = 0;
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
  FileTimes times_;
};

}  // namespace hushtool
