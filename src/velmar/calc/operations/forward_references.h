#pragma once

#include <string>

namespace velmar {

struct Gradebook;

// True when column name `arg` (one or two capital letters) occurs in `inarg`
// as a whole name: not next to another letter of either case.
bool FindColumnName(const std::string& arg, const std::string& inarg);

// True when the formula of any column from `startcol` to 52 names column
// `refcol` (letters). The whole formula text is searched; equations are
// upper-cased first, as the parser reads them.
bool CheckForwardReferences(const Gradebook& book, int startcol, const std::string& refcol);

}  // namespace velmar
