#pragma once

#include <string>

namespace velmar {

// The process's current folder, ending in "/" ("/" itself stays "/"). Paths are the file
// system's bytes, unconverted.
std::string CurrentDirectory();

// Makes the folder of a file path (up to and including its last "/") the current folder; a
// path without "/" changes nothing. Throws std::filesystem::filesystem_error when the folder
// cannot be entered, for the caller to handle.
void ChangeDefaultDir(const std::string& strPathFileName);

}  // namespace velmar
