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

// True when `raw` holds its parsed id and value exactly as a pair writer put them: each bare
// or in one pair of quotes (blanks around either allowed), with the reader's separator between
// them. A quote anywhere else, or a separator inside a quoted field, means that the reading
// joined or split the writer's fields, so the pair would reach another student or carry
// another grade. False for a line without separator.
bool PairLineIsExact(std::string_view raw, const DpcLine& line);

}  // namespace velmar
