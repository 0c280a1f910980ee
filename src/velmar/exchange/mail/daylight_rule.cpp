/*
 * Decides daylight time from month, day and hour: April through October always, December through
 * February never, and March and November by the Sunday of the switch.
 */
#include "velmar/exchange/mail/daylight_rule.h"

namespace velmar {

bool IsUSAdaylighttime(const ClockReading& arg) {
  if (arg.month >= 4 && arg.month <= 10)
    return true;
  if (arg.month == 3) {
    // Weekday counts Sunday as 1 here: a first of March on day 4 puts the second Sunday on 16 − 4
    // = 12, and a Sunday first puts it on 8.
    const int w = Weekday(arg.year, 3, 1);
    const int secondSunday = w == 1 ? 8 : 16 - w;
    if (arg.day != secondSunday)
      return arg.day > secondSunday;
    return arg.hour >= 2;
  }
  if (arg.month == 11) {
    const int w = Weekday(arg.year, 11, 1);
    // With the first of November on day 4, the first Sunday is 9 − 4 = 5.
    const int firstSunday = w == 1 ? 1 : 9 - w;
    if (arg.day != firstSunday)
      return arg.day < firstSunday;
    return arg.hour < 2;
  }
  return false;
}

}  // namespace velmar
