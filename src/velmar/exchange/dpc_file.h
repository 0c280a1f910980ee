#pragma once

// One line of an id/grade pair file: a student identifier, a TAB or a comma, and the value for
// the student's cell. Scanned-exam readers, the clipboard match paste and the CSV imports
// write them.

#include <string>
#include <string_view>

namespace velmar {

struct DpcLine {
  std::string text;  // the line without its double quotes and surrounding blanks
  bool separated = false;
  std::string id;
  std::string value;  // "." leaves the cell as it is
};

// Every double quote is removed, then the blanks around the line; the separator is the first
// TAB when there is one, else the first comma; id and value are trimmed of blanks, and the value
// keeps any later separators.
DpcLine ParseDpcLine(std::string_view raw);

}  // namespace velmar
