/*
 * Makes locked temporary files and removes the leftovers of killed runs. The constructor keeps a
 * new file only once it holds the lock and the name still leads to it, and retries otherwise. The
 * destructor unlinks and closes the file.
 */
#include "velmar/model/held_temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "velmar/model/descriptor_io.h"
#include "velmar/model/gradebook_lock.h"

namespace velmar {

namespace {

// A lost race with a clean-up costs one try; after all of them fail, the result is EBUSY.
constexpr int kTries = 100;
constexpr std::size_t kRandomPart = 6;

}  // namespace

HeldTemporary::HeldTemporary(const std::string& folder, const std::string& stem,
                             const std::string& what)
    : what_(what) {
  for (int tries = 0; tries < kTries; ++tries) {
    // mkostemp replaces the six trailing X's in place, so the name is rebuilt on every try.
    std::string name = folder + stem + std::string(kRandomPart, 'X');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
      throw std::system_error(errno, std::generic_category(), "create " + what);
    }
    if (TryLockDescriptor(fd) && NameLeadsTo(fd, name)) {
      fd_ = fd;
      path_ = name;
      return;
    }
    // Another run's clean-up took it between the creation and the lock: it removes it.
    ::close(fd);
  }
  throw std::system_error(EBUSY, std::generic_category(), "create " + what);
}

HeldTemporary::~HeldTemporary() {
  ::unlink(path_.c_str());
  ::close(fd_);
}

void HeldTemporary::Write(const std::string& bytes) {
  try {
    WriteAllAndSync(fd_, bytes);
  } catch (const std::system_error& e) {
    // The error code is kept, and the text names the file by what_.
    throw std::system_error(e.code(), "write " + what_);
  }
}

bool IsHeldTemporaryName(const std::string& name, const std::string& stem) {
  // Only the stem and the length are checked; the six other characters may be anything.
  return name.size() == stem.size() + kRandomPart && name.compare(0, stem.size(), stem) == 0;
}

void RemoveStaleTemporaries(const std::string& folder,
                            const std::function<bool(const std::string& name)>& isTemporary,
                            const std::function<bool(const std::string& start)>& fits) {
  // An empty folder means the current one. Otherwise folder + name is the path, so a non-empty
  // folder must end with its separator.
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) {
    return;
  }
  const uid_t me = ::geteuid();
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!isTemporary(name)) {
      continue;
    }
    const std::string path = folder + name;
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a special file from stalling the
    // open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      continue;
    }
    struct stat st {};
    char start[64];
    ssize_t n = -1;
    // Locked while we look, so that no run takes it up meanwhile; removed only while the name
    // still leads to the very file looked at.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == me && st.st_nlink == 1 &&
        TryLockDescriptor(fd)) {
      do {
        n = ::pread(fd, start, sizeof start, 0);
      } while (n < 0 && errno == EINTR);
    }
    // n stays -1 when a check or the lock fails, so such a file is kept.
    if (n >= 0 && fits(std::string(start, static_cast<std::size_t>(n))) && NameLeadsTo(fd, path)) {
      ::unlink(path.c_str());
    }
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace velmar
