#pragma once

// The local clock, injectable so that tests fix the time. One call to Now() gives every part
// of one moment, so a caller that needs several parts reads the clock once.

#include <string>
#include <string_view>

namespace velmar {

struct ClockReading {
  int year = 2000;
  int month = 1;     // 1..12
  int day = 1;       // 1..31
  int hour = 0;      // 0..23
  int minute = 0;    // 0..59
  int second = 0;    // 0..59
  int weekday = 7;   // Sunday = 1 .. Saturday = 7
  double timer = 0;  // seconds since midnight, with fractions
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual ClockReading Now() = 0;
};

// The machine's local time.
class SystemClock : public Clock {
 public:
  ClockReading Now() override;
};

// A clock for tests: shows the time it was set to; each Now() then moves it on by step
// seconds (0 by default, so the time stands still).
class FixedClock : public Clock {
 public:
  FixedClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             double fraction = 0);
  void Set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           double fraction = 0);
  void Advance(double seconds);
  void SetStep(double seconds) { step_ = seconds; }
  ClockReading Now() override;

 private:
  long long days_ = 0;  // days since 1970-01-01
  double seconds_ = 0;  // since midnight, 0 <= seconds_ < 86400
  double step_ = 0;
};

// Sunday = 1 .. Saturday = 7, for a date of the Gregorian calendar.
int Weekday(int year, int month, int day);

// "Jan" .. "Dec" (month 1..12) and "Sun" .. "Sat" (weekday 1..7).
std::string_view MonthAbbreviation(int month);
std::string_view WeekdayAbbreviation(int weekday);

// A date/time pattern as the run time reads it: "yyyy" year, "m"/"mm" month (minute right
// after an hour or before a second), "mmm" abbreviated month name, "d"/"dd" day, "ddd"
// abbreviated weekday name, "h"/"hh" hour 0-23, "n"/"nn" minute, "s"/"ss" second; anything
// else is copied. "yyyymmmdd_hh-mm-ss" gives 2026Dec14_17-49-03.
std::string FormatDateTime(const ClockReading& moment, std::string_view pattern);

}  // namespace velmar
