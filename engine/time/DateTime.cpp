// Calendar arithmetic, culture tables, and the custom-pattern formatter and exact parser.
#include "engine/time/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

// Keeps a moment as one count of 100 ns ticks since 0001-01-01 and derives the other readings from
// it. CivilFromTicks turns ticks into year, month and day, and DayNumber goes the other way.
// Patterns pass through Tokenize in both directions: Format prints the tokens, while ParseExact
// hands them one by one to ParseToken, gathers the values in ParsedFields and has TryMake check
// them at the end. Moving a date ends in AddTicks or AddMonths, which stop at the calendar's ends
// instead of overflowing. The shared tables are constant, so no call depends on an earlier one.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
// Entry m - 1 holds the days before month m and entry m the days through its end, so neighbours
// differ by the month's length and the last entry is the length of the year.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// A century has one leap day fewer than 25 four-year blocks (25 * 1461 - 1 = 36524), and the
// 400-year cycle gets one back (4 * 36524 + 1 = 146097).
constexpr int kDaysPer400Years = 146'097;
constexpr int kDaysPer100Years = 36'524;
constexpr int kDaysPer4Years = 1'461;

// A DateTime built from raw ticks may lie outside the calendar; every reading clamps it first so
// such a value behaves as the nearest end of the range instead of producing nonsense fields.
std::int64_t InRange(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, kMaxTicks); }

const std::array<int, 13>& DaysToMonth(int year) {
  return DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
}

// Days from 0001-01-01 to the given valid date.
std::int64_t DayNumber(int year, int month, int day) {
  // Leap days are counted over the finished years, hence year - 1; the current year's own leap day
  // comes from the month table. For 2024-03-01: 2023 * 365 + 505 - 20 + 5 = 738885, plus 60 days
  // before March, gives 738945.
  const std::int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
}

struct CivilDate {
  int year;
  int month;
  int day;
  int dayOfYear;  // 1-based
};

// Peels off 400-, 100-, 4- and 1-year blocks in turn, leaving in n the zero-based day of the year.
// Day 146096, the last of a cycle, would give a fifth century and then a fifth year; the two caps
// turn it into year 400, day 366, which is December 31.
CivilDate CivilFromTicks(std::int64_t ticks) {
  // The clamp keeps the day count at 3652058 or less, so it fits an int.
  int n = static_cast<int>(InRange(ticks) / TimeSpan::kTicksPerDay);
  const int y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int y100 = n / kDaysPer100Years;
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * kDaysPer100Years;
  const int y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int y1 = n / 365;
  if (y1 == 4) y1 = 3;  // the leap day closing a 4-year cycle
  n -= y1 * 365;
  CivilDate c{};
  c.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  c.dayOfYear = n + 1;
  const auto& days = DaysToMonth(c.year);
  // The guess may fall short by a month, and the loop then moves it up. Day 59 of a common year
  // gives m = 2; since days[2] is 59, m becomes 3 and the date is March 1. The final entry exceeds
  // any n, which ends the loop in December.
  int m = (n >> 5) + 1;  // no month is longer than 31 days, so n / 32 never overshoots
  while (n >= days[m]) ++m;
  c.month = m;
  c.day = n - days[m - 1] + 1;
  return c;
}

// value * scale in ticks, rounded, saturating; NaN is no time at all. Saturates symmetrically so
// that negating the result (as DateTime::operator- does) cannot overflow.
std::int64_t ScaledTicks(double value, std::int64_t scale) {
  // NaN has to be caught first, because both limit comparisons are false for it and it would reach
  // llround.
  if (std::isnan(value)) return 0;
  const double ticks = value * static_cast<double>(scale);
  constexpr double kLimit = 9.2e18;  // just inside the int64 range, where llround is defined
  if (ticks >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (ticks <= -kLimit) return -std::numeric_limits<std::int64_t>::max();
  return std::llround(ticks);
}

// Hour 24 and second 60 are refused, so neither an end-of-day "24:00" nor a leap second is
// accepted.
bool ValidTime(int hour, int minute, int second, int millisecond) {
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
         millisecond < 1000;
}

// Does no checking; the constructor clamps the fields first, which keeps the sum below one day.
// The tick constants are 64-bit, so the products are computed in 64 bits.
std::int64_t TimeTicks(int hour, int minute, int second, int millisecond) {
  return hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
         millisecond * TimeSpan::kTicksPerMillisecond;
}

// ---- Patterns -------------------------------------------------------------------------------

// One piece of a custom pattern: a field letter with its repeat count, or literal text.
struct Token {
  char field = 0;  // 0 for literal text
  int count = 0;
  std::string literal;
};

// A letter added here also needs a case in Format and in ParseToken: without one, Format prints
// nothing for it and ParseToken fails the whole text.
bool IsFieldLetter(char c) {
  return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 'f' || c == 't';
}

// Counts beyond those the header lists read as the longest listed one (so "MMM" is "MM").
int MaxCount(char field) {
  switch (field) {
    case 'y':
      // Nine digits is the widest run that always fits the int ReadDigits builds up.
      return 9;
    case 'f':
      // A tick is 100 ns, so a second has seven decimal places and no more.
      return 7;
    default:
      return 2;
  }
}

// Splits a pattern into fields and literal runs, and never fails. "dd.MM" becomes a two-count d,
// the literal "." and a two-count M. The tokens own their text, so they don't depend on the
// pattern staying alive.
std::vector<Token> Tokenize(std::string_view pattern) {
  std::vector<Token> tokens;
  auto addLiteral = [&tokens](std::string_view text) {
    // Neighbouring literal pieces, quoted, escaped or plain, are joined into one token; a new one
    // starts only at the beginning or after a field.
    if (tokens.empty() || tokens.back().field != 0) tokens.push_back(Token{});
    tokens.back().literal.append(text);
  };
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (IsFieldLetter(c)) {
      std::size_t n = 1;
      while (i + n < pattern.size() && pattern[i + n] == c) ++n;
      // The count is capped but the whole run is consumed below, so "dddd" is one field of count 2
      // and not two fields.
      tokens.push_back(Token{c, std::min(static_cast<int>(n), MaxCount(c)), {}});
      i += n;
    } else if (c == '\'' || c == '"') {
      std::size_t j = i + 1;
      std::string text;
      while (j < pattern.size() && pattern[j] != c) {
        // A backslash inside quotes takes the next character as it is, which lets the quote mark
        // itself appear in the text.
        if (pattern[j] == '\\' && j + 1 < pattern.size()) ++j;
        text.push_back(pattern[j++]);
      }
      addLiteral(text);
      // Steps over the closing quote. An unclosed quote runs to the end of the pattern, and the
      // min keeps i from passing it.
      i = std::min(j + 1, pattern.size());
    } else if (c == '\\' && i + 1 < pattern.size()) {
      // A backslash at the very end has nothing to escape, so it misses this branch and is copied
      // as a literal.
      addLiteral(pattern.substr(i + 1, 1));
      i += 2;
    } else if (c == '%') {
      ++i;  // marks a lone one-letter field; it prints nothing itself
    } else {
      addLiteral(pattern.substr(i, 1));
      ++i;
    }
  }
  return tokens;
}

// Pads with zeros but never cuts: 7 with two digits gives "07", while 2024 with three stays
// "2024".
void AppendNumber(std::string& out, std::int64_t value, int minDigits) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

// The first character of a designator, whole (the Japanese ones are several bytes each).
std::string_view FirstCodePoint(std::string_view text) {
  if (text.empty()) return text;
  // UTF-8 continuation bytes have the form 10xxxxxx, so the scan takes the lead byte and stops at
  // the next byte that is not a continuation. "AM" gives "A".
  std::size_t n = 1;
  while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  return text.substr(0, n);
}

// Touches ASCII letters alone, so the result doesn't depend on the locale and the bytes of
// multi-byte characters pass unchanged.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// An empty prefix matches any text, which is why ParseToken tests designators for emptiness first.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (AsciiLower(text[i]) != AsciiLower(prefix[i])) return false;
  return true;
}

// Reads between minDigits and maxDigits ASCII digits (greedy) at pos.
std::optional<int> ReadDigits(std::string_view text, std::size_t& pos, int minDigits, int maxDigits) {
  int value = 0;
  int n = 0;
  // Being greedy, it takes a second digit whenever there is one. On failure pos may already have
  // moved; that does no harm because ParseExact then gives up on the whole text.
  while (n < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++n;
  }
  if (n < minDigits) return std::nullopt;
  return value;
}

// The fields read from a text; a field given twice must agree with itself.
struct ParsedFields {
  enum Slot { kYear, kMonth, kDay, kHour, kMinute, kSecond, kFraction, kDesignator, kSlots };
  // Fields missing from the pattern keep these values, so a time-only pattern yields a time on
  // 0001-01-01 and a date-only one yields midnight. A designator of -1 means none was read.
  std::array<std::int64_t, kSlots> value{1, 1, 1, 0, 0, 0, 0, -1};
  std::array<bool, kSlots> seen{};

  bool Set(Slot slot, std::int64_t v) {
    // The first value replaces the default freely; later ones must match it. With "dd dd", "05 05"
    // passes and "05 06" fails.
    if (seen[slot] && value[slot] != v) return false;
    seen[slot] = true;
    value[slot] = v;
    return true;
  }
};

// Matches one token at pos and moves pos past what it used. It checks digit counts but not ranges:
// month 13 is stored here and refused later by TryMake.
bool ParseToken(const Token& token, std::string_view text, std::size_t& pos, const CultureInfo& culture,
                ParsedFields& fields) {
  if (token.field == 0) {
    // Literals must match byte for byte, case included. Text that ends too early gives a shorter
    // piece and so a mismatch.
    if (text.substr(pos, token.literal.size()) != token.literal) return false;
    pos += token.literal.size();
    return true;
  }
  const int n = token.count;
  // One letter takes one or two digits; two or more letters take exactly that many.
  auto digits = [&](int fixed) { return n == 1 ? ReadDigits(text, pos, 1, 2) : ReadDigits(text, pos, fixed, fixed); };
  switch (token.field) {
    case 'y': {
      std::optional<int> v = n <= 2 ? digits(2) : ReadDigits(text, pos, n, n);
      if (!v) return false;
      int year = *v;
      // 49 reads as 2049 and 50 as 1950. Three or more letters take the number as written.
      if (n <= 2) year += year < 50 ? 2000 : 1900;  // two-digit years end at 2049
      return fields.Set(ParsedFields::kYear, year);
    }
    case 'M': {
      auto v = digits(2);
      return v && fields.Set(ParsedFields::kMonth, *v);
    }
    case 'd': {
      auto v = digits(2);
      return v && fields.Set(ParsedFields::kDay, *v);
    }
    case 'H':
    // Both letters fill the same slot with the raw number; ParseExact applies the designator at
    // the end, since it may stand before or after the hour.
    case 'h': {
      auto v = digits(2);
      return v && fields.Set(ParsedFields::kHour, *v);
    }
    case 'm': {
      auto v = digits(2);
      return v && fields.Set(ParsedFields::kMinute, *v);
    }
    case 's': {
      auto v = digits(2);
      return v && fields.Set(ParsedFields::kSecond, *v);
    }
    case 'f': {
      auto v = ReadDigits(text, pos, n, n);
      if (!v) return false;
      std::int64_t ticks = *v;
      // Scales the digits up to ticks: "125" under "fff" is 125 * 10000 = 1250000 ticks, or 0.125
      // s.
      for (int i = n; i < 7; ++i) ticks *= 10;
      return fields.Set(ParsedFields::kFraction, ticks);
    }
    case 't': {
      std::string_view am = n == 1 ? FirstCodePoint(culture.amDesignator) : std::string_view(culture.amDesignator);
      std::string_view pm = n == 1 ? FirstCodePoint(culture.pmDesignator) : std::string_view(culture.pmDesignator);
      if (am.empty() && pm.empty()) return true;  // the culture writes no designator
      std::string_view rest = text.substr(pos);
      const bool isAm = !am.empty() && StartsWithNoCase(rest, am);
      const bool isPm = !pm.empty() && StartsWithNoCase(rest, pm);
      if (!isAm && !isPm) return false;
      // The longer match wins when one designator begins the other.
      const bool pickPm = isPm && (!isAm || pm.size() > am.size());
      pos += pickPm ? pm.size() : am.size();
      return fields.Set(ParsedFields::kDesignator, pickPm ? 1 : 0);
    }
    default:
      return false;
  }
}

}  // namespace

// ---- TimeSpan -------------------------------------------------------------------------------

TimeSpan TimeSpan::FromDays(double d) { return TimeSpan(ScaledTicks(d, kTicksPerDay)); }
TimeSpan TimeSpan::FromHours(double h) { return TimeSpan(ScaledTicks(h, kTicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double m) { return TimeSpan(ScaledTicks(m, kTicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double s) { return TimeSpan(ScaledTicks(s, kTicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double ms) { return TimeSpan(ScaledTicks(ms, kTicksPerMillisecond)); }

// The parts of a negative span are all negative or zero, as division and remainder both truncate
// toward zero: -90 minutes reads as -1 hour and -30 minutes. Days is not reduced by any larger
// unit.
int TimeSpan::Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
int TimeSpan::Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
int TimeSpan::Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
int TimeSpan::Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

// Converting before dividing keeps the fraction. A double holds integers exactly up to 2^53, so
// spans beyond about 28 years may lose the last ticks.
double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
double TimeSpan::TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

// ---- CultureInfo ----------------------------------------------------------------------------

CultureInfo CultureInfo::Invariant() { return CultureInfo{"", "MM/dd/yyyy", "HH:mm:ss", "AM", "PM"}; }

// The full name must match, so "EN_us" finds en-US but "en" alone gives the invariant culture. The
// result is a copy the caller may change.
CultureInfo CultureInfo::Get(std::string_view name) {
  // Built once, on the first call. Where the designators are empty, a t field prints nothing and
  // reads nothing.
  static const std::array<CultureInfo, 6> kKnown = {{
      {"en-US", "M/d/yyyy", "h:mm:ss tt", "AM", "PM"},
      {"en-GB", "dd/MM/yyyy", "HH:mm:ss", "AM", "PM"},
      {"de-DE", "dd.MM.yyyy", "HH:mm:ss", "", ""},
      {"ru-RU", "dd.MM.yyyy", "H:mm:ss", "", ""},
      {"fr-FR", "dd/MM/yyyy", "HH:mm:ss", "", ""},
      {"ja-JP", "yyyy/MM/dd", "H:mm:ss", "\xE5\x8D\x88\xE5\x89\x8D", "\xE5\x8D\x88\xE5\xBE\x8C"},  // 午前, 午後
  }};
  // Devices report "en_US" as often as "en-US", in any case.
  auto same = [name](const std::string& known) {
    // Equal lengths are required before the loop, which indexes both strings with the same i.
    if (known.size() != name.size()) return false;
    for (std::size_t i = 0; i < known.size(); ++i) {
      const char c = name[i] == '_' ? '-' : name[i];
      if (AsciiLower(c) != AsciiLower(known[i])) return false;
    }
    return true;
  };
  for (const CultureInfo& culture : kKnown)
    if (same(culture.name)) return culture;
  return Invariant();
}

// ---- DateTime -------------------------------------------------------------------------------

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  // Year and month must be clamped first: DaysInMonth returns 0 for a bad month, and std::clamp
  // needs its upper bound to be no less than its lower. February 31, 2023 becomes February 28.
  day = std::clamp(day, 1, DaysInMonth(year, month));
  ticks_ = DayNumber(year, month, day) * TimeSpan::kTicksPerDay +
           TimeTicks(std::clamp(hour, 0, 23), std::clamp(minute, 0, 59), std::clamp(second, 0, 59),
                     std::clamp(millisecond, 0, 999));
}

std::optional<DateTime> DateTime::TryMake(int year, int month, int day, int hour, int minute, int second,
                                          int millisecond) {
  // The month is tested before DaysInMonth is asked. Once everything passes, the constructor's
  // clamps change nothing.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      !ValidTime(hour, minute, second, millisecond))
    return std::nullopt;
  return DateTime(year, month, day, hour, minute, second, millisecond);
}

DateTime DateTime::MinValue() { return DateTime(0); }
DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }

int DateTime::Year() const { return CivilFromTicks(ticks_).year; }
int DateTime::Month() const { return CivilFromTicks(ticks_).month; }
int DateTime::Day() const { return CivilFromTicks(ticks_).day; }
int DateTime::DayOfYear() const { return CivilFromTicks(ticks_).dayOfYear; }
// Each day has the same number of ticks, so the time fields need no calendar; the remainder drops
// the whole days.
int DateTime::Hour() const { return static_cast<int>(InRange(ticks_) / TimeSpan::kTicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(InRange(ticks_) / TimeSpan::kTicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(InRange(ticks_) / TimeSpan::kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(InRange(ticks_) / TimeSpan::kTicksPerMillisecond % 1000); }

engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((InRange(ticks_) / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
  const std::int64_t t = InRange(ticks_);
  return DateTime(t - t % TimeSpan::kTicksPerDay);
}

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(InRange(ticks_) % TimeSpan::kTicksPerDay); }

int DateTime::DaysInMonth(int year, int month) {
  // Keeps the table index in bounds; the 0 tells callers that the month doesn't exist.
  if (month < 1 || month > 12) return 0;
  const auto& days = DaysToMonth(year);
  return days[month] - days[month - 1];
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  const std::int64_t t = InRange(ticks_);
  // Both tests come before the addition. With t between 0 and kMaxTicks neither kMaxTicks - t nor
  // -t can overflow, even when ticks is a saturated value from ScaledTicks.
  if (ticks > kMaxTicks - t) return MaxValue();
  if (ticks < -t) return MinValue();
  return DateTime(t + ticks);
}

// Fractions count, so 1.5 days is 36 hours. An infinite amount ends at MinValue or MaxValue, and
// NaN adds nothing.
DateTime DateTime::AddDays(double days) const { return AddTicks(ScaledTicks(days, TimeSpan::kTicksPerDay)); }
DateTime DateTime::AddHours(double hours) const { return AddTicks(ScaledTicks(hours, TimeSpan::kTicksPerHour)); }
DateTime DateTime::AddMinutes(double minutes) const {
  return AddTicks(ScaledTicks(minutes, TimeSpan::kTicksPerMinute));
}
DateTime DateTime::AddSeconds(double seconds) const {
  return AddTicks(ScaledTicks(seconds, TimeSpan::kTicksPerSecond));
}
DateTime DateTime::AddMilliseconds(double ms) const {
  return AddTicks(ScaledTicks(ms, TimeSpan::kTicksPerMillisecond));
}

DateTime DateTime::AddMonths(int months) const {
  const CivilDate c = CivilFromTicks(ticks_);
  // Counts months from year 0, making January of year 1 index 12 and December 9999 index 119999.
  // The 64-bit sum holds any int the caller passes.
  const std::int64_t index = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
  if (index < 12) return MinValue();              // before year 1
  if (index >= 10'000LL * 12) return MaxValue();  // after year 9999
  const int year = static_cast<int>(index / 12);
  const int month = static_cast<int>(index % 12) + 1;
  // A day the target month lacks becomes its last day: January 31, 2024 plus one month is February
  // 29. Going back one month then gives January 29, so the steps don't always undo each other.
  const int day = std::min(c.day, DaysInMonth(year, month));
  return DateTime(DayNumber(year, month, day) * TimeSpan::kTicksPerDay + TimeOfDay().Ticks());
}

DateTime DateTime::AddYears(int years) const {
  // Multiplied in 64 bits because years * 12 can exceed an int. The two limits span more than the
  // whole calendar and make the cast below lossless.
  const std::int64_t months = static_cast<std::int64_t>(years) * 12;
  if (months > 12 * 10'000) return MaxValue();
  if (months < -12 * 10'000) return MinValue();
  return AddMonths(static_cast<int>(months));
}

std::string DateTime::Format(std::string_view pattern, const CultureInfo& culture) const {
  const CivilDate c = CivilFromTicks(ticks_);
  const std::int64_t t = InRange(ticks_);
  const int hour = Hour();
  std::string out;
  for (const Token& token : Tokenize(pattern)) {
    const int n = token.count;
    switch (token.field) {
      case 0:
        out += token.literal;
        break;
      case 'y':
        // One or two letters print the year within its century: 2005 gives "05" for yy and "5" for
        // y.
        AppendNumber(out, n <= 2 ? c.year % 100 : c.year, n);
        break;
      case 'M':
        AppendNumber(out, c.month, n);
        break;
      case 'd':
        AppendNumber(out, c.day, n);
        break;
      case 'H':
        AppendNumber(out, hour, n);
        break;
      case 'h':
        // On the 12-hour clock both midnight and noon show as 12, and 13 shows as 1.
        AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, n);
        break;
      case 'm':
        AppendNumber(out, Minute(), n);
        break;
      case 's':
        AppendNumber(out, Second(), n);
        break;
      case 'f': {
        std::int64_t fraction = t % TimeSpan::kTicksPerSecond;
        // Cuts digits off without rounding, so .9999999 under "fff" prints "999" and never has to
        // carry into the seconds. 5 ms becomes 5 and is padded to "005".
        for (int i = n; i < 7; ++i) fraction /= 10;
        AppendNumber(out, fraction, n);
        break;
      }
      case 't': {
        const std::string& designator = hour < 12 ? culture.amDesignator : culture.pmDesignator;
        out += n == 1 ? FirstCodePoint(designator) : std::string_view(designator);
        break;
      }
      default:
        break;
    }
  }
  return out;
}

// In en-US, 13:05:09 on March 1, 2024 gives "3/1/2024 1:05:09 PM". Fractions of a second are left
// out unless the culture's pattern has an f field.
std::string DateTime::ToString(const CultureInfo& culture) const {
  return Format(culture.shortDatePattern + ' ' + culture.longTimePattern, culture);
}

std::string DateTime::ToShortDateString(const CultureInfo& culture) const {
  return Format(culture.shortDatePattern, culture);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern,
                                             const CultureInfo& culture) {
  // Without this, an empty text would match an empty pattern and yield 0001-01-01.
  if (pattern.empty()) return std::nullopt;
  ParsedFields f;
  std::size_t pos = 0;
  for (const Token& token : Tokenize(pattern))
    if (!ParseToken(token, text, pos, culture, f)) return std::nullopt;
  // Text left over after the last token is a failure, so a date pattern doesn't accept a date
  // followed by a time.
  if (pos != text.size()) return std::nullopt;

  std::int64_t hour = f.value[ParsedFields::kHour];
  if (f.value[ParsedFields::kDesignator] >= 0) {
    if (hour > 12) return std::nullopt;  // "13:00 PM" is not a time
    const bool pm = f.value[ParsedFields::kDesignator] == 1;
    // Twelve is the zero hour of each half-day: "12:30 AM" becomes 0:30, "12:30 PM" 12:30 and
    // "1:05 PM" 13:05.
    if (hour == 12) hour = 0;
    if (pm) hour += 12;
  }
  auto date =
      TryMake(static_cast<int>(f.value[ParsedFields::kYear]), static_cast<int>(f.value[ParsedFields::kMonth]),
              static_cast<int>(f.value[ParsedFields::kDay]), static_cast<int>(hour),
              static_cast<int>(f.value[ParsedFields::kMinute]), static_cast<int>(f.value[ParsedFields::kSecond]));
  if (!date) return std::nullopt;
  // The fraction is added apart because TryMake takes whole milliseconds and would lose the finer
  // digits. It is under one second, so even 9999-12-31 23:59:59 stays in range.
  return date->AddTicks(f.value[ParsedFields::kFraction]);
}

// Trims the outer whitespace, then tries the general, short-date and storage patterns in that
// order and returns the first that fits the whole text. Spaces inside the text must still match
// the pattern.
std::optional<DateTime> DateTime::TryParse(std::string_view text, const CultureInfo& culture) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // Needs a name of its own: the loop holds views into this string, so it has to outlive them.
  const std::string general = culture.shortDatePattern + ' ' + culture.longTimePattern;
  for (std::string_view pattern :
       {std::string_view(general), std::string_view(culture.shortDatePattern), kStorageFormat})
    if (auto date = ParseExact(text, pattern, culture)) return date;
  return std::nullopt;
}

}  // namespace engine
