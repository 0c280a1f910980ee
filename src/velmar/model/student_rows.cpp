/*
 * Shifts a student's four parallel row records together when rows are inserted or deleted, clears
 * the row that is freed, and resets the flag block. Rows run from 1 to NumStudents.
 */
#include "velmar/model/student_rows.h"

#include <utility>

#include "common/conversions.h"
#include "velmar/model/gradebook.h"

namespace velmar {

namespace {

void MoveRow(Gradebook& book, int from, int to) {
  book.StudentInfo[to] = std::move(book.StudentInfo[from]);
  book.Grades[to] = std::move(book.Grades[from]);
  book.StudentNotes[to] = std::move(book.StudentNotes[from]);
  book.StudentRegistrarCode[to] = std::move(book.StudentRegistrarCode[from]);
}

void DropFlagBlock(Gradebook& book) {
  book.FlagBlockBegin = 0;
  book.FlagBlockEnd = 0;
}

}  // namespace

bool InsertStudentRow(Gradebook& book, int current) {
  if (book.NumStudents + 1 > Gradebook::MaxStudents || current < 0 || current > book.NumStudents) {
    return false;
  }
  // The loop runs from the bottom so each row is moved before it is overwritten: with 3 students
  // and current 1, row 3 moves to 4, then row 2 to 3, and row 2 is cleared.
  for (int i = book.NumStudents; i >= current + 1; --i) {
    MoveRow(book, i, i + 1);
  }
  ++book.NumStudents;
  // Row current+1 still holds the moved-from values until it is cleared.
  ClearDataRow(book, current + 1);
  DropFlagBlock(book);
  return true;
}

bool DeleteStudentRow(Gradebook& book, int current) {
  if (current < 1 || current > book.NumStudents) {
    return false;
  }
  --book.NumStudents;
  // With 4 students and row 2 deleted, the count becomes 3, row 3 moves to 2, row 4 to 3, and row
  // 4 is cleared.
  for (int i = current; i <= book.NumStudents; ++i) {
    MoveRow(book, i + 1, i);
  }
  ClearDataRow(book, book.NumStudents + 1);
  DropFlagBlock(book);
  return true;
}

void ExtendClass(Gradebook& book, int count) {
  // The loop is empty when count is not above NumStudents, so the class never shrinks.
  for (int row = book.NumStudents + 1; row <= count; ++row) {
    ClearDataRow(book, row);
  }
  if (count > book.NumStudents) {
    book.NumStudents = count;
  }
}

std::string StudentCountCaption(int numStudents) {
  return "Number\r\nof\r\nStudents\r\n\r\n" + Str(numStudents);
}

}  // namespace velmar
