/*
 * Turns the gradebook writer's refusal into a sentence that names the student or the limit to
 * shorten.
 */
#include "velmar/window/commands/save_refusal_reason.h"

#include <string>

#include "common/input_limits.h"

namespace velmar {

namespace {

// A student as the grid shows them: "student Last, Given", else by the row.
std::string Student(const Gradebook& book, int row) {
  const std::string& last = book.StudentInfo[row][Slot::LastName];
  const std::string& given = book.StudentInfo[row][Slot::GivenName];
  if (last.empty() && given.empty()) {
    return "the student in row " + std::to_string(row);
  }
  // When only one name is filled in, it shows alone; when both are, they show as "Last, Given".
  return "student " + (last.empty() ? given : given.empty() ? last : last + ", " + given);
}

// 262143 as "262,143".
std::string Grouped(std::size_t number) {
  std::string digits = std::to_string(number);
  // Commas go in from the right every three digits: "1234567" becomes "1234,567" and then
  // "1,234,567".
  for (std::size_t at = digits.size(); at > 3; at -= 3) {
    digits.insert(at - 3, ",");
  }
  return digits;
}

}  // namespace

std::string SaveRefusalReason(const GradebookWriteFailure& failure, const Gradebook& book) {
  // Four digits a character, and four for the prefix, fill a line.
  const std::string tooLong = " is too long to be read back: it may hold at most " +
                              Grouped(kMaxInputLineBytes / 4 - 1) + " characters.";
  switch (failure.error) {
    case GradebookWriteError::kLineTooLong:
      // A row outside the students, 1 to NumStudents, is taken to be a class setting or a header
      // line.
      if (failure.row < 1 || failure.row > book.NumStudents) {
        return "A class setting or column header" + tooLong;
      }
      return std::string(failure.note ? "The note of " : "A field of ") +
             Student(book, failure.row) + tooLong;
    case GradebookWriteError::kFileTooLarge:
      // Shifting right by 20 gives whole megabytes, rounded down.
      return "The book would be larger than " + std::to_string(kMaxInputFileBytes >> 20) +
             " MB, more than can be read back.";
    default:
      return "";
  }
}

}  // namespace velmar
