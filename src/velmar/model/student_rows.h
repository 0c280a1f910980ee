#pragma once

// Inserting and deleting whole student rows. The seven info slots, the 52 grades, the note and
// the student's own Registrar record move together, and a pending flag block is dropped,
// because the rows it names have moved.

#include <string>

namespace velmar {

struct Gradebook;

// Adds an empty row after row `current` (0 puts it first); rows below move down by one.
// False, with nothing changed, when the class is full or `current` lies outside 0..NumStudents.
bool InsertStudentRow(Gradebook& book, int current);

// Removes row `current`; rows below move up and the old last row is blanked. False, with
// nothing changed, when `current` lies outside 1..NumStudents.
bool DeleteStudentRow(Gradebook& book, int current);

// Makes the class `count` students long when it is shorter. Every row that joins starts empty,
// whatever an earlier command left past the class (a stopped class-list update leaves its
// appended rows there).
void ExtendClass(Gradebook& book, int count);

// The caption of the student count, Label1(3).
std::string StudentCountCaption(int numStudents);

}  // namespace velmar
