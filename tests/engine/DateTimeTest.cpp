// Calendar dates, time spans, culture texts, and the clocks built on them.
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/time/Clocks.h"

namespace {

using engine::CultureInfo;
using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;

// Failures print dates as text, not as ticks.
std::string Iso(DateTime d) { return d.Format("yyyy-MM-dd HH:mm:ss.fffffff"); }
// Gives an absent date a text of its own, so a refused parse can be compared and printed just like
// a successful one.
std::string Iso(std::optional<DateTime> d) { return d ? Iso(*d) : "(nothing)"; }

const std::vector<std::string> kCultures = {"", "en-US", "en-GB", "de-DE", "ru-RU", "fr-FR", "ja-JP"};

TEST(DateTime, TicksMatchTheCalendarAtKnownInstants) {
  // A tick is 100 nanoseconds, counted from the first day of year 1. A day has 864,000,000,000 of
  // them, so 1970-01-01, which lies 719,162 days later, gives 621,355,968,000,000,000. The maximum
  // is one tick short of the year 10000.
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
  EXPECT_EQ(DateTime::MaxValue().Ticks(), 3'155'378'975'999'999'999);
  EXPECT_EQ(Iso(DateTime::MaxValue()), "9999-12-31 23:59:59.9999999");
}

// Walks two full 400-year cycles day by day: every day follows the previous one in the calendar,
// its fields build the same instant back, and the weekday and day of the year advance with it.
TEST(DateTime, EveryDayFollowsThePreviousOneAcrossCenturies) {
  DateTime day(1600, 1, 1);
  const DateTime end(2400, 12, 31);
  int leapDays = 0;
  while (day < end) {
    const DateTime next = day.AddDays(1);
    // The expected date is worked out from the month length alone and not from AddDays. For
    // 1900-02-28 the month has 28 days, so day 28 is the last one and the next date must be March
    // 1.
    const bool lastOfMonth = day.Day() == DateTime::DaysInMonth(day.Year(), day.Month());
    const bool lastOfYear = lastOfMonth && day.Month() == 12;
    const int wantYear = day.Year() + (lastOfYear ? 1 : 0);
    const int wantMonth = lastOfYear ? 1 : day.Month() + (lastOfMonth ? 1 : 0);
    const int wantDay = lastOfMonth ? 1 : day.Day() + 1;
    // Compares the fields, the instant rebuilt from them, the weekday and the day of the year
    // together. The weekday wraps from 6 to 0, hence the remainder by 7.
    if (next.Year() != wantYear || next.Month() != wantMonth || next.Day() != wantDay ||
        DateTime(wantYear, wantMonth, wantDay) != next ||
        static_cast<int>(next.DayOfWeek()) != (static_cast<int>(day.DayOfWeek()) + 1) % 7 ||
        next.DayOfYear() != (lastOfYear ? 1 : day.DayOfYear() + 1)) {
      // FAIL leaves the test at once, so one broken day gives one message instead of hundreds of
      // thousands.
      FAIL() << "after " << Iso(day) << " came " << Iso(next);
    }
    if (day.Month() == 2 && day.Day() == 29) ++leapDays;
    day = next;
  }
  // 201 years divisible by 4, less 1700, 1800, 1900, 2100, 2200 and 2300.
  EXPECT_EQ(leapDays, 201 - 6);
}

TEST(DateTime, LeapYearsFollowTheGregorianRule) {
  struct Case {
    int year;
    bool leap;
  };
  // A century year is a leap year only when 400 divides it: 1900 and 2100 have 28 days in
  // February, 2000 and 2400 have 29.
  for (const Case& c : {Case{1900, false}, Case{2000, true}, Case{2023, false}, Case{2024, true}, Case{2100, false},
                        Case{2400, true}}) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap);
    EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28);
  }
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
  // A month that does not exist has no days; the call answers 0 instead of failing.
  EXPECT_EQ(DateTime::DaysInMonth(2026, 13), 0);
}

TEST(DateTime, OutOfRangeFieldsAreClampedByTheConstructorAndRefusedByTryMake) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
    const char* clamped;
  };
  // Each field is clamped on its own, and the day is held to the length of the month already
  // chosen: February 30 of 2026 becomes the 28th. Year 10000 becomes 9999 but keeps January 1, so
  // the result is not the maximum date. Hour 24, minute 60, second 60 and millisecond 1000 each
  // stop at their own largest value and never carry into the next day.
  const Case cases[] = {
      {2026, 13, 1, 0, 0, 0, 0, "2026-12-01 00:00:00.0000000"},
      {2026, 2, 30, 0, 0, 0, 0, "2026-02-28 00:00:00.0000000"},
      {2025, 2, 29, 0, 0, 0, 0, "2025-02-28 00:00:00.0000000"},
      {0, 0, 0, 0, 0, 0, 0, "0001-01-01 00:00:00.0000000"},
      {10000, 1, 1, 0, 0, 0, 0, "9999-01-01 00:00:00.0000000"},
      {2026, 6, 1, 24, 60, 60, 1000, "2026-06-01 23:59:59.9990000"},
      {2026, 6, 1, -1, -1, -1, -1, "2026-06-01 00:00:00.0000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clamped);
    EXPECT_EQ(Iso(DateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms)), c.clamped);
    // The same fields that the constructor quietly adjusts must give no date at all here, so
    // callers can tell bad input from good.
    EXPECT_FALSE(DateTime::TryMake(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms));
  }
  EXPECT_EQ(Iso(DateTime::TryMake(2024, 2, 29, 23, 59, 59, 999)), "2024-02-29 23:59:59.9990000");
}

TEST(DateTime, WeekdayOfKnownDates) {
  struct Case {
    DateTime date;
    DayOfWeek weekday;
  };
  // The time of day must not move the weekday: one second before midnight on 2026-06-01 is still
  // Monday, and the last tick of the calendar is still Friday.
  const Case cases[] = {
      {DateTime(1, 1, 1), DayOfWeek::Monday},
      {DateTime(1970, 1, 1), DayOfWeek::Thursday},
      {DateTime(2000, 1, 1), DayOfWeek::Saturday},
      {DateTime(2024, 2, 29), DayOfWeek::Thursday},
      {DateTime(2026, 6, 1, 23, 59, 59), DayOfWeek::Monday},
      {DateTime(2026, 6, 7), DayOfWeek::Sunday},
      {DateTime::MaxValue(), DayOfWeek::Friday},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Iso(c.date));
    EXPECT_EQ(c.date.DayOfWeek(), c.weekday);
  }
}

TEST(DateTime, AddingTimeCrossesMonthYearAndLeapBoundaries) {
  using Add = DateTime (DateTime::*)(double) const;
  // The method is stored as a member pointer, so one table can cover days, hours, minutes, seconds
  // and milliseconds.
  struct Case {
    DateTime start;
    Add add;
    double amount;
    const char* expected;
  };
  // The amounts may be fractional or negative: -0.25 days is six hours back, so midnight on June 1
  // becomes 18:00 on May 31. The end of February is tried in an ordinary year, a leap year, 1900
  // and 2000, because each takes a different branch of the leap rule.
  const Case cases[] = {
      {DateTime(2026, 1, 31), &DateTime::AddDays, 1, "2026-02-01 00:00:00.0000000"},
      {DateTime(2024, 2, 28), &DateTime::AddDays, 1, "2024-02-29 00:00:00.0000000"},
      {DateTime(2023, 2, 28), &DateTime::AddDays, 1, "2023-03-01 00:00:00.0000000"},
      {DateTime(2000, 2, 28), &DateTime::AddDays, 1, "2000-02-29 00:00:00.0000000"},
      {DateTime(1900, 2, 28), &DateTime::AddDays, 1, "1900-03-01 00:00:00.0000000"},
      {DateTime(2025, 12, 31, 23, 30), &DateTime::AddDays, 1, "2026-01-01 23:30:00.0000000"},
      {DateTime(2024, 3, 1), &DateTime::AddDays, -1, "2024-02-29 00:00:00.0000000"},
      {DateTime(2026, 1, 1), &DateTime::AddDays, -1, "2025-12-31 00:00:00.0000000"},
      {DateTime(2024, 1, 1), &DateTime::AddDays, 366, "2025-01-01 00:00:00.0000000"},
      {DateTime(2026, 6, 1, 12), &DateTime::AddDays, 0.5, "2026-06-02 00:00:00.0000000"},
      {DateTime(2026, 6, 1), &DateTime::AddDays, -0.25, "2026-05-31 18:00:00.0000000"},
      {DateTime(2026, 12, 31), &DateTime::AddHours, 25, "2027-01-01 01:00:00.0000000"},
      {DateTime(2026, 1, 1), &DateTime::AddMinutes, -1, "2025-12-31 23:59:00.0000000"},
      {DateTime(2026, 2, 28, 12), &DateTime::AddSeconds, 86'400, "2026-03-01 12:00:00.0000000"},
      {DateTime(2026, 6, 1), &DateTime::AddMilliseconds, 1'500, "2026-06-01 00:00:01.5000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.expected));
    // The inner parentheses are required, since a call binds more tightly than the member pointer
    // operator.
    EXPECT_EQ(Iso((c.start.*c.add)(c.amount)), c.expected);
  }
  // A year's length depends on whether it contains a February 29: from 2024-01-01 to 2025-01-01
  // there are 366 days.
  EXPECT_EQ((DateTime(2025, 1, 1) - DateTime(2024, 1, 1)).Days(), 366);
  EXPECT_EQ((DateTime(2026, 3, 1) - DateTime(2026, 2, 1)).Days(), 28);
}

TEST(DateTime, AddingMonthsClampsTheDayAndKeepsTheTime) {
  struct Case {
    DateTime start;
    int months;
    const char* expected;
  };
  // The month moves first and the day is then cut to fit: January 31 plus one month is February 29
  // in 2024 and February 28 in 2023. Going back 13 months from January 2026 is one year and one
  // month, which lands in December 2024. The time of day is carried over unchanged.
  const Case cases[] = {
      {DateTime(2024, 1, 31), 1, "2024-02-29 00:00:00.0000000"},
      {DateTime(2023, 1, 31), 1, "2023-02-28 00:00:00.0000000"},
      {DateTime(2026, 3, 31), -1, "2026-02-28 00:00:00.0000000"},
      {DateTime(2026, 5, 31), 1, "2026-06-30 00:00:00.0000000"},
      {DateTime(2026, 12, 15, 10, 20, 30), 1, "2027-01-15 10:20:30.0000000"},
      {DateTime(2026, 1, 15), -1, "2025-12-15 00:00:00.0000000"},
      {DateTime(2026, 1, 15), -13, "2024-12-15 00:00:00.0000000"},
      {DateTime(2026, 1, 15), 24, "2028-01-15 00:00:00.0000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Iso(c.start.AddMonths(c.months)), c.expected);
  }
  // Adding years follows the same rule: February 29 becomes the 28th in 2025, but stays the 29th
  // in 2028.
  EXPECT_EQ(Iso(DateTime(2024, 2, 29).AddYears(1)), "2025-02-28 00:00:00.0000000");
  EXPECT_EQ(Iso(DateTime(2024, 2, 29).AddYears(4)), "2028-02-29 00:00:00.0000000");
}

TEST(DateTime, ResultsBeyondTheCalendarClampToItsEnds) {
  const DateTime now(2026, 6, 1, 12);
  const DateTime max = DateTime::MaxValue();
  const DateTime min = DateTime::MinValue();
  // The smallest 64-bit value is written below as -kHuge - 1, because its positive counterpart
  // does not fit the type.
  constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
  struct Case {
    DateTime result;
    DateTime expected;
    const char* what;
  };
  // Sums that would overflow must stop at the nearer end of the calendar instead of wrapping round
  // to the other one. December 9999 plus a month gives the very last tick, not December 15 or 31.
  // Negative raw ticks count as the first instant: if -5 were kept, a day later would still be
  // January 1, half a microsecond before midnight, and not January 2.
  const Case cases[] = {
      {max.AddTicks(1), max, "max + 1 tick"},
      {max.AddDays(1), max, "max + 1 day"},
      {min.AddTicks(-1), min, "min - 1 tick"},
      {min.AddDays(-1), min, "min - 1 day"},
      {now.AddTicks(kHuge), max, "+int64 max ticks"},
      {now.AddTicks(-kHuge - 1), min, "+int64 min ticks"},
      {now.AddDays(1e300), max, "+1e300 days"},
      {now - TimeSpan::FromDays(1e300), min, "- a saturated span"},
      {now.AddDays(std::nan("")), now, "NaN days change nothing"},
      {DateTime(9999, 12, 15).AddMonths(1), max, "past December 9999"},
      {DateTime(1, 1, 15).AddMonths(-1), min, "before January 1"},
      {now.AddMonths(std::numeric_limits<int>::max()), max, "int max months"},
      {now.AddMonths(std::numeric_limits<int>::min()), min, "int min months"},
      {now.AddYears(std::numeric_limits<int>::max()), max, "int max years"},
      {now.AddYears(-5000), min, "5000 years back"},
      {DateTime(-5).AddDays(1), DateTime(1, 1, 2), "raw ticks before the calendar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Compared as texts, so that a failure shows two readable dates.
    EXPECT_EQ(Iso(c.result), Iso(c.expected));
  }
}

TEST(DateTime, MidnightOfTheNextDay) {
  struct Case {
    DateTime now;
    const char* nextMidnight;
    double minutesLeft;
  };
  const Case cases[] = {
      {DateTime(2026, 6, 1, 12), "2026-06-02 00:00:00.0000000", 720},
      {DateTime(2026, 6, 1), "2026-06-02 00:00:00.0000000", 1440},
      {DateTime(2026, 6, 30, 23, 59, 30), "2026-07-01 00:00:00.0000000", 0.5},
      {DateTime(2026, 12, 31, 18), "2027-01-01 00:00:00.0000000", 360},
      {DateTime(2024, 2, 28, 23), "2024-02-29 00:00:00.0000000", 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nextMidnight);
    // The time is dropped before the day is added. At exactly midnight this gives the following
    // midnight, a full 1440 minutes away, and not zero minutes.
    const DateTime midnight = c.now.Date().AddDays(1);
    EXPECT_EQ(Iso(midnight), c.nextMidnight);
    EXPECT_DOUBLE_EQ((midnight - c.now).TotalMinutes(), c.minutesLeft);
    // The date part and the time of day must add up to the original instant with no tick lost.
    EXPECT_EQ(c.now.Date() + c.now.TimeOfDay(), c.now);
  }
}

TEST(TimeSpan, ComponentsTruncateTowardZeroAndTotalsKeepTheFraction) {
  const TimeSpan span = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                        TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5);
  struct Case {
    TimeSpan span;
    int d, h, m, s, ms;
    double totalHours;
  };
  // Components of a negative span are all negative or zero, so they still add up to the span. One
  // day and two hours count as 26 in the total hours, while Hours() shows only the 2 left over
  // after whole days. The last case crosses from February into March and is a single second long.
  const Case cases[] = {
      {span, 1, 2, 3, 4, 5, 26 + 3 / 60.0 + 4 / 3600.0 + 5 / 3'600'000.0},
      {-span, -1, -2, -3, -4, -5, -(26 + 3 / 60.0 + 4 / 3600.0 + 5 / 3'600'000.0)},
      {TimeSpan::FromMinutes(90), 0, 1, 30, 0, 0, 1.5},
      {TimeSpan::FromDays(1.5), 1, 12, 0, 0, 0, 36},
      {DateTime(2026, 3, 1) - DateTime(2026, 2, 28, 23, 59, 59), 0, 0, 0, 1, 0, 1 / 3600.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span.Ticks());
    EXPECT_EQ(c.span.Days(), c.d);
    EXPECT_EQ(c.span.Hours(), c.h);
    EXPECT_EQ(c.span.Minutes(), c.m);
    EXPECT_EQ(c.span.Seconds(), c.s);
    EXPECT_EQ(c.span.Milliseconds(), c.ms);
    // The tolerance widens as the unit gets smaller, since the totals grow and their rounding
    // error grows with them.
    EXPECT_NEAR(c.span.TotalHours(), c.totalHours, 1e-12);
    EXPECT_NEAR(c.span.TotalMinutes(), c.totalHours * 60, 1e-9);
    EXPECT_NEAR(c.span.TotalSeconds(), c.totalHours * 3600, 1e-7);
  }
  // The smallest step must survive the conversion from floating point as one whole tick and not be
  // cut to zero.
  EXPECT_EQ(TimeSpan::FromSeconds(1e-7).Ticks(), 1);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(2.5).TotalMilliseconds(), 2500);
}

TEST(DateTime, FormatsCustomPatterns) {
  const DateTime afternoon = DateTime(2026, 3, 5, 14, 7, 9, 45);
  const CultureInfo us = CultureInfo::Get("en-US");
  struct Case {
    DateTime date;
    const char* pattern;
    CultureInfo culture;
    const char* expected;
  };
  // Fractions are cut, not rounded: 45 milliseconds prints as 045, 04 and 0. A backslash or quotes
  // make letters literal, and the percent sign lets a single letter stand as a custom pattern. On
  // the 12-hour clock both 0:30 and 12:30 show 12, and only the designator tells them apart.
  // German has no designator here, but the space in the pattern before it remains.
  const Case cases[] = {
      {afternoon, "yyyy-MM-dd HH:mm:ss", CultureInfo::Invariant(), "2026-03-05 14:07:09"},
      {afternoon, "yy/M/d h:m:s tt", us, "26/3/5 2:7:9 PM"},
      {afternoon, "HH:mm:ss.fff|ff|f", us, "14:07:09.045|04|0"},
      {afternoon, "hh t", us, "02 P"},
      {afternoon, "'at' H\\h mm \"o'clock\"", us, "at 14h 07 o'clock"},
      {afternoon, "%d", us, "5"},
      {afternoon, "tt", CultureInfo::Get("ja-JP"), "\xE5\x8D\x88\xE5\xBE\x8C"},
      {afternoon, "H:mm tt", CultureInfo::Get("de-DE"), "14:07 "},
      {DateTime(2026, 3, 5, 0, 30), "h:mm tt", us, "12:30 AM"},
      {DateTime(2026, 3, 5, 12, 30), "h:mm tt", us, "12:30 PM"},
      {DateTime(7, 1, 1), "yyyy yy y", us, "0007 07 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(c.date.Format(c.pattern, c.culture), c.expected);
  }
}

TEST(DateTime, CulturesWriteTheirGeneralAndShortDateTexts) {
  struct Case {
    const char* culture;
    const char* general;
    const char* shortDate;
    const char* morning;
  };
  // The morning column is needed because 14 o'clock cannot show whether the hour is padded:
  // Russian and Japanese write 9:05:03, while German and French write 09:05:03.
  const Case cases[] = {
      {"", "03/05/2026 14:07:09", "03/05/2026", "03/05/2026 09:05:03"},
      {"en-US", "3/5/2026 2:07:09 PM", "3/5/2026", "3/5/2026 9:05:03 AM"},
      {"en-GB", "05/03/2026 14:07:09", "05/03/2026", "05/03/2026 09:05:03"},
      {"de-DE", "05.03.2026 14:07:09", "05.03.2026", "05.03.2026 09:05:03"},
      {"ru-RU", "05.03.2026 14:07:09", "05.03.2026", "05.03.2026 9:05:03"},
      {"fr-FR", "05/03/2026 14:07:09", "05/03/2026", "05/03/2026 09:05:03"},
      {"ja-JP", "2026/03/05 14:07:09", "2026/03/05", "2026/03/05 9:05:03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.culture);
    const CultureInfo culture = CultureInfo::Get(c.culture);
    EXPECT_EQ(culture.name, c.culture);
    EXPECT_EQ(DateTime(2026, 3, 5, 14, 7, 9).ToString(culture), c.general);
    EXPECT_EQ(DateTime(2026, 3, 5, 14, 7, 9).ToShortDateString(culture), c.shortDate);
    EXPECT_EQ(DateTime(2026, 3, 5, 9, 5, 3).ToString(culture), c.morning);
  }
  // The lookup accepts another letter case and an underscore, and gives back the standard
  // spelling. An unknown name yields a culture all the same, so callers get no failure to handle.
  EXPECT_EQ(CultureInfo::Get("en_us").name, "en-US");
  EXPECT_EQ(CultureInfo::Get("xx-YY").name, "");
}

TEST(DateTime, TextsReadBackInEveryCulture) {
  // All the instants fall on whole seconds, because the general texts carry no fraction and could
  // not bring one back. Noon and one second past midnight test the hour 12 on a 12-hour clock, and
  // the years 1 and 9999 test both ends of the calendar.
  const DateTime instants[] = {
      DateTime(2026, 3, 5, 14, 7, 9),     DateTime(2026, 12, 31, 23, 59, 59), DateTime(2024, 2, 29),
      DateTime(2026, 1, 1, 12),           DateTime(2026, 1, 1, 0, 0, 1),      DateTime(1, 1, 1),
      DateTime(9999, 12, 31, 23, 59, 59),
  };
  for (const std::string& name : kCultures) {
    const CultureInfo culture = CultureInfo::Get(name);
    for (const DateTime& instant : instants) {
      SCOPED_TRACE(name + " " + Iso(instant));
      EXPECT_EQ(Iso(DateTime::TryParse(instant.ToString(culture), culture)), Iso(instant));
      // The short text holds no time, so it reads back as midnight of the same day.
      EXPECT_EQ(Iso(DateTime::TryParse(instant.ToShortDateString(culture), culture)), Iso(instant.Date()));
      // The storage text means the same instant whatever the device culture is.
      EXPECT_EQ(Iso(DateTime::TryParse(instant.Format(DateTime::kStorageFormat), culture)), Iso(instant));
    }
  }
}

TEST(DateTime, TryParseRefusesWhatTheCultureDoesNotWrite) {
  const CultureInfo inv = CultureInfo::Invariant();
  const CultureInfo us = CultureInfo::Get("en-US");
  const CultureInfo gb = CultureInfo::Get("en-GB");
  const CultureInfo de = CultureInfo::Get("de-DE");
  struct Case {
    const char* text;
    CultureInfo culture;
  };
  // Refusals come from several separate rules. Some texts have fields out of range, such as
  // February 29 in 2026 or a year too large for an int. Others have the wrong shape: an unpadded
  // month in the storage layout, a missing time or seconds, or text left over at the end. The rest
  // belong to another culture: dots where slashes are expected, a missing designator, or hour 13
  // together with PM.
  const Case cases[] = {
      {"", inv},
      {"   ", us},
      {"abc", inv},
      {"2026-13-01 00:00:00", inv},
      {"2026-02-30 10:00:00", inv},
      {"2026-02-29 10:00:00", inv},
      {"2026-06-01 24:00:00", inv},
      {"2026-06-01 10:60:00", inv},
      {"2026-06-01 10:00:60", inv},
      {"0000-01-01 00:00:00", inv},
      {"2026-6-1 10:00:00", inv},
      {"2026-06-01", inv},
      {"2026-06-01 10:00", inv},
      {"2026-06-01 10:00:00 junk", inv},
      {"2026-06-01 10:00:00x", us},
      {"2026-06-01T10:00:00", inv},
      {"+2026-06-01 10:00:00", inv},
      {"99999999999-06-01 10:00:00", inv},
      {"25.12.2026 14:30:00", us},  // a German text on an American device
      {"25/12/2026 14:30:00", us},  // day first: month 25
      {"12/25/2026 2:30:00 PM", de},
      {"12/25/2026 2:30:00 PM", gb},  // month first: month 25
      {"12/25/2026 14:30:00", us},    // no designator
      {"31/12/2026", us},
      {"2026/12/25 9:30:00", de},
      {"3/5/2026 13:07:09 PM", us},
      {"3/5/2026 2:07:09 XM", us},
      {"3/5/2026 2:07:09", us},
      {"3/5/2026 2:07:09 PM", inv},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "' as '" + c.culture.name + "'");
    // Should a text be accepted by mistake, the failure shows which date was read from it.
    EXPECT_EQ(Iso(DateTime::TryParse(c.text, c.culture)), "(nothing)");
  }
}

TEST(DateTime, TryParseReadsTheCultureLeniently) {
  const CultureInfo us = CultureInfo::Get("en-US");
  const CultureInfo gb = CultureInfo::Get("en-GB");
  struct Case {
    const char* text;
    CultureInfo culture;
    const char* expected;
  };
  // Leniency covers the case of the designator, leading zeros in the fields and blanks around the
  // text, a line break included. An hour of 12 with AM is hour 0, so the fourth text is the start
  // of December 31 and not its noon.
  const Case cases[] = {
      {"3/5/2026 2:07:09 pm", us, "2026-03-05 14:07:09.0000000"},
      {"03/05/2026 02:07:09 PM", us, "2026-03-05 14:07:09.0000000"},
      {"  2026-03-05 14:07:09\n", us, "2026-03-05 14:07:09.0000000"},
      {"12/31/2026 12:00:00 AM", us, "2026-12-31 00:00:00.0000000"},
      // The same short date names different days in different cultures: store dates in the
      // storage format, never in the device culture's.
      {"03/04/2026", us, "2026-03-04 00:00:00.0000000"},
      {"03/04/2026", gb, "2026-04-03 00:00:00.0000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Iso(DateTime::TryParse(c.text, c.culture)), c.expected);
  }
}

TEST(DateTime, ParseExactReadsTheWholePattern) {
  struct Case {
    const char* text;
    const char* pattern;
    const char* expected;
  };
  // Fields that the pattern lacks fall back to the first of January of year 1 at midnight, so a
  // bare time lands on 0001-01-01. Two-digit years are split between centuries: 26 is read as 2026
  // and 50 as 1950. A repeated field must give the same value both times, and "fff" demands three
  // digits, so ".04" is refused.
  const Case cases[] = {
      {"05.03.26", "dd.MM.yy", "2026-03-05 00:00:00.0000000"},
      {"05.03.50", "dd.MM.yy", "1950-03-05 00:00:00.0000000"},
      {"14:07:09.045", "HH:mm:ss.fff", "0001-01-01 14:07:09.0450000"},
      {"at 2026", "'at' yyyy", "2026-01-01 00:00:00.0000000"},
      {"05 05", "dd dd", "0001-01-05 00:00:00.0000000"},
      {"05 06", "dd dd", "(nothing)"},  // a field that disagrees with itself
      {"14:07:09.04", "HH:mm:ss.fff", "(nothing)"},
      {"2026", "", "(nothing)"},
      {"", "yyyy", "(nothing)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
    EXPECT_EQ(Iso(DateTime::ParseExact(c.text, c.pattern)), c.expected);
  }
}

TEST(Clocks, SettingTheDeviceDateBackDoesNotStopTheMonotonicClock) {
  // Both clocks are built before the first frame and refreshed once after the last, so a single
  // refresh has to take in both frames and the date change between them.
  engine::ManualTimeSource source(DateTime(2026, 6, 1, 12));
  engine::DeviceClock device(source);
  engine::MonotonicClock guard(source);
  source.OnFrame(1.0);
  source.SetNow(DateTime(2026, 5, 31, 12));
  source.OnFrame(1.0);
  device.Refresh();
  guard.Refresh();
  // The device clock follows the date set back and adds the one second after it, giving 12:00:01
  // on May 31. The monotonic clock counts just the frames, 1 + 1 = 2 seconds.
  EXPECT_EQ(Iso(device.Now()), "2026-05-31 12:00:01.0000000");
  EXPECT_EQ(Iso(device.Today()), "2026-05-31 00:00:00.0000000");
  EXPECT_DOUBLE_EQ(guard.Seconds(), 2.0);
}

TEST(Clocks, SystemMonotonicClockNeverGoesBack) {
  engine::SystemTimeSource system;
  double previous = system.MonotonicSeconds();
  for (int i = 0; i < 1000; ++i) {
    const double now = system.MonotonicSeconds();
    // Equal readings are allowed, as two calls may fall within one step of the system's clock.
    ASSERT_GE(now, previous);
    previous = now;
  }
}

}  // namespace
