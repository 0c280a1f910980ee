/*
 * Builds the output under a unique, locked temporary in the target folder and publishes it with
 * rename. The constructor registers the temporary for removal on a termination signal. Commit
 * fsyncs, renames and clears that registration, while the destructor unlinks a temporary that was
 * never committed. Each change to the registered path happens with the termination signals held,
 * so a signal never finds a path and a file that disagree.
 */
#include "hushtool/output_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "hushtool/hushtool_run.h"
#include "hushtool/termination_signals.h"

namespace hushtool {

namespace {

// Upper bound on temporaries made and then lost to a clean-up before the constructor gives up.
constexpr int kTries = 100;

// Takes the lock and checks that the name still leads to the file: a clean-up that found it
// unlocked may have removed it meanwhile.
bool LockedUnderName(int fd, const char* name) {
  int locked = -1;
  do {
    locked = flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  struct stat held {};
  struct stat named {};
  return locked == 0 && fstat(fd, &held) == 0 && lstat(name, &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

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
  // FolderOf gives "/" for a file in the root and no trailing slash otherwise, so the slash is
  // added only when missing: "/a" gives "/.hushtool.XXXXXX" and "d/a" gives "d/.hushtool.XXXXXX".
  if (folder.back() != '/') {
    folder += '/';
  }
  const std::string pattern = folder + ".hushtool.XXXXXX";
  const TerminationSignalsHeld held;
  for (int tries = 0; tries < kTries; ++tries) {
    // mkostemp overwrites the X characters in place, so each try starts from a fresh copy of the
    // pattern.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);  // mode 0600
    if (fd < 0) {
      throw HushtoolError("cannot create the output");
    }
    if (LockedUnderName(fd, name.data())) {
      fd_ = fd;
      temporary_ = name.data();
      RemoveOnTerminationSignal(temporary_.c_str());
      return;
    }
    // A clean-up took it between its creation and the lock, and removes it.
    close(fd);
  }
  throw HushtoolError("cannot create the output");
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) {
    const TerminationSignalsHeld held;
    unlink(temporary_.c_str());
    RemoveOnTerminationSignal(nullptr);
    close(fd_);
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
  if (fsync(fd_) != 0) {
    throw HushtoolError("cannot store the output");
  }
  {
    const TerminationSignalsHeld held;
    // rename replaces any file at path in one step; on failure the temporary stays registered and
    // open, and the destructor removes it.
    if (rename(temporary_.c_str(), path_.c_str()) != 0) {
      throw HushtoolError("cannot store the output");
    }
    RemoveOnTerminationSignal(nullptr);
  }
  close(fd_);
  fd_ = -1;
}

}  // namespace hushtool
