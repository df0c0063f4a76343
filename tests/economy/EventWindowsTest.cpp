// The dated events at the edges of their windows: the birthday wins with their cap and boxes.
#include "economy/events/BirthdayEventStatsHandler.h"

#include <gtest/gtest.h>

#include "economy/events/BirthdayEvent.h"
#include "economy/events/EventCalendar.h"
#include "economy/events/HolidayEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::DateTime;
using testing_support::TestWorld;

// Sets a world's clock to chosen moments and checks what the dated events do there: which buttons
// are active, which wins count and which boxes open. A world takes its first time in the
// constructor and later ones through SetNow, and a Step follows before the result is read.
// Birthday wins are kept in the preferences, so a test can build them up through
// BirthdayEventStatsHandler or write the number there directly. BirthdayEvent then turns that
// number into a box index, which moves on with each claim.
TEST(EventCalendar, TheShippedSeasonIsTheDesignedOne) {
  engine::Logger log;
  const EventCalendar shipped =
      EventCalendar::Load(engine::DataTables(engine::DataTables::ShippedAssetDir(), log), log);
  EXPECT_TRUE(shipped.Check().empty());
  EXPECT_EQ(shipped.HolidayStart(), DateTime(2020, 6, 25));
  EXPECT_EQ(shipped.HolidayEnd(), DateTime(2020, 7, 10));
  // The index starts at zero. From 25 June up to, but not including, 10 July is fifteen days, and
  // index 14 is the fifteenth entry.
  EXPECT_EQ(shipped.holiday.rewardAmount[6], 320);
  EXPECT_EQ(shipped.holiday.rewardAmount[14], 1520);
  EXPECT_EQ(shipped.BirthdayStart(), DateTime(2020, 7, 27));
  EXPECT_EQ(shipped.BirthdayEnd(), DateTime(2020, 8, 3));
  EXPECT_EQ(shipped.birthday.boxes.size(), 5u);
}

// An end date is the first day without the event: 9 July at 23:59 still shows the holiday button,
// 10 July one second after midnight does not.
TEST(EventWindows, TheButtonsShowOnTheFirstAndLastDayAndNotTheDayAfter) {
  struct Case {
    const char* what;
    DateTime at;
    bool holiday, birthday;
  } cases[] = {
      {"the day before the holiday", DateTime(2020, 6, 24, 12), false, false},
      {"the holiday's first day", DateTime(2020, 6, 25, 0, 0, 1), true, false},
      {"the holiday's last day", DateTime(2020, 7, 9, 23, 59), true, false},
      {"the day after it", DateTime(2020, 7, 10, 0, 0, 1), false, false},
      {"the birthday's first day", DateTime(2020, 7, 27, 0, 0, 1), false, true},
      {"the birthday's last day", DateTime(2020, 8, 2, 23, 59), false, true},
      {"the day after it", DateTime(2020, 8, 3, 0, 0, 1), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each row keeps preferences and objects of one date from reaching the next.
    TestWorld world(1, c.at);
    world.runtime().preferences().SetInt(BirthdayEventStatsHandler::birthdayEventID, 1);  // gift already had
    engine::GameObject* holidayButton = world.Create("HolidayButton");
    engine::GameObject* birthdayButton = world.Create("BirthdayButton");
    // The holiday takes its dates from the built-in calendar, not from the shipped file, which the
    // test above pins on its own.
    auto* holiday = world.CreateWith<HolidayEvent>("Holiday", EventCalendar::BuiltIn());
    holiday->holidayEventButton = holidayButton;
    auto* birthday = world.CreateWith<BirthdayEvent>("Birthday");
    birthday->birthdayPopUpButton = birthdayButton;
    world.Step();
    EXPECT_EQ(holidayButton->activeSelf(), c.holiday);
    EXPECT_EQ(birthdayButton->activeSelf(), c.birthday);
  }
}

TEST(EventWindows, BirthdayWinsCountOnlyInsideTheWindowAndOpenOneBoxAtATime) {
  TestWorld world(1, DateTime(2020, 7, 26, 23, 59));
  BirthdayEventStatsHandler& stats = BirthdayEventStatsHandler::Instance(world.runtime());
  stats.IncrementBirthdayRewardWinAmount();
  EXPECT_EQ(stats.GetBirthdayRewardWinAmount(), 0) << "before the window";
  world.clock().SetNow(DateTime(2020, 7, 27, 10));
  world.Step();
  for (int i = 0; i < 20; ++i) stats.IncrementBirthdayRewardWinAmount();
  // The twenty wins made inside the window stay; the one tried after its end must not make them
  // 21.
  world.clock().SetNow(DateTime(2020, 8, 3, 0, 0, 1));
  world.Step();
  stats.IncrementBirthdayRewardWinAmount();
  EXPECT_EQ(stats.GetBirthdayRewardWinAmount(), 20) << "after the window nothing more; the count has no cap";
  EXPECT_EQ(world.runtime().preferences().GetInt(BirthdayEventStatsHandler::birthdayEventWinID), 20);

  // The clock goes back inside the window, since the boxes are claimed while the event runs.
  world.clock().SetNow(DateTime(2020, 8, 2, 12));
  world.Step();
  stats.SetBirthdayRewardClaimed(1);
  auto* event = world.CreateWith<BirthdayEvent>("Birthday");
  world.Step();
  EXPECT_EQ(event->cappedWins(), 15) << "the popup shows 15/15";
  // Twenty wins, capped to 15, are enough for all five boxes. The index stays on a box until it is
  // claimed, so the loop sees 0, 1, 2, 3, 4 and then -1 for nothing left to claim.
  for (int box = 0; box < 5; ++box) {
    SCOPED_TRACE(box);
    EXPECT_EQ(event->birthdayRewardBundleIndex(), box) << "one box at a time, in order";
    event->ClaimBirthdayReward();
    EXPECT_EQ(stats.GetBirthdayEventWinStatus().birthdayWinStatus[box], 1);
  }
  EXPECT_EQ(event->birthdayRewardBundleIndex(), -1);
}

TEST(EventWindows, SevenWinsOfferTheFirstBoxThenTheSecondThenShowTheThird) {
  TestWorld world(1, DateTime(2020, 7, 28, 12));
  // Seven wins reach the first two boxes but not the third. The number is written before the event
  // is created, so the event starts with it.
  world.runtime().preferences().SetInt(BirthdayEventStatsHandler::birthdayEventWinID, 7);
  world.runtime().preferences().SetInt(BirthdayEventStatsHandler::birthdayEventID, 1);
  auto* event = world.CreateWith<BirthdayEvent>("Birthday");
  world.Step();
  EXPECT_EQ(event->birthdayRewardBundleIndex(), 0);
  event->ClaimBirthdayReward();
  EXPECT_EQ(event->birthdayRewardBundleIndex(), 1);
  event->ClaimBirthdayReward();
  // Here -1 means that no box can be claimed now, though three are still closed;
  // nextBundleToCollect gives 2, the zero-based index of the third.
  EXPECT_EQ(event->birthdayRewardBundleIndex(), -1);
  EXPECT_EQ(event->nextBundleToCollect(), 2);
}

}  // namespace
