// Reminder dates: days ahead, the weekly weekday and the evening window, across weeks and month ends.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/Random.h"
#include "shell/RemoteConfig.h"
#include "shell/notifications/PushDateHandler.h"

namespace {

using Common::PushNotification::PushDateHandler;
using engine::DateTime;
using engine::DayOfWeek;

// The remote config is shared by the whole process, so a source installed in one test would reach
// the next. The constructor starts from a reset state, and the destructor replaces the source with
// an empty one and resets again.
class PushDateHandlerTest : public ::testing::Test {
 protected:
  PushDateHandlerTest() { RemoteConfig::Reset(); }
  ~PushDateHandlerTest() override {
    RemoteConfig::Install({}, nullptr);
    RemoteConfig::Reset();
  }

  // Looking at the hour alone accepts 18:00:00 to 19:59:59.
  static bool InEveningWindow(DateTime t) { return t.Hour() >= 18 && t.Hour() <= 19; }
  static DateTime Day(DateTime t) { return t.Date(); }

  // The fixed seed gives the same draws in every run, so the checks on random times are
  // repeatable.
  engine::Random random{11};
};

TEST_F(PushDateHandlerTest, TheWeeklyReminderIsTheNextThursdayNeverTodayOverAFortnightOfStarts) {
  // 2026-06-01 is a Monday. Every start over two weeks (each at another hour) lands 1 to 7 days
  // ahead on a Thursday, in the window.
  for (int day = 0; day < 14; ++day) {
    // The hour moves on by 5 each day and wraps at 24: day 4 starts at 20:07, day 5 at 1:07. The
    // 14 starts get 14 different hours, some before the evening window and some after it.
    const DateTime now = DateTime(2026, 6, 1, 0, 0, 0).AddDays(day).AddHours((day * 5) % 24).AddMinutes(7);
    SCOPED_TRACE(now.Format(DateTime::kStorageFormat));
    const DateTime due = PushDateHandler::NextDayOfWeak(now, random);
    EXPECT_EQ(due.DayOfWeek(), DayOfWeek::Thursday);
    // Both times are cut to midnight first, so the difference is in whole days and does not depend
    // on the hours. A start on a Thursday must give 7, not 0.
    const double ahead = (Day(due) - Day(now)).TotalDays();
    EXPECT_GE(ahead, 1);
    EXPECT_LE(ahead, 7);
    EXPECT_TRUE(InEveningWindow(due)) << due.Format(DateTime::kStorageFormat);
  }
  struct Case {
    DateTime now;
    DateTime dueDay;
  };
  const Case cases[] = {
      {DateTime(2026, 6, 4, 10, 0, 0), DateTime(2026, 6, 11)},   // Thursday: a week later
      {DateTime(2026, 6, 3, 10, 0, 0), DateTime(2026, 6, 4)},    // Wednesday: the next day
      {DateTime(2026, 6, 5, 10, 0, 0), DateTime(2026, 6, 11)},   // Friday: six days later
      {DateTime(2026, 12, 31, 23, 30, 0), DateTime(2027, 1, 7)},  // across the year's end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.Format(DateTime::kStorageFormat));
    EXPECT_EQ(Day(PushDateHandler::NextDayOfWeak(c.now, random)), c.dueDay);
  }
}

// The three reminders fall 1, 3 and 5 calendar days after the start. From 28 February 2028 that is
// 29 February, 2 March and 4 March. Days are counted by date, not by 24 hours: a start at 23:30
// still gets its first reminder on the following evening.
TEST_F(PushDateHandlerTest, RetentionDatesCrossMonthEndsAndLeapDaysInsideTheWindow) {
  struct Case {
    DateTime now;
    DateTime first, second, third;
  };
  const Case cases[] = {
      {DateTime(2026, 1, 31, 23, 30, 0), DateTime(2026, 2, 1), DateTime(2026, 2, 3), DateTime(2026, 2, 5)},
      {DateTime(2026, 4, 30, 9, 0, 0), DateTime(2026, 5, 1), DateTime(2026, 5, 3), DateTime(2026, 5, 5)},
      {DateTime(2028, 2, 28, 20, 15, 0), DateTime(2028, 2, 29), DateTime(2028, 3, 2), DateTime(2028, 3, 4)},
      {DateTime(2026, 12, 31, 18, 59, 59), DateTime(2027, 1, 1), DateTime(2027, 1, 3), DateTime(2027, 1, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.Format(DateTime::kStorageFormat));
    const auto dates = PushDateHandler::GetDatesForRetentionDays(c.now, random);
    EXPECT_EQ(Day(dates[0]), c.first);
    EXPECT_EQ(Day(dates[1]), c.second);
    EXPECT_EQ(Day(dates[2]), c.third);
    for (const DateTime& d : dates) EXPECT_TRUE(InEveningWindow(d)) << d.Format(DateTime::kStorageFormat);
  }
}

TEST_F(PushDateHandlerTest, TheWindowIsCoveredToItsLastSecondAndAnEmptyWindowUsesItsStart) {
  const DateTime day(2026, 6, 1, 3, 0, 0);
  // Each begins at the opposite extreme, so the first draw replaces both.
  DateTime earliest = DateTime::MaxValue(), latest = DateTime::MinValue();
  for (int i = 0; i < 4000; ++i) {
    const DateTime t = PushDateHandler::SetInRange(day, random);
    ASSERT_EQ(Day(t), Day(day));
    earliest = std::min(earliest, t);
    latest = std::max(latest, t);
  }
  EXPECT_GE(earliest, DateTime(2026, 6, 1, 18, 0, 0));
  // With 4000 draws over two hours, missing the first or the last ten minutes is practically
  // impossible. The bounds here and below therefore fail if the draw leaves out one end of the
  // window, for instance by stopping at 19:00.
  EXPECT_LT(earliest, DateTime(2026, 6, 1, 18, 10, 0));
  EXPECT_LE(latest, DateTime(2026, 6, 1, 19, 59, 59));
  EXPECT_GT(latest, DateTime(2026, 6, 1, 19, 50, 0));

  RemoteConfig::Reset();
  RemoteConfig::Install(
      [](const std::string& key, const std::string& def) {
        // Overrides only the keys that contain MESSAGING and hands the given default back for the
        // others. Start and end are both 21, so there is no hour to draw from and the result has
        // to fall in the start hour.
        return key.find("MESSAGING") != std::string::npos ? std::string(R"({"StartHour": 21, "EndHour": 21})") : def;
      },
      nullptr);
  EXPECT_EQ(PushDateHandler::SetInRange(day, random).Hour(), 21);
}

TEST_F(PushDateHandlerTest, AReminderAfterAnAdvertWaitsForTheWindowOrADayAfterTheLastOne) {
  struct Case {
    const char* name;
    DateTime date;
    DateTime expected;
  };
  // This method treats the end of the window differently from the random draw: 20:45 is kept as it
  // is, although SetInRange stops at 19:59:59. From 21:00 on, the reminder moves to 18:00 of the
  // next day.
  const Case nearest[] = {
      {"before the window", DateTime(2026, 6, 1, 17, 59, 0), DateTime(2026, 6, 1, 18, 0, 0)},
      {"the end hour still counts", DateTime(2026, 6, 1, 20, 45, 0), DateTime(2026, 6, 1, 20, 45, 0)},
      {"after the window", DateTime(2026, 6, 1, 21, 0, 0), DateTime(2026, 6, 2, 18, 0, 0)},
      {"after the window at a month's end", DateTime(2026, 6, 30, 22, 0, 0), DateTime(2026, 7, 1, 18, 0, 0)},
  };
  for (const Case& c : nearest) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PushDateHandler::GetNearestDiapasonToSendNotification(c.date), c.expected);
  }
  const DateTime advert(2026, 6, 1, 12, 0, 0);
  // At 23 hours since the last reminder, less than a day has passed, so the new one moves to the
  // next evening. At 25 hours the same noon advert gets the evening of its own day.
  EXPECT_EQ(PushDateHandler::WhenToSendNotification(advert, advert.AddHours(-23)), DateTime(2026, 6, 2, 18, 0, 0));
  EXPECT_EQ(PushDateHandler::WhenToSendNotification(advert, advert.AddHours(-25)), DateTime(2026, 6, 1, 18, 0, 0));
}

}  // namespace
