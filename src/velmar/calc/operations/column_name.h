#pragma once

#include <string_view>

namespace velmar {

// Column letters to a column number the way formulas always converted them:
// one character gives its code minus 64 ("A" 1 ... "Z" 26); longer texts give
// the code of the last character minus 38 ("AA" 27 ... "AZ" 52), without
// looking at the first. It checks nothing; use ColumnNumber for text that may
// be damaged.
int LetterToNumber(std::string_view arg);

// The strict form: 1..52 for exactly "A".."Z" or "AA".."AZ", 0 for anything
// else (empty, lower case, blanks, "BA", "AAA", digits). Every formula text
// read from a file or a pasted header goes through this before a column
// number is used as an index.
int ColumnNumber(std::string_view letters);

}  // namespace velmar
