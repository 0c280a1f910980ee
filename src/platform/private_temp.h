#pragma once

#include <string>

namespace velmar {

// The program's private folder for temporary files, ending in "/":
// $XDG_RUNTIME_DIR/velmar/ when that is set, else $XDG_CACHE_HOME/velmar/tmp/
// (~/.cache/velmar/tmp/). It is created with mode 0700 when missing; a folder
// that is a symbolic link, belongs to another user or is open to others is
// refused with std::runtime_error.
std::string PrivateTempFolder();

// The folder PrivateTempFolder uses, without creating or checking it.
std::string PrivateTempFolderName();

}  // namespace velmar
