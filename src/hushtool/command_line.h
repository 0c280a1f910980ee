#pragma once

#include <optional>
#include <string>

#include "hushtool/hushtool_run.h"

namespace hushtool {

inline constexpr int kMaxPinLength = 12;
inline constexpr int kMaxPasswordLength = 16;

// The run values of the 8-field argument text, or nothing when the run must end
// without output: not 8 fields, a handshake other than shared_tool_value (the
// plain 8 characters), a PIN or password too long for the file, or a password
// seed outside 32 bits. The verb is not checked here.
std::optional<HushtoolRun> ParseCommandLine(const std::string& text,
                                            const std::string& shared_tool_value);

// "*" + PIN blank-padded to 13 characters, scrambled.
std::string MakePinRecord(const std::string& pin);

}  // namespace hushtool
