// The shop's rewarded-coins cool-down across restarts and changes of the device clock.
#include "economy/shop/RewardedCoinsCooldown.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// Plays the shop's cool-down of 600 seconds over two preference keys, the time of the last paid
// video and a flag for the running timer. Opened stands for a visit to the menu: it builds a new
// object and loads the keys, so a second call on the same world acts as a restart. Within a run
// the wait follows the run's own clock, while after a restart it has to be worked out from the
// stored date.
constexpr int kCooldown = 600;

// One shop's reading of the two keys, as made when the main menu loads.
RewardedCoinsCooldown Opened(TestWorld& world) {
  RewardedCoinsCooldown c(world.runtime(), kCooldown);
  c.Load();
  return c;
}

TEST(RewardedCoinsCooldown, APaidVideoWaitsOutTheCooldownAlsoAcrossARestart) {
  TestWorld world;
  RewardedCoinsCooldown first = Opened(world);
  EXPECT_FALSE(first.IsCoolingDown()) << "never watched: due";
  world.AdvanceSeconds(0.5);
  first.Paid();
  EXPECT_TRUE(first.timerRunning());
  EXPECT_EQ(first.SecondsLeft(), 599) << "the stored time keeps whole seconds";
  world.AdvanceSeconds(100);
  // The menu is loaded again (or the game restarted) with the same preferences.
  RewardedCoinsCooldown again = Opened(world);
  EXPECT_TRUE(again.timerRunning());
  // 599 seconds were left and 100 have passed. One second of play is allowed because the reopened
  // shop starts from the stored whole second.
  EXPECT_NEAR(again.SecondsLeft(), 499, 1);
  world.AdvanceSeconds(500);
  EXPECT_FALSE(again.IsCoolingDown());
  // Clears the running flag in the preferences too, as the next shop opened sees no timer.
  again.Stop();
  EXPECT_FALSE(Opened(world).timerRunning());
}

TEST(RewardedCoinsCooldown, ASetBackClockDoesNotEndTheCooldown) {
  struct Case {
    const char* name;
    bool restart;  // the clock is set back while the game is closed
    double back;   // seconds
  };
  const Case cases[] = {{"during the run, before the video", false, 3600},
                        {"during the run, a little", false, 30},
                        {"while closed, before the video", true, 3600},
                        {"while closed, a little", true, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    RewardedCoinsCooldown shop = Opened(world);
    shop.Paid();
    world.AdvanceSeconds(60);
    // Takes off the 60 seconds since the payment and then the case's own amount, so the clock ends
    // up before the video in all four cases: by an hour or by 30 seconds.
    world.clock().SetNow(world.runtime().deviceClock().Now().AddSeconds(-60 - c.back));
    world.Step();
    if (c.restart) {
      RewardedCoinsCooldown reopened = Opened(world);
      EXPECT_TRUE(reopened.IsCoolingDown());
      // After a restart the stored date lies in the future and cannot tell how long the player has
      // waited. The wait may come out longer than the 540 seconds truly left, but not shorter.
      EXPECT_GE(reopened.SecondsLeft(), kCooldown - 60);
      EXPECT_TRUE(world.log().Contains("lies ahead of the device clock"));
    } else {
      EXPECT_TRUE(shop.IsCoolingDown());
      EXPECT_NEAR(shop.SecondsLeft(), kCooldown - 60, 1) << "the run's own clock goes on";
    }
  }
}

TEST(RewardedCoinsCooldown, AStoredDateThatDoesNotReadCountsAsDue) {
  for (const char* text : {"garbage", "2026-13-45 99:99:99", "  "}) {
    SCOPED_TRACE(text);
    TestWorld world;
    world.runtime().preferences().SetString(RewardedCoinsCooldown::kLastTimeKey, text);
    // The flag says that a timer is running, so the unreadable date alone must make the video due.
    world.runtime().preferences().SetInt(RewardedCoinsCooldown::kTimerKey, 1);
    RewardedCoinsCooldown shop = Opened(world);
    EXPECT_FALSE(shop.IsCoolingDown());
    EXPECT_EQ(shop.SecondsLeft(), 0);
  }
}

}  // namespace
