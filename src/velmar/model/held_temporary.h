#pragma once

// A private working file under a name only the program makes: folder + stem + six random
// characters, mode 0600, created exclusively (never through a link) and locked for as long as
// the object lives; removed when it goes. A run that is killed leaves it behind, unlocked: the
// next run in that folder removes such leftovers with RemoveStaleTemporaries.

#include <functional>
#include <string>

namespace velmar {

class HeldTemporary {
 public:
  // Throws std::system_error when the file cannot be made; `what` names it in the text.
  HeldTemporary(const std::string& folder, const std::string& stem, const std::string& what);
  ~HeldTemporary();
  HeldTemporary(const HeldTemporary&) = delete;
  HeldTemporary& operator=(const HeldTemporary&) = delete;

  // Writes every byte and flushes them to disk.
  void Write(const std::string& bytes);
  const std::string& Path() const { return path_; }

 private:
  int fd_ = -1;
  std::string path_;
  std::string what_;
};

// Whether a folder entry's name is one HeldTemporary makes with stem.
bool IsHeldTemporaryName(const std::string& name, const std::string& stem);

// Removes the files of folder whose names `isTemporary` accepts and that are regular files of
// ours with no other name that nobody holds locked: leftovers of a killed run. `fits` is asked
// about the first bytes of each (at most 64); a file it refuses stays. Never fails.
void RemoveStaleTemporaries(const std::string& folder,
                            const std::function<bool(const std::string& name)>& isTemporary,
                            const std::function<bool(const std::string& start)>& fits);

}  // namespace velmar
