// The local notification log and the recording fake.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/notifications/LocalNotificationScheduler.h"
#include "tests/support/FakeNotifications.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::LocalNotification;
using testing_support::ScratchDataDir;
using testing_support::TestWorld;
using Json = nlohmann::ordered_json;

// Reads the log back as one JSON value per line. It relies on each record ending in a newline, the
// last one included, because the next record is taken to start just after the newline found.
std::vector<Json> Scheduled(const ScratchDataDir& dir) {
  std::vector<Json> out;
  const std::string text = dir.Read("notifications.jsonl");
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    // Parsing throws on malformed text, so a broken line fails the test instead of being skipped.
    // The ordered JSON type keeps the keys in file order, which the exact text comparison below
    // depends on.
    out.push_back(Json::parse(text.substr(start, end - start)));
    start = end + 1;
  }
  return out;
}

// Only the delay varies between tests; the other fields are fixed so that the expected log text
// can be written out in full.
LocalNotification Reminder(engine::TimeSpan delay) {
  return {delay, "Tuvrik", "Your fleet is waiting!", engine::Color::White(), "app_icon", "bell"};
}

TEST(LocalNotificationScheduler, EachNotificationIsLoggedWithItsDueTimeAndLooksAndTheLogIsKeptAcrossRuns) {
  TestWorld world(1, engine::DateTime(2026, 6, 1, 12, 0, 0));
  ScratchDataDir dir;
  // A separate scheduler object is built for each notification, standing for two runs over the
  // same folder. One day plus 6.5 hours is 30.5 hours, or 109800 seconds, which moves the due time
  // from June 1 12:00 to June 2 18:30.
  platform::LocalNotificationScheduler(world.runtime(), dir.path())
      .Schedule(Reminder(engine::TimeSpan::FromDays(1) + engine::TimeSpan::FromHours(6.5)));
  LocalNotification tinted = Reminder(engine::TimeSpan::FromMinutes(1));
  // Channels are written as two hex digits each, in the order red, green, blue, alpha. The
  // half-strength blue is 0.5 * 255 = 127.5, which rounds up to 128 and appears as 80.
  tinted.color = engine::Color(1, 0, 0.5f, 1);
  platform::LocalNotificationScheduler(world.runtime(), dir.path()).Schedule(tinted);

  const auto lines = Scheduled(dir);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(
      lines[0].dump(),
      R"({"scheduledAt":"2026-06-01 12:00:00","due":"2026-06-02 18:30:00","delaySeconds":109800.0,)"
      R"("title":"Tuvrik","text":"Your fleet is waiting!","color":"#FFFFFFFF","largeIcon":"app_icon","smallIcon":"bell"})");
  EXPECT_EQ(lines[1]["color"], "#FF0080FF");
}

TEST(LocalNotificationScheduler, ADateAlreadyPastShowsAtOnceAndIsLogged) {
  TestWorld world(1, engine::DateTime(2026, 6, 1, 12, 0, 0));
  ScratchDataDir dir;
  platform::LocalNotificationScheduler(world.runtime(), dir.path()).Schedule(Reminder(engine::TimeSpan::FromHours(-2)));
  // Two hours before 12:00 would be 10:00, but the due time is held at the current time, so an
  // overdue notification never carries a due time in the past.
  EXPECT_EQ(Scheduled(dir)[0]["due"], "2026-06-01 12:00:00");
  EXPECT_TRUE(world.log().Contains("in the past"));
}

TEST(LocalNotificationScheduler, ADamagedLogIsSetAsideAndANewOneStarted) {
  TestWorld world;
  ScratchDataDir dir;
  // The first line is valid and the second is not. The whole file is set aside, so the new log
  // holds one entry, not the old valid line plus the new one.
  dir.Write("notifications.jsonl", "{\"title\":\"Tuvrik\"}\nnot json\n");
  platform::LocalNotificationScheduler(world.runtime(), dir.path()).Schedule(Reminder(engine::TimeSpan::FromDays(3)));
  EXPECT_TRUE(dir.Exists("notifications.jsonl.damaged"));
  EXPECT_TRUE(world.log().Contains("line 2 is not a JSON object"));
  EXPECT_EQ(Scheduled(dir).size(), 1u);
}

TEST(FakeNotifications, KeepsEveryScheduledNotificationInOrder) {
  testing_support::FakeNotifications fake;
  fake.Schedule(Reminder(engine::TimeSpan::FromDays(1)));
  fake.Schedule(Reminder(engine::TimeSpan::FromDays(3)));
  ASSERT_EQ(fake.scheduled().size(), 2u);
  EXPECT_EQ(fake.scheduled()[1].delay, engine::TimeSpan::FromDays(3));
  // The fake records the delay in seconds: one day is 24 * 3600 = 86400.
  EXPECT_EQ(fake.calls().Calls("Schedule")[0].arguments, (std::vector<std::string>{"Tuvrik", "86400"}));
}

}  // namespace
