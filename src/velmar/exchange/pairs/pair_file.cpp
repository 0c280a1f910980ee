/*
 * PairFile reserves a new file name with O_EXCL and records it in a process-wide set. Its
 * destructor removes the file and the entry, and the set's own destructor at exit unlinks whatever
 * names remain. Write replaces the content through ReplacePrivateFile, which creates the file
 * anew.
 */
#include "velmar/exchange/pairs/pair_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <random>
#include <set>
#include <system_error>

#include "velmar/exchange/pairs/private_file.h"

namespace velmar {

namespace {

// The pair files of loads still running; whatever is left at exit goes then.
class LivePairFiles {
 public:
  ~LivePairFiles() {
    for (const std::string& path : paths_) {
      ::unlink(path.c_str());
    }
  }
  void Add(const std::string& path) {
    std::lock_guard<std::mutex> hold(mutex_);
    paths_.insert(path);
  }
  void Remove(const std::string& path) {
    std::lock_guard<std::mutex> hold(mutex_);
    paths_.erase(path);
  }

 private:
  std::mutex mutex_;
  std::set<std::string> paths_;
};

LivePairFiles& Live() {
  // A function-local static is built on first use, and that first construction is thread-safe
  // since C++11.
  static LivePairFiles live;
  return live;
}

std::string RandomPart() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  // sizeof counts the closing NUL, so subtracting 2 gives indexes 0..35 over the 36 characters.
  std::uniform_int_distribution<int> pick(0, sizeof(kLetters) - 2);
  std::string part;
  for (int k = 0; k < 8; ++k) {
    part += kLetters[pick(device)];
  }
  return part;
}

}  // namespace

PairFile::PairFile(const std::string& stem) {
  LivePairFiles& live = Live();
  // Only EEXIST leads to another random name. After 101 attempts (0..100), or on any other error,
  // it throws with errno.
  for (int attempt = 0;; ++attempt) {
    const std::string path = stem + "_" + RandomPart() + ".tmp";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      path_ = path;
      live.Add(path_);
      return;
    }
    if (errno != EEXIST || attempt == 100) {
      throw std::system_error(errno, std::generic_category(), "create " + path);
    }
  }
}

PairFile::~PairFile() {
  ::unlink(path_.c_str());
  Live().Remove(path_);
}

void PairFile::Write(const std::string& bytes) const {
  ReplacePrivateFile(path_, bytes);
}

}  // namespace velmar
