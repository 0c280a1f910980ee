#pragma once

// Writes the book to its gradebook file. Line 1 is plain text; every other line is one record:
// empty, or the scrambled digits of a prefix character and the record's content. The prefixes
// of the first column-header records carry the two PINs; all others are random digits. Shows
// nothing: a failure comes back as its kind and the system's errno.

#include <string>

#include "common/clock.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_lock.h"
#include "velmar/model/random_digit.h"

namespace velmar {

// Which students a save writes.
enum class SavedStudents {
  kAll,
  kFlagged,  // Section begins with "*"
  kNotFlagged,
};

enum class GradebookWriteError {
  kNone,
  kNoPin,     // a book without any PIN: the reader could not open the file
  kNoFolder,  // the path names no folder
  // The reader would refuse the file (kMaxInputLineBytes, kMaxInputFileBytes): nothing written.
  kLineTooLong,
  kFileTooLarge,
  kSystem,  // the system refused a step (systemError says why)
};

struct GradebookWriteFailure {
  GradebookWriteError error = GradebookWriteError::kNone;
  int systemError = 0;    // errno of the refused step, 0 when there is none
  bool fileKept = false;  // a file was under the name before and is still there as it was
  std::string reason;     // the step that failed
  // kLineTooLong: the row of the student whose record it is (0: a class record), and whether
  // that record is the student's note.
  int row = 0;
  bool note = false;
};

// The line of one record: "" for empty content without a prefix; otherwise the scrambled
// prefix and content, a random digit standing in for an empty prefix. A PIN-carrying header
// record passes its PIN character as the prefix and so gives four digits even when empty.
std::string UnloadVLMrecord(const std::string& content, const std::string& prefix,
                            RandomDigitSource& digits);

// The whole file as bytes, every line ended by CR LF. Seeds `digits` first. A subset of the
// students writes the statistics as empty lines.
std::string GradebookFileText(const Gradebook& book, SavedStudents students,
                              RandomDigitSource& digits);

// Writes the book to path, unless the reader could not open the file again (a line or the
// file past its limit): then nothing is written. The text goes to a temporary file in the same
// folder (created exclusively and locked), flushed to disk and renamed over path, so the old
// file stays intact on every failure, and no temporary file is left. With `saved`, the written file
// stays open in it under its lock (whatever it held is closed, off the caller's wait); otherwise it
// is closed.
GradebookWriteFailure WriteGradebookFile(const Gradebook& book, const std::string& path,
                                         SavedStudents students, Clock& clock,
                                         RandomDigitSource& digits, GradebookLock* saved = nullptr);

}  // namespace velmar
