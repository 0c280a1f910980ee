#include "common/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdio.h>
#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace velmar {

namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

void WriteAllAndSync(int fd, const std::string& bytes) {
  WriteAll(fd, bytes);
  SyncFile(fd);
}

void WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      ThrowErrno("write");
    }
    done += static_cast<size_t>(n);
  }
}

void SyncFile(int fd) {
  if (::fsync(fd) != 0) {
    ThrowErrno("fsync");
  }
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void SyncFolder(const std::string& folder) {
  const int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

namespace {

// A file of our own beside path under a name nobody can foresee, created exclusively (so
// never through a link) for the owner alone. Removed again unless Keep() is called.
class Temporary {
 public:
  explicit Temporary(const std::string& path) {
    const std::string folder = FolderOf(path);
    // Within the longest name a folder entry may have.
    std::string name = folder + "." + path.substr(folder.size(), 200) + kTemporaryMark + "XXXXXX";
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) {
      ThrowErrno("create " + path);
    }
    path_ = name;
  }
  ~Temporary() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
    if (!path_.empty()) {
      ::unlink(path_.c_str());
    }
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  int Descriptor() const { return fd_; }
  const std::string& Path() const { return path_; }
  // Closes the file, reporting a failure to write it back.
  void Close(const std::string& what) {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
      ThrowErrno("close " + what);
    }
  }
  // The file has its final name: nothing to remove.
  void Keep() { path_.clear(); }

 private:
  int fd_ = -1;
  std::string path_;
};

void WriteWhole(Temporary& temporary, const std::string& path, const std::string& bytes) {
  try {
    WriteAllAndSync(temporary.Descriptor(), bytes);
  } catch (const std::system_error& e) {
    throw std::system_error(e.code(), "write " + path);
  }
  temporary.Close(path);
}

}  // namespace

// Where the file system cannot refuse in the rename itself, a hard link does the same (it
// fails when the name exists) and the old name goes.
void RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    ThrowErrno("create " + to);
  }
  if (::link(from.c_str(), to.c_str()) != 0) {
    ThrowErrno("create " + to);
  }
  ::unlink(from.c_str());
}

void WriteNewFile(const std::string& path, const std::string& bytes, unsigned mode) {
  Temporary temporary(path);
  if (mode == 0666) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  if (::fchmod(temporary.Descriptor(), mode) != 0) {
    ThrowErrno("chmod " + path);
  }
  WriteWhole(temporary, path, bytes);
  RenameNoReplace(temporary.Path(), path);
  temporary.Keep();
  SyncFolder(FolderOf(path));
}

void ReplaceFile(const std::string& path, const std::string& bytes, unsigned mode,
                 unsigned newMode) {
  // The replaced file's permissions (not a link's), so a private file stays private.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    // A file the user may not write stays as it is, as when it was written in place.
    if (::access(path.c_str(), W_OK) != 0) {
      ThrowErrno("create " + path);
    }
    if (mode == kKeepMode) {
      mode = st.st_mode & 07777;
    }
  } else if (mode == kKeepMode) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = newMode & ~mask;
  }
  Temporary temporary(path);
  if (::fchmod(temporary.Descriptor(), static_cast<mode_t>(mode)) != 0) {
    ThrowErrno("chmod " + path);
  }
  WriteWhole(temporary, path, bytes);
  if (::rename(temporary.Path().c_str(), path.c_str()) != 0) {
    ThrowErrno("replace " + path);
  }
  temporary.Keep();
  SyncFolder(FolderOf(path));
}

}  // namespace velmar
