#pragma once

// Reads a gradebook file into a book, asking for an access PIN (through PinQuestion) before any
// grade is read. Accepts the older variants: plain files without PINs, no mail settings, the
// histogram block, students without e-mail. Shows nothing: a failure comes back as its kind.

#include <string>
#include <string_view>

#include "velmar/model/file_pins.h"
#include "velmar/model/gradebook.h"

namespace velmar {

// One line of the file back into its content: "" for an empty line, the line itself in a
// plain file; otherwise the unscrambled line without its first character, which becomes
// `prefix`.
std::string LoadVLMrecord(const std::string& content, bool encoded, std::string& prefix);
// The same content written into `to` (a cell of the book, whose room it reuses).
void LoadVLMrecordInto(std::string_view content, bool encoded, std::string& prefix,
                       std::string& to);

enum class GradebookReadError {
  kNone,
  kCannotLock,    // the file cannot be opened, or another opener holds it
  kLineFeedOnly,  // its lines end in a line feed alone: a repair must come first
  kDamaged,       // a missing or malformed record, or the end of the file before "eof"
  kStudentLimit,  // more students than a book holds
  kTooLarge,      // the file or one of its lines is past its limit (reason: which)
  kCancelled,     // the PIN question was cancelled
  kWrongPin,      // the PIN question answered a PIN the file does not carry
};

struct GradebookReadFailure {
  GradebookReadError error = GradebookReadError::kNone;
  // The record being read when it stopped (1 = the line after the header line; 0 = none).
  int record = 0;
  int systemError = 0;  // errno, where the system refused something
  std::string reason;   // what was wrong, where more than the kind can say
};

// Reads the open file `descriptor` from its start (the caller holds its lock) into `book`,
// which the caller has emptied (GridReset). Everything but the student rows is read into a copy
// and the book replaced only on success, so nothing of the file is in the book while the PIN
// question is open; the rows are read into the book itself (no room of millions of bytes is
// made afresh), so after a failure the caller empties it again. The book's EnteredPIN is kept
// as it stands at the end, which the question may have changed.
GradebookReadFailure ReadGradebook(int descriptor, PinQuestion& question, Gradebook& book);

struct GradebookReadResult {
  Gradebook book;  // empty unless the read succeeded
  GradebookReadFailure failure;
};

// Locks path, reads it into a fresh book and releases it again.
GradebookReadResult ReadGradebookFile(const std::string& path, PinQuestion& question);

}  // namespace velmar
