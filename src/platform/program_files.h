#pragma once

#include <string>

namespace velmar {

// The folder of the running executable, ending in "/".
std::string ProgramFolder();

// A file shipped with the program: beside the executable, else in the installed
// data folder (<prefix>/share/velmar/ for an executable in <prefix>/bin/). The
// path beside the executable when neither exists.
std::string ProgramFile(const std::string& name);

// The same search from a given executable folder (ending in "/").
std::string ProgramFileFrom(const std::string& programFolder, const std::string& name);

}  // namespace velmar
