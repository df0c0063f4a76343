// The reminders the Android back-end schedules at each start, over simulated weeks and month ends.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/storage/Preferences.h"
#include "profile/UserStats/Data/RetentionNotifications.h"
#include "shell/localisation/LocalisationConfig.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/support/FakeNotifications.h"

namespace {

using engine::DateTime;
using Localisation::LocalisationConfig;
using UserStats::Data::RetentionNotifications;
using UserStats::Data::UserStatsDataGooglePlay;

// Starts of the game on chosen days, each a new Android back-end over the same preferences.
class RetentionNotificationsTest : public ::testing::Test, protected profile_test::ProfileFixture {
 protected:
  RetentionNotificationsTest()
      : texts(LocalisationConfig::LoadShipped(w.runtime().assetDir().string(), w.runtime().log()),
              &w.runtime().log()) {
    LocalisationConfig::Instance = &texts;
  }
  ~RetentionNotificationsTest() override {
    LocalisationConfig::Instance = nullptr;
    RemoteConfig::Install({}, nullptr);
  }

  // The reminders one start on `now` schedules, as due dates.
  std::vector<DateTime> StartOn(DateTime now) {
    w.clock().SetNow(now);
    w.Step();
    const std::size_t before = notifications.scheduled().size();
    handler.reset();
    backEnd = std::make_unique<UserStatsDataGooglePlay>(w.runtime(), services, Table(),
                                                        UserStatsDataGooglePlay::Config{},
                                                        nullptr, &notifications);
    backEnd->LoadLocalData();
    backEnd->Load();
    std::vector<DateTime> due;
    for (std::size_t i = before; i < notifications.scheduled().size(); ++i)
      due.push_back(now + notifications.scheduled()[i].delay);
    return due;
  }

  void SwitchReminders(bool on) {
    RemoteConfig::Reset();
    const std::string text = std::string(R"({"PushNotificationEnable": )") + (on ? "true" : "false") + "}";
    RemoteConfig::Install(
        [text](const std::string& key, const std::string& def) {
          return key.find("MESSAGING") != std::string::npos ? text : def;
        },
        nullptr);
  }

  static bool InWindow(DateTime t) { return t.Hour() >= 18 && t.Hour() < 20; }

  testing_support::FakeNotifications notifications;
  LocalisationConfig texts;
};

TEST_F(RetentionNotificationsTest, FirstStartThenWeeklyOverTwoMonthsOfStartsAcrossMonthEnds) {
  texts.SetLanguage("german");
  std::set<std::string> germanTexts;
  for (int i = 1; i <= 3; ++i) germanTexts.insert(texts.GetText("PushNotification_" + std::to_string(i)));

  // First start on the last evening of January (a Saturday): days 1, 3 and 5 and the next Thursday.
  const DateTime first(2026, 1, 31, 23, 30, 0);
  const std::vector<DateTime> day0 = StartOn(first);
  ASSERT_EQ(day0.size(), 4u);
  EXPECT_EQ(day0[0].Date(), DateTime(2026, 2, 1));
  EXPECT_EQ(day0[1].Date(), DateTime(2026, 2, 3));
  EXPECT_EQ(day0[2].Date(), DateTime(2026, 2, 5));
  EXPECT_EQ(day0[3].Date(), DateTime(2026, 2, 5));
  EXPECT_EQ(w.runtime().preferences().GetInt(RetentionNotifications::kFirstTimeKey), 1);
  EXPECT_EQ(w.runtime().preferences().GetString(RetentionNotifications::kLastWeeklyKey, ""), "1/31/2026");
  for (const auto& n : notifications.scheduled()) {
    EXPECT_EQ(n.title, "Tuvrik");
    EXPECT_EQ(n.smallIcon, "bell");
    EXPECT_EQ(germanTexts.count(n.text), 1u) << n.text;
  }

  // A start every other day for nine weeks: the weekly reminder comes back only once more than
  // seven days have passed since the day it was last scheduled, always for a Thursday evening.
  DateTime lastWeekly = first.Date();
  int weeklies = 0;
  for (int day = 2; day <= 63; day += 2) {
    const DateTime now = first.AddDays(day).Date().AddHours(9 + day % 12);
    SCOPED_TRACE(now.Format(DateTime::kStorageFormat));
    const std::vector<DateTime> due = StartOn(now);
    if ((now - lastWeekly).TotalDays() > 7) {
      ASSERT_EQ(due.size(), 1u);
      EXPECT_EQ(due[0].DayOfWeek(), engine::DayOfWeek::Thursday);
      EXPECT_GT(due[0], now);
      EXPECT_LE((due[0].Date() - now.Date()).TotalDays(), 7);
      EXPECT_TRUE(InWindow(due[0])) << due[0].Format(DateTime::kStorageFormat);
      lastWeekly = now.Date();
      ++weeklies;
    } else {
      EXPECT_TRUE(due.empty());
    }
  }
  EXPECT_EQ(weeklies, 7);  // every eight days over the 62 days
}

TEST_F(RetentionNotificationsTest, SwitchedOffNothingIsScheduledOrMarkedUntilSwitchedOnAgain) {
  SwitchReminders(false);
  EXPECT_TRUE(StartOn(DateTime(2026, 6, 1, 12, 0, 0)).empty());
  EXPECT_TRUE(StartOn(DateTime(2026, 6, 20, 12, 0, 0)).empty());
  EXPECT_EQ(w.runtime().preferences().GetInt(RetentionNotifications::kFirstTimeKey), 0);
  EXPECT_TRUE(w.log().Contains("Cancel all notification"));

  SwitchReminders(true);
  EXPECT_EQ(StartOn(DateTime(2026, 6, 21, 12, 0, 0)).size(), 4u);
}

TEST_F(RetentionNotificationsTest, AStoredDayOfAnotherCultureSchedulesTheWeeklyReminderAgain) {
  StartOn(DateTime(2026, 6, 1, 12, 0, 0));
  w.runtime().preferences().SetString(RetentionNotifications::kLastWeeklyKey, "not a date");
  const std::vector<DateTime> due = StartOn(DateTime(2026, 6, 2, 12, 0, 0));
  ASSERT_EQ(due.size(), 1u);
  EXPECT_EQ(due[0].Date(), DateTime(2026, 6, 4));
}

}  // namespace
