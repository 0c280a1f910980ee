#pragma once

// The message of a failed save: the fixed two lines, then the system's reason and, when it
// holds, that the file on disk is unchanged, so the user knows what to mend and that the last
// saved marks are safe.

#include <string>

#include "velmar/window/commands/unload_vlm.h"

namespace velmar {

inline constexpr const char* kSaveErrorHeader = "Unexpected Save Error\r\nPossible Data Loss";

// The system's reason for an errno value, as one sentence; "" for 0.
std::string SaveErrorReason(int error);

// The whole message: the refusal, else the system's reason. keptFile is the file whose content on
// disk the failed save left as it was ("" when there is none to name).
std::string SaveErrorText(const SaveResult& result, const std::string& keptFile);

}  // namespace velmar
