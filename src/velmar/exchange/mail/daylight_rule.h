#pragma once

// Whether a local date and time falls in United States daylight-saving time (from the second
// Sunday of March, 02:00, to the first Sunday of November, 02:00), which chooses the zone
// offset of a message's date.

#include "common/clock.h"

namespace velmar {

bool IsUSAdaylighttime(const ClockReading& arg);

}  // namespace velmar
