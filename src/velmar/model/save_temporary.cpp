#include "velmar/model/save_temporary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "common/conversions.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/model/gradebook_format.h"
#include "velmar/model/gradebook_lock.h"
#include "velmar/model/held_temporary.h"

namespace velmar {

namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

bool IsSaveTemporaryName(const std::string& name) {
  const std::string stem = kSaveTemporaryStem;
  const std::string ending = ".ENC";
  if (name.size() < stem.size() + ending.size() || name.compare(0, stem.size(), stem) != 0 ||
      name.compare(name.size() - ending.size(), ending.size(), ending) != 0) {
    return false;
  }
  const std::string seconds = name.substr(stem.size(), name.size() - stem.size() - ending.size());
  return seconds.size() <= 5 && seconds.find_first_not_of("0123456789") == std::string::npos;
}

int CreateSaveTemporary(const std::string& folder, Clock& clock, std::string& path) {
  std::string last;
  for (int waits = 0; waits < 500;) {
    std::string name = folder + kSaveTemporaryStem + Format(clock.Now().timer, "########") + ".ENC";
    // Private while it is written; it takes the book's permissions before the rename.
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      if (!TryLockDescriptor(fd)) {
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK) {
          ::unlink(name.c_str());
          errno = error;
          ThrowErrno("lock " + name);
        }
        // Another save's clean-up holds it and removes it: take another name.
      } else if (NameLeadsTo(fd, name)) {
        path = name;
        return fd;
      } else {
        // Removed by another save's clean-up before we locked it.
        ::close(fd);
      }
    } else if (errno != EEXIST) {
      ThrowErrno("create " + name);
    }
    if (name == last) {
      ++waits;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    last = name;
  }
  throw std::runtime_error("no free temporary name in " + folder);
}

void RemoveStaleSaveTemporaries(const std::string& folder) {
  // What a save writes first: "VLM SYSTEM FILE ", or a first part of it.
  const std::string header = vlm::kHeader;
  RemoveStaleTemporaries(folder, IsSaveTemporaryName, [&header](const std::string& start) {
    const std::size_t n = std::min(start.size(), header.size());
    return start.compare(0, n, header, 0, n) == 0;
  });
}

}  // namespace velmar
