#pragma once

// Repair of a text file whose lines end in a line feed alone, offered by the readers of the
// gradebook file, the class list and the id/grade pairs when their first line holds a line
// feed.

#include <string>

#include "platform/ui.h"

namespace velmar {

// Asks whether to repair fname (open on fnum). Yes: a copy with every line feed turned into
// CR LF replaces fname, whose former content is kept under fname + ".problem"; result 1. No,
// or a failure: result 0 (a failure says where the data is: the original stays under its own
// name). fnum is not closed here; the caller closes it in every case and, on 1, re-opens
// fname.
int ConvertLineFeedOnlyFiles(Ui& ui, int fnum, const std::string& fname);

}  // namespace velmar
