/*
 * Replaces a file's content by unlinking the file and creating it anew with O_EXCL, O_NOFOLLOW and
 * mode 0600, so the write never goes through a link or into a file that already exists at that
 * name. When the write or the close fails, the new file is removed and the error is thrown.
 */
#include "velmar/exchange/pairs/private_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "velmar/model/descriptor_io.h"

namespace velmar {

void ReplacePrivateFile(const std::string& path, const std::string& bytes) {
  // A file that is not there is fine, so the same call serves the first write and later ones.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    throw std::system_error(errno, std::generic_category(), "remove " + path);
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    throw std::system_error(errno, std::generic_category(), "create " + path);
  }
  try {
    WriteAllAndSync(fd, bytes);
  } catch (...) {
    ::close(fd);
    ::unlink(path.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    // errno is saved first because unlink may change it.
    const int error = errno;
    ::unlink(path.c_str());
    throw std::system_error(error, std::generic_category(), "close " + path);
  }
}

}  // namespace velmar
