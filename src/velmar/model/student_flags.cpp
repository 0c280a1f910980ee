/*
 * Reads and changes the "*" at the front of a row's section slot. Each change checks IsFlagged
 * first, so flagging twice adds one star and unflagging removes exactly one.
 */
#include "velmar/model/student_flags.h"

#include "velmar/model/gradebook.h"

namespace velmar {
namespace {

// at rejects a row outside StudentInfo instead of indexing past it.
std::string& Section(Gradebook& book, int row) {
  return book.StudentInfo.at(static_cast<std::size_t>(row))[Slot::Section];
}

}  // namespace

bool IsFlagged(const Gradebook& book, int row) {
  const std::string& section = book.StudentInfo.at(static_cast<std::size_t>(row))[Slot::Section];
  return !section.empty() && section[0] == '*';
}

void FlagStudent(Gradebook& book, int row) {
  if (!IsFlagged(book, row)) {
    Section(book, row).insert(0, "*");
  }
}

void UnflagStudent(Gradebook& book, int row) {
  if (IsFlagged(book, row)) {
    Section(book, row).erase(0, 1);
  }
}

void ToggleFlag(Gradebook& book, int row) {
  if (IsFlagged(book, row)) {
    UnflagStudent(book, row);
  } else {
    FlagStudent(book, row);
  }
}

}  // namespace velmar
