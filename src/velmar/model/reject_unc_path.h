#pragma once

#include <string>

#include "platform/ui.h"

namespace velmar {

inline constexpr const char* kRejectUncPathMessage =
    "Use Drive Letter Mapping instead of UNC Network Path File Specifications\r\n"
    "\t\tRequest Not Completed";

// True (refused, the caller stops) for a path that is not absolute, begins with "//" (a
// network path) or is a URL; then shows kRejectUncPathMessage, OK only, under the
// application title. False for a plain absolute path, with nothing shown.
bool RejectUncPath(Ui& ui, const std::string& path);

}  // namespace velmar
