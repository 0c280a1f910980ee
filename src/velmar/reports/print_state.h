#pragma once

// Main-window variables of the printed reports; they keep their values between commands.

#include "velmar/reports/print_layout.h"

namespace velmar {

inline constexpr int kPostYes = 6;
inline constexpr int kPostNo = 7;

struct PrintState {
  PrintLayout Layout;
  // Posting options, 6 yes or 7 no, 0 before first use.
  int SubstituteF = 0;  // a numeric grade below 50% prints as "F"
  int OmitStats = 0;    // leave the column statistics out of the HTML reports
  // Switches of the column reports, set by the print menu.
  bool PrintFlaggedOnly = false;
  bool PrintStatsOnly = false;
  // The charts draw on the printer instead of a pane while a report prints them.
  bool GraphOnPrinter = false;
};

}  // namespace velmar
