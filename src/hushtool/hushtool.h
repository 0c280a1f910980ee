#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "hushtool/hushtool_run.h"
#include "hushtool/key_digits.h"

namespace hushtool {

// The whole job of one process: parse the argument text, check the handshake
// against shared_tool_value (nothing: refuse every run), and encrypt or decrypt.
Outcome HushtoolMain(const std::string& argument_text,
                     const std::optional<std::string>& shared_tool_value,
                     const KeyDigitSource& key_digits);

// The argument text: the one argument as given, or with no argument the whole of
// input (the secrets then stay out of the process list) without one final line
// end. Nothing with more than one argument or an input too long for a command line.
std::optional<std::string> ArgumentText(int argc, const char* const* argv, std::FILE* input);

}  // namespace hushtool
