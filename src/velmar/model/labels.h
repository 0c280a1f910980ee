#pragma once

#include <array>
#include <string>

namespace velmar {

// Fixed texts read by the grid and the reports. Arrays count from 1. Filled during static
// initialisation: read them from functions, not from other static initialisers.
extern const std::array<std::string, 21> StatLabels;      // 1..20, 10 characters each
extern const std::array<std::string, 10> StatNames;       // 1..9
extern const std::array<std::string, 8> StudentHeadings;  // 1..7, by Slot
extern const std::array<std::string, 4> GraphNames;       // 1..3

inline constexpr const char* GradeFormat = "###0.00";
extern const std::string FormulaColumnWarning;  // four lines joined by CR LF

}  // namespace velmar
