#pragma once

// Writes the book to its gradebook file. Line 1 is plain text; every other line is one record:
// empty, or the scrambled digits of a prefix character and the record's content. The prefixes
// of the first column-header records carry the two PINs; all others are random digits.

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

// The line of one record: "" for empty content without a prefix; otherwise the scrambled
// prefix and content, a random digit standing in for an empty prefix. A PIN-carrying header
// record passes its PIN character as the prefix and so gives four digits even when empty.
std::string UnloadVLMrecord(const std::string& content, const std::string& prefix,
                            RandomDigitSource& digits);

// The whole file as bytes, every line ended by CR LF. Seeds `digits` first.
std::string GradebookFileText(const Gradebook& book, int flaged, RandomDigitSource& digits);

// How a save ended. A failed save carries the system's reason (an errno value; 0 when the
// reason is the program's own: no folder in the path, no PIN) and whether a file was under the
// name before the save and is still there as it was. Nothing is shown: the caller words it.
struct SaveResult {
  bool written = false;
  int error = 0;
  bool fileKept = false;
  explicit operator bool() const { return written; }
};

// Saves the book to file.CurrentFile: a temporary file in the same folder (created exclusively
// and locked), flushed to disk and renamed over the book, so the old file stays intact on
// every failure. With flaged < 1 the saved file's descriptor becomes file.LockFnum (the book
// is never unlocked); a subset save (flaged 1 or 2) writes another file and leaves the lock as
// it was. A failure leaves no temporary file and leaves the lock as it was. A book without any
// PIN is refused, since the reader could not open the file.
SaveResult UnloadVLM(const Gradebook& book, GradebookFileState& file, int flaged, Ui& ui,
                     Clock& clock, RandomDigitSource& digits);

}  // namespace velmar
