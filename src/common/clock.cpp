/*
 * Converts Gregorian dates to and from a count of days since 1970-01-01, formats a ClockReading
 * through a date/time pattern, and supplies the system clock and a settable clock. FormatDateTime
 * first splits the pattern into tokens, one per run of the same letter in either case, then
 * settles each ambiguous "m" run as month or minute from its nearest non-literal neighbours, and
 * finally writes every token from the reading. FixedClock holds only a day count and the seconds
 * since midnight; Now rebuilds every field of the reading from these two and then moves the clock
 * on by its step.
 */
#include "common/clock.h"

#include <cmath>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace velmar {
namespace {

constexpr std::string_view kMonths[12] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
constexpr std::string_view kWeekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};

// Days since 1970-01-01 of a Gregorian date, and back (H. Hinnant's algorithms).
long long DaysFromCivil(int y, int m, int d) {
  // Counting January and February as months 11 and 12 of the year before puts the leap day at the
  // end of the year, so the month offset below needs no leap test; 1970-01-01 gives era 4, yoe
  // 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil over the same March-based year; day 0 comes back as 1970, 1, 1.
void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// The outer "+ 7) % 7" keeps negative day counts in 0..6: day -1 gives 3, so 4, a Wednesday.
int WeekdayOfDays(long long days) {
  // 1970-01-01 was a Thursday (5 when Sunday = 1).
  return static_cast<int>(((days + 4) % 7 + 7) % 7) + 1;
}

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1..12, or the table is read out of range; FixedClock::Set tests the month
// before it calls this.
int DaysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

std::string TwoDigits(int n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

enum class Kind { kLiteral, kYear, kMonth, kDay, kHour, kMinute, kSecond, kWeekday, kMOrMinute };

struct Token {
  Kind kind;
  size_t width;
  std::string text;  // literal text
};

// Letters are matched in either case, so "YYYY" and "yyyy" are the same token, and a run's length
// becomes its width. Neighbouring literal runs are merged into one token, so the search below
// steps over one literal between two fields.
std::vector<Token> Tokenize(std::string_view pattern) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < pattern.size()) {
    const char lower = AsciiLower(pattern[i]);
    size_t j = i;
    while (j < pattern.size() && AsciiLower(pattern[j]) == lower) {
      ++j;
    }
    const size_t run = j - i;
    Kind kind = Kind::kLiteral;
    switch (lower) {
      case 'y':
        kind = Kind::kYear;
        break;
      case 'm':
        kind = run >= 3 ? Kind::kMonth : Kind::kMOrMinute;
        break;
      case 'd':
        kind = Kind::kDay;
        break;
      case 'h':
        kind = Kind::kHour;
        break;
      case 'n':
        kind = Kind::kMinute;
        break;
      case 's':
        kind = Kind::kSecond;
        break;
      case 'w':
        kind = Kind::kWeekday;
        break;
      default:
        break;
    }
    if (kind == Kind::kLiteral) {
      if (!tokens.empty() && tokens.back().kind == Kind::kLiteral) {
        tokens.back().text += pattern.substr(i, run);
      } else {
        tokens.push_back({Kind::kLiteral, 0, std::string(pattern.substr(i, run))});
      }
    } else {
      tokens.push_back({kind, run, {}});
    }
    i = j;
  }
  // "m"/"mm" is the minute right after an hour or right before a second (literals between).
  for (size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != Kind::kMOrMinute) {
      continue;
    }
    Kind before = Kind::kLiteral;
    // Counts down from k - 1 to 0 without wrapping the unsigned index below zero.
    for (size_t b = k; b-- > 0;) {
      if (tokens[b].kind != Kind::kLiteral) {
        before = tokens[b].kind;
        break;
      }
    }
    Kind after = Kind::kLiteral;
    for (size_t a = k + 1; a < tokens.size(); ++a) {
      if (tokens[a].kind != Kind::kLiteral) {
        after = tokens[a].kind;
        break;
      }
    }
    tokens[k].kind =
        (before == Kind::kHour || after == Kind::kSecond) ? Kind::kMinute : Kind::kMonth;
  }
  return tokens;
}

// Throws out_of_range for a month outside 1..12 instead of reading past the table; WeekdayName
// does the same for weekdays.
std::string_view MonthName(int month) {
  if (month < 1 || month > 12) {
    throw std::out_of_range("month");
  }
  return kMonths[month - 1];
}

std::string_view WeekdayName(int weekday) {
  if (weekday < 1 || weekday > 7) {
    throw std::out_of_range("weekday");
  }
  return kWeekdays[weekday - 1];
}

}  // namespace

int Weekday(int year, int month, int day) {
  return WeekdayOfDays(DaysFromCivil(year, month, day));
}

std::string_view MonthAbbreviation(int month) {
  return MonthName(month).substr(0, 3);
}

std::string_view WeekdayAbbreviation(int weekday) {
  return WeekdayName(weekday).substr(0, 3);
}

std::string FormatDateTime(const ClockReading& moment, std::string_view pattern) {
  std::string out;
  for (const Token& t : Tokenize(pattern)) {
    switch (t.kind) {
      case Kind::kLiteral:
        out += t.text;
        break;
      case Kind::kYear:
        // A single "y" is the day of the year: 1 February gives 32 - 1 + 1 = 32.
        if (t.width == 1) {  // day of the year
          out += std::to_string(DaysFromCivil(moment.year, moment.month, moment.day) -
                                DaysFromCivil(moment.year, 1, 1) + 1);
        } else if (t.width == 2) {
          // The double modulo keeps a negative year in 00..99.
          out += TwoDigits(((moment.year % 100) + 100) % 100);
        } else {
          // Three or more "y" pad to four digits: year 26 gives "0026".
          std::string y = std::to_string(moment.year);
          out += y.size() < 4 ? std::string(4 - y.size(), '0') + y : y;
        }
        break;
      case Kind::kMonth:
        if (t.width >= 4) {
          out += MonthName(moment.month);
        } else if (t.width == 3) {
          out += MonthAbbreviation(moment.month);
        } else {
          out += t.width == 2 ? TwoDigits(moment.month) : std::to_string(moment.month);
        }
        break;
      case Kind::kDay:
        // Three or four "d" name the weekday, not the day of the month.
        if (t.width >= 4) {
          out += WeekdayName(moment.weekday);
        } else if (t.width == 3) {
          out += WeekdayAbbreviation(moment.weekday);
        } else {
          out += t.width == 2 ? TwoDigits(moment.day) : std::to_string(moment.day);
        }
        break;
      case Kind::kHour:
        out += t.width >= 2 ? TwoDigits(moment.hour) : std::to_string(moment.hour);
        break;
      case Kind::kMinute:
      case Kind::kMOrMinute:
        out += t.width >= 2 ? TwoDigits(moment.minute) : std::to_string(moment.minute);
        break;
      case Kind::kSecond:
        out += t.width >= 2 ? TwoDigits(moment.second) : std::to_string(moment.second);
        break;
      case Kind::kWeekday:
        out += std::to_string(moment.weekday);
        break;
    }
  }
  return out;
}

ClockReading SystemClock::Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm tm{};
  // localtime_r fills a caller-owned struct, so no static buffer is shared between calls.
  localtime_r(&ts.tv_sec, &tm);
  ClockReading r;
  r.year = tm.tm_year + 1900;
  r.month = tm.tm_mon + 1;
  r.day = tm.tm_mday;
  r.hour = tm.tm_hour;
  r.minute = tm.tm_min;
  r.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;  // a leap second reads as :59
  r.weekday = tm.tm_wday + 1;
  // Built from the same fields as the reading plus the nanoseconds, so timer matches hour, minute
  // and second.
  r.timer = r.hour * 3600.0 + r.minute * 60.0 + r.second + ts.tv_nsec / 1e9;
  return r;
}

FixedClock::FixedClock(int year, int month, int day, int hour, int minute, int second,
                       double fraction) {
  Set(year, month, day, hour, minute, second, fraction);
}

void FixedClock::Set(int year, int month, int day, int hour, int minute, int second,
                     double fraction) {
  // Every field is tested before anything is stored, so a refused date leaves the clock as it was.
  // The month test comes first so that DaysInMonth is only called with a month in range.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fraction < 0 ||
      fraction >= 1) {
    throw std::invalid_argument("FixedClock: not a valid date and time");
  }
  days_ = DaysFromCivil(year, month, day);
  seconds_ = hour * 3600.0 + minute * 60.0 + second + fraction;
}

void FixedClock::Advance(double seconds) {
  double total = seconds_ + seconds;
  // Floor rather than truncation carries negative steps back across midnight: seconds_ 100 and
  // Advance(-200) give total -100, one day back and seconds_ 86300.
  double whole_days = std::floor(total / 86400.0);
  days_ += static_cast<long long>(whole_days);
  seconds_ = total - whole_days * 86400.0;
  if (seconds_ >= 86400.0) {  // rounding at the very end of a day
    seconds_ = 0;
    ++days_;
  }
}

// The reading is taken before the step is applied: set at 08:00:00 with step 1.5, the first call
// reads 08:00:00 and the second 08:00:01 with timer 28801.5.
ClockReading FixedClock::Now() {
  ClockReading r;
  CivilFromDays(days_, r.year, r.month, r.day);
  long long whole = static_cast<long long>(std::floor(seconds_));
  r.hour = static_cast<int>(whole / 3600);
  r.minute = static_cast<int>(whole / 60 % 60);
  r.second = static_cast<int>(whole % 60);
  r.weekday = WeekdayOfDays(days_);
  r.timer = seconds_;
  if (step_ != 0) {
    Advance(step_);
  }
  return r;
}

}  // namespace velmar
