#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "hushtool/file_times.h"

namespace hushtool {

// The file a run writes. It is built under a temporary name (".hushtool." and six
// characters, mode 0600) in the folder of its final path and appears there only
// through Commit, complete; an output that is never committed is removed, also on
// SIGTERM, SIGINT and SIGHUP. The temporary is locked (flock) for as long as the
// run holds it, so that a caller may remove one nobody holds: what a killed run left.
class OutputFile {
 public:
  // Throws HushtoolError when the temporary file cannot be created.
  explicit OutputFile(const std::string& path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Write(std::string_view bytes);
  void Write(const char* bytes, std::size_t count);
  void SetTimes(const FileTimes& times);
  // Flushes and renames over the final path. Throws HushtoolError on failure.
  void Commit();

 private:
  std::string path_;
  std::string temporary_;
  int fd_ = -1;
};

}  // namespace hushtool
