#pragma once

// The words of a Registrar code: the class code (six words) and a student's own record (four),
// each a class-list field, joined with single blanks. A field may be empty, so a word is what
// lies between two blanks and an empty word keeps its place.

#include <string>

namespace velmar {

// Word `n` (from 1) of a blank-separated code, counted by position: in "09 A 2026  MATH1010 001"
// word 4 is "" and word 5 "MATH1010". "" past the end.
std::string CodeWord(const std::string& text, int n);

// The four course-code parts of the class code (its words 3 to 6), joined with single blanks as
// a student's own record holds them.
std::string ClassCourseWords(const std::string& registrarCode);

}  // namespace velmar
