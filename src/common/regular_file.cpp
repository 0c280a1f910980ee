#include "common/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/file_descriptor.h"

namespace velmar {

namespace {

RegularFileRead Failed(RegularFileStatus status, int error = 0) {
  RegularFileRead result;
  result.status = status;
  result.error = error;
  return result;
}

}  // namespace

RegularFileRead ReadRegularFile(const std::string& path, LinkRule links, std::size_t limit) {
  // What is plainly no regular file is not even opened (opening a device may do something).
  struct stat named {};
  const int looked =
      links == LinkRule::kRefuse ? ::lstat(path.c_str(), &named) : ::stat(path.c_str(), &named);
  if (looked == 0 && !S_ISREG(named.st_mode)) {
    return Failed(RegularFileStatus::kNotRegular);
  }
  // Whatever took the name since is caught on the descriptor. Non-blocking, so that opening a
  // FIFO returns at once instead of waiting for a writer.
  int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  if (links == LinkRule::kRefuse) {
    flags |= O_NOFOLLOW;
  }
  FileDescriptor fd(::open(path.c_str(), flags));
  if (!fd.IsOpen()) {
    if (errno == ENOENT) {
      return Failed(RegularFileStatus::kMissing);
    }
    // O_NOFOLLOW refuses a link at the name with ELOOP.
    if (errno == ELOOP && links == LinkRule::kRefuse) {
      return Failed(RegularFileStatus::kNotRegular);
    }
    return Failed(RegularFileStatus::kUnreadable, errno);
  }
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) {
    return Failed(RegularFileStatus::kUnreadable, errno);
  }
  if (!S_ISREG(st.st_mode)) {
    return Failed(RegularFileStatus::kNotRegular);
  }
  if (limit != kNoSizeLimit && static_cast<std::size_t>(st.st_size) > limit) {
    return Failed(RegularFileStatus::kTooLarge);
  }
  // The size is a hint: a file may grow while it is read, or report no size at all (files
  // under /proc), so the reading stops one byte past the limit whatever the size said.
  RegularFileRead result;
  result.status = RegularFileStatus::kRead;
  std::string& bytes = result.bytes;
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      std::size_t grow = done + 65536;
      if (limit != kNoSizeLimit && grow > limit + 1) {
        grow = limit + 1;
      }
      bytes.resize(grow);
    }
    const ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return Failed(RegularFileStatus::kUnreadable, errno);
    }
    if (n == 0) {
      bytes.resize(done);
      return result;
    }
    done += static_cast<std::size_t>(n);
    if (limit != kNoSizeLimit && done > limit) {
      return Failed(RegularFileStatus::kTooLarge);
    }
  }
}

}  // namespace velmar
