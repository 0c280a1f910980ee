#pragma once

// File > Save's write of the window's book: the gradebook writer with the busy pointer, its
// failure in the terms the save commands word their message in.

#include <string>

#include "common/clock.h"
#include "platform/ui.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_file_state.h"
#include "velmar/model/random_digit.h"

namespace velmar {

// Which students a save writes (the `flaged` argument).
namespace SaveStudents {
inline constexpr int kAll = 0;      // any value below 1
inline constexpr int kFlagged = 1;  // Section begins with "*"
inline constexpr int kNotFlagged = 2;
}  // namespace SaveStudents

// How a save ended. A failed save carries the system's reason (an errno value; 0 when the
// reason is the program's own: no folder in the path, no PIN, a book the reader could not take
// back) and whether a file was under the name before the save and is still there as it was.
// Nothing is shown: the caller words it.
struct SaveResult {
  bool written = false;
  int error = 0;
  bool fileKept = false;
  std::string refusal;  // why a book the reader could not take back was not written, or ""
  explicit operator bool() const { return written; }
};

// Saves the book to path through the gradebook writer, the busy pointer on meanwhile. With
// flaged < 1 the saved file's descriptor becomes file.LockFnum (the book is never unlocked); a
// subset save (flaged 1 or 2) writes another file and leaves the lock as it was. A failure
// leaves no temporary file and leaves the lock as it was. A book without any PIN is refused,
// since the reader could not open the file. file.CurrentFile is not changed.
SaveResult UnloadVLM(const Gradebook& book, GradebookFileState& file, const std::string& path,
                     int flaged, Ui& ui, Clock& clock, RandomDigitSource& digits);
// The same to file.CurrentFile.
SaveResult UnloadVLM(const Gradebook& book, GradebookFileState& file, int flaged, Ui& ui,
                     Clock& clock, RandomDigitSource& digits);

}  // namespace velmar
