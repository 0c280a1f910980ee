#pragma once

// Makes sure the current printer can print the report font, Courier at 10 point.

#include <string>

namespace velmar {

class PageSurface;

inline constexpr const char* kNoCourierText =
    "Fatal Print Error\r\nPrinter must support Courier 10 point";

// Paper other than letter or legal becomes letter. Then the printer's "Courier" (else its
// "Courier New") is set at 10 point; returns the name as the printer lists it, or "" when
// neither font reads back at 10 point.
std::string PrinterFontCheck(PageSurface& printer);

}  // namespace velmar
