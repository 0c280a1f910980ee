#pragma once

#include <string>

namespace velmar {

// Letters of grade column 1..52: "A".."Z", then "AA".."AZ".
std::string NumberToLetter(int column);

}  // namespace velmar
