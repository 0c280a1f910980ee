#include "hushtool/output_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "hushtool/hushtool_run.h"

namespace hushtool {

namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  if (slash == 0) {
    return "/";
  }
  return path.substr(0, slash);
}

}  // namespace

OutputFile::OutputFile(const std::string& path) : path_(path) {
  std::string folder = FolderOf(path);
  if (folder.back() != '/') {
    folder += '/';
  }
  std::string pattern = folder + ".hushtool.XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = mkostemp(name.data(), O_CLOEXEC);  // mode 0600
  if (fd_ < 0) {
    throw HushtoolError("cannot create the output");
  }
  temporary_ = name.data();
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) {
    close(fd_);
    unlink(temporary_.c_str());
  }
}

void OutputFile::Write(std::string_view bytes) {
  Write(bytes.data(), bytes.size());
}

void OutputFile::Write(const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t put = write(fd_, bytes, count);
    if (put < 0 && errno == EINTR) {
      continue;
    }
    if (put <= 0) {
      throw HushtoolError("cannot write the output");
    }
    bytes += put;
    count -= static_cast<std::size_t>(put);
  }
}

void OutputFile::SetTimes(const FileTimes& times) {
  RestoreFileTimes(fd_, times);
}

void OutputFile::Commit() {
  if (fsync(fd_) != 0 || rename(temporary_.c_str(), path_.c_str()) != 0) {
    throw HushtoolError("cannot store the output");
  }
  close(fd_);
  fd_ = -1;
}

}  // namespace hushtool
