#pragma once

// The single-column posting lists: one grade column of the whole class in narrow blocks side
// by side, either with masked ids ("****" and the last five characters of the student number)
// to post publicly, or with the full numbers for the instructor.

#include <string>

#include "velmar/reports/print_layout.h"

namespace velmar {

struct Gradebook;
class PageSurface;

inline constexpr const char* kMaskedFooter =
    "....if masked student id is not unique, see Instructor for your grade";
inline constexpr const char* kFullIdFooter = "....Do Not Post, for Instructor Use Only";

// What one list prints.
struct PostingListRequest {
  int useCol = 0;
  bool masked = true;
  int substituteF = 0;  // 6: numeric grades below 50% print as "F"
  std::string date;     // MyDate
};

// The text of student `row`'s entry: the id, two blanks, the grade ("F" substituted first,
// then a WDF or WDN status in its place).
std::string PostingEntry(const Gradebook& book, int row, const PostingListRequest& request);

// The pages of the list on `printer`, in the class's current order (the caller sorts first);
// sets `layout` ("postit", with the posting rows). Throws std::runtime_error when the blocks
// would be too narrow, before drawing anything. Does not end the document.
void DrawPostingList(PageSurface& printer, const Gradebook& book, const PostingListRequest& request,
                     PrintLayout& layout);

}  // namespace velmar
