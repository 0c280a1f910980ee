#pragma once

#include <string>

namespace velmar {

// arg with every blank (code 32) removed; other white space stays.
std::string Noblanks(const std::string& arg);

}  // namespace velmar
