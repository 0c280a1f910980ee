#include "velmar/model/my_date.h"

#include "common/conversions.h"

namespace velmar {

// One reading per call: parts read one by one could straddle midnight and mix two days.

std::string MyDate(Clock& clock) {
  const ClockReading now = clock.Now();
  return Format(now.year, "0000") + "/" + Format(now.month, "00") + "/" + Format(now.day, "00");
}

std::string MyTimeStamp(Clock& clock) {
  const ClockReading now = clock.Now();
  return Format(now.year, "0000") + "_" + Format(now.month, "00") + "_" + Format(now.day, "00") +
         "_" + Format(now.hour, "00") + "_" + Format(now.minute, "00") + "_" +
         Format(now.second, "00");
}

}  // namespace velmar
