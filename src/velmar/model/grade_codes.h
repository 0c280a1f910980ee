#pragma once

#include <array>
#include <string>

namespace velmar {

// Index 0 of both lists is "". Filled during static initialisation: read them from
// functions, not from other static initialisers. GradeCodes(k) is the first four characters of
// CodeDescriptions(k) without surrounding blanks.
inline constexpr int NumCodes = 14;
extern const std::array<std::string, NumCodes + 1> CodeDescriptions;
extern const std::array<std::string, NumCodes + 1> GradeCodes;

inline constexpr const char* CodeNGR = "NGR";    // no grade recorded
inline constexpr const char* CodeEXCU = "EXCU";  // excused
inline constexpr const char* CodeNGZ = "NGZ";    // no grade, counted as zero

// True when the text is a non-grade: after trimming blanks it does not begin
// with a digit and equals one of GradeCodes(0 .. NumCodes - 1) exactly.
// "NGZ" lies outside that range and so is a grade.
bool NGRboolean(const std::string& argorg);

}  // namespace velmar
