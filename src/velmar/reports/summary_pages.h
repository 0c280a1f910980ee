#pragma once

// The student summary pages: one page (or more) per flagged student with the summary of the
// chosen columns and the instructor's note, wrapped at 70 characters, for the instructor only.

#include <string>
#include <vector>

#include "velmar/reports/print_layout.h"

namespace velmar {

struct Gradebook;
class PageSurface;

inline constexpr const char* kSummaryWarningText =
    "Warning...this print option produces 1 page per student printed";
inline constexpr const char* kNoFlaggedStudentsText = "No Flagged Students Found to Print?";
inline constexpr const char* kInstructorCommentsLabel = "Instructor Comments:";
inline constexpr int kNoteLineLength = 70;

// Cuts the next printed line off the front of `arg` and returns it, ending in CR LF: up to a
// CR LF at position `maxlength` or before; else the rest when it fits; else up to the last
// blank of the first `maxlength` characters (the blank kept); else a hard cut.
std::string GetChunk(std::string& arg, int maxlength);

// The pages of every flagged student in the class's order, on `layout` (the summary pages'
// 95, 8 and 50); returns the number of students printed. Not the end of the document.
int DrawSummaryPages(PageSurface& printer, const Gradebook& book, const std::vector<int>& columns,
                     const PrintLayout& layout, const std::string& date);

}  // namespace velmar
