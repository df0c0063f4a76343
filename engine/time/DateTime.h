// The device's calendar time: dates, time spans, and their texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  static TimeSpan FromDays(double d);
  static TimeSpan FromHours(double h);
  static TimeSpan FromMinutes(double m);
  static TimeSpan FromSeconds(double s);
  static TimeSpan FromMilliseconds(double ms);

  constexpr std::int64_t Ticks() const { return ticks_; }
  // Whole components, as a clock shows them (truncated toward zero).
  int Days() const;
  int Hours() const;
  int Minutes() const;
  int Seconds() const;
  int Milliseconds() const;
  // Fractional totals.
  double TotalDays() const;
  double TotalHours() const;
  double TotalMinutes() const;
  double TotalSeconds() const;
  double TotalMilliseconds() const;

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// How one culture writes dates: the general ("G") text is the short date and the long time.
struct CultureInfo {
  std::string name;              // "en-US"
  std::string shortDatePattern;  // "M/d/yyyy"
  std::string longTimePattern;   // "h:mm:ss tt"
  std::string amDesignator;      // "AM"
  std::string pmDesignator;      // "PM"

  // A known culture by name; unknown names give the invariant culture.
  static CultureInfo Get(std::string_view name);
  static CultureInfo Invariant();
};

// A local calendar date and time (no time zone), from 0001-01-01 to 9999-12-31, in ticks.
class DateTime {
 public:
  static constexpr std::string_view kStorageFormat = "yyyy-MM-dd HH:mm:ss";

  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
  // Out-of-range fields are clamped into range; use TryMake to check them.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
  static std::optional<DateTime> TryMake(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                         int millisecond = 0);
  static DateTime MinValue();
  static DateTime MaxValue();

  constexpr std::int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfYear() const;
  engine::DayOfWeek DayOfWeek() const;
  DateTime Date() const;  // midnight of the same day
  TimeSpan TimeOfDay() const;
  static int DaysInMonth(int year, int month);
  static bool IsLeapYear(int year);

  // Results outside the range clamp to MinValue/MaxValue.
  DateTime AddTicks(std::int64_t ticks) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddDays(double days) const;
  DateTime AddHours(double hours) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMilliseconds(double ms) const;
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
  DateTime operator+(TimeSpan s) const { return Add(s); }
  DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks()); }
  constexpr auto operator<=>(const DateTime&) const = default;

  // Custom format patterns: yyyy yy MM M dd d HH H hh h mm m ss s fff ff f tt, quoted 'text',
  // \x escapes; other characters are copied.
  std::string Format(std::string_view pattern, const CultureInfo& culture = CultureInfo::Invariant()) const;
  // The culture's general date-time text ("G") and short date ("d").
  std::string ToString(const CultureInfo& culture) const;
  std::string ToShortDateString(const CultureInfo& culture) const;

  // The exact pattern, whole text; nothing on failure.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                            const CultureInfo& culture = CultureInfo::Invariant());
  // What the culture's general or short date text reads, or the storage format; nothing on failure.
  static std::optional<DateTime> TryParse(std::string_view text, const CultureInfo& culture);

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace engine
