#pragma once

#include <string>

#include "velmar/model/gradebook_lock.h"

namespace velmar {

// Which file the loaded book belongs to, and the lock held on it while it is loaded.
struct GradebookFileState {
  std::string CurrentFile;  // absolute path with "/", "" for a book never saved
  GradebookLock LockFnum;
};

}  // namespace velmar
