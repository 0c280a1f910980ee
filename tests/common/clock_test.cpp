/*
 * Tests pin down the clock types. A FixedClock built from calendar parts reports them back through
 * Now, is moved by Advance, steps between readings after SetStep, and refuses impossible dates.
 * The free functions Weekday, FormatDateTime and the English name lookups are checked against
 * tables of cases. SystemClock's parts are checked against its own timer.
 */
#include "common/clock.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmar {
namespace {

TEST(FixedClock, GivesEveryPartOfOneMoment) {
  FixedClock clock(2026, 12, 14, 17, 49, 3, 0.25);
  ClockReading r = clock.Now();
  EXPECT_EQ(r.year, 2026);
  EXPECT_EQ(r.month, 12);
  EXPECT_EQ(r.day, 14);
  EXPECT_EQ(r.hour, 17);
  EXPECT_EQ(r.minute, 49);
  EXPECT_EQ(r.second, 3);
  EXPECT_EQ(r.weekday, 2);  // a Monday
  // The timer is the seconds since midnight with the fraction kept: 61200 + 2940 + 3.25 gives
  // 64143.25.
  EXPECT_DOUBLE_EQ(r.timer, 17 * 3600 + 49 * 60 + 3.25);
}

TEST(FixedClock, AdvancesAcrossMidnightAndYears) {
  FixedClock clock(2024, 12, 31, 23, 59, 59, 0.5);
  // One second past the last second of a year rolls every part over at once, and the half second
  // given at construction stays in the timer.
  clock.Advance(1);
  ClockReading r = clock.Now();
  EXPECT_EQ(r.year, 2025);
  EXPECT_EQ(r.month, 1);
  EXPECT_EQ(r.day, 1);
  EXPECT_EQ(r.hour, 0);
  EXPECT_EQ(r.second, 0);
  EXPECT_DOUBLE_EQ(r.timer, 0.5);
  EXPECT_EQ(r.weekday, 4);  // a Wednesday
  // Going back 366 days of seconds lands on the first day of the earlier year because that year
  // holds a leap day.
  clock.Advance(-86400.0 * 366);
  r = clock.Now();
  EXPECT_EQ(r.year, 2024);
  EXPECT_EQ(r.month, 1);
  EXPECT_EQ(r.day, 1);
}

TEST(FixedClock, StepsOnEachReadingWhenAsked) {
  FixedClock clock(2026, 3, 5, 0, 0, 0);
  EXPECT_EQ(clock.Now().timer, 0);
  EXPECT_EQ(clock.Now().timer, 0);
  // The step is added after each reading, so the first reading after SetStep still gives 0 and
  // each later one gives 1.5 more.
  clock.SetStep(1.5);
  EXPECT_EQ(clock.Now().timer, 0);
  EXPECT_EQ(clock.Now().timer, 1.5);
  EXPECT_EQ(clock.Now().timer, 3);
}

TEST(FixedClock, RefusesImpossibleDates) {
  // Trailing parts left out take defaults; the leap day is refused outside a leap year and
  // accepted in one, and hour 24 is out of range.
  EXPECT_THROW(FixedClock(2026, 2, 29), std::invalid_argument);
  EXPECT_THROW(FixedClock(2026, 13, 1), std::invalid_argument);
  EXPECT_THROW(FixedClock(2026, 1, 1, 24), std::invalid_argument);
  EXPECT_NO_THROW(FixedClock(2024, 2, 29));
}

TEST(Weekday, SundayIsOne) {
  struct Case {
    int y, m, d, weekday;
  };
  // Century years test the leap rule both ways: 1900 is not a leap year, 2000 is.
  const Case cases[] = {
      {2026, 12, 7, 2}, {2026, 12, 13, 1}, {2026, 3, 1, 1}, {2026, 11, 1, 1}, {2009, 3, 5, 5},
      {2000, 2, 29, 3}, {1970, 1, 1, 5},   {1900, 1, 1, 2}, {2100, 3, 1, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Weekday(c.y, c.m, c.d), c.weekday) << c.y << '-' << c.m << '-' << c.d;
  }
}

TEST(FormatDateTime, Patterns) {
  const ClockReading moment = FixedClock(2026, 12, 14, 17, 49, 3).Now();
  const ClockReading early = FixedClock(2009, 3, 5, 4, 7, 9).Now();
  struct Case {
    const ClockReading& moment;
    const char* pattern;
    const char* expected;
  };
  // Whether mm means month or minutes depends on its neighbour, as the cases show; nn gives
  // minutes, w the weekday number and y the day of the year, 31 + 28 + 5 = 64 here.
  const Case cases[] = {
      {moment, "yyyymmmdd_hh-mm-ss", "2026Dec14_17-49-03"},
      {early, "yyyymmmdd_hh-mm-ss", "2009Mar05_04-07-09"},
      {early, "yyyy/mm/dd", "2009/03/05"},
      {early, "hh:mm", "04:07"},  // minutes after an hour
      {early, "mm:ss", "07:09"},  // minutes before a second
      {early, "ddd, d mmm yyyy hh:nn:ss", "Thu, 5 Mar 2009 04:07:09"},
      {early, "dddd mmmm", "Thursday March"},
      {early, "m/d/yy h", "3/5/09 4"},
      {early, "w y", "5 64"},
      {moment, "YYYYMMMDD", "2026Dec14"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDateTime(c.moment, c.pattern), c.expected) << c.pattern;
  }
}

TEST(Names, EnglishAbbreviations) {
  EXPECT_EQ(MonthAbbreviation(1), "Jan");
  EXPECT_EQ(MonthAbbreviation(12), "Dec");
  EXPECT_EQ(WeekdayAbbreviation(1), "Sun");
  EXPECT_EQ(WeekdayAbbreviation(7), "Sat");
  EXPECT_THROW(MonthAbbreviation(0), std::out_of_range);
  EXPECT_THROW(WeekdayAbbreviation(8), std::out_of_range);
}

TEST(SystemClock, PartsAgreeWithTimer) {
  SystemClock clock;
  ClockReading r = clock.Now();
  EXPECT_GE(r.year, 2000);
  EXPECT_EQ(r.weekday, Weekday(r.year, r.month, r.day));
  // Together these two checks keep the timer's fraction within the second that the parts report.
  EXPECT_GE(r.timer, r.hour * 3600.0 + r.minute * 60 + r.second);
  EXPECT_LT(r.timer, r.hour * 3600.0 + r.minute * 60 + r.second + 1);
}

}  // namespace
}  // namespace velmar
