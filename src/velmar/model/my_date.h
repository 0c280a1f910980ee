#pragma once

#include <string>

#include "common/clock.h"

namespace velmar {

// Today as "yyyy/mm/dd" (2009/03/05).
std::string MyDate(Clock& clock);
// Now as "yyyy_mm_dd_hh_nn_ss", hour 0..23 (2009_03_05_14_07_09).
std::string MyTimeStamp(Clock& clock);

}  // namespace velmar
