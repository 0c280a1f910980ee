#include "velmar/reports/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velmar {

namespace {

[[noreturn]] void Fail(int error, const std::string& path) {
  throw ReportFileError(std::string(std::strerror(error)) + "\r\n" + path);
}

}  // namespace

void WriteReportFile(const std::string& path, const std::string& bytes, ReportFileMode mode) {
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
  flags |= mode == ReportFileMode::kNew ? (O_EXCL | O_NOFOLLOW) : O_TRUNC;
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) {
    Fail(errno, path);
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      const int error = errno;
      ::close(fd);
      Fail(error, path);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) {
    Fail(errno, path);
  }
}

}  // namespace velmar
