// The fortune wheel's day: its spins and cool-down, its weighted draw, its re-roll price.
#include "economy/wheel/FortuneWheelController.h"

#include <gtest/gtest.h>

#include <map>

#include "economy/wheel/FortuneWheelAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Random.h"
#include "engine/storage/DataTables.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// Tests the wheel in three parts: the weighted draw on a plain list of sectors, the controller
// through a day of spins, and the arithmetic of the stop angle. The WheelWorld fixture serves the
// middle part by building a controller with its buttons, listing the active ones and moving the
// clock. Progress is saved in the world's preferences, which outlive a single wheel object, so a
// second Open acts like a return to the game.
FortuneWheelRewardConfig Shipped() {
  engine::Logger log;
  return FortuneWheelRewardConfig::Load(engine::DataTables(engine::DataTables::ShippedAssetDir(), log), log);
}

TEST(FortuneWheel, TheDrawFollowsTheDropWeightsOfTheUnclaimedSectors) {
  FortuneWheelRewardConfig config = Shipped();
  // Check gives a list of complaints, so a size of zero is the pass. The assert ends the test here
  // if the rows cannot be relied on.
  ASSERT_FALSE(config.Check().size());
  std::vector<FortuneWheelUserData::SectorRewardData> sectors;
  // Sectors are added in row order, so the index that DrawSector gives back is also the row's
  // position. Only the first reward of a row is taken, as the draw is tested on weights alone.
  for (const auto& row : config.fortuneWheelRewardData.Rewards)
    sectors.push_back({row.SectorID, false, row.DropPercentage, row.RewardItem[0], row.RewardAmount[0]});
  sectors[1].SectorClaimed = true;  // a won weapon sector is out of the draw
  // The fixed 29 gives the same sequence in each run, so the statistical check below does not pass
  // one time and fail the next.
  engine::Random random(29);
  constexpr int kSpins = 20000;
  std::map<std::size_t, int> seen;
  for (int i = 0; i < kSpins; ++i) ++seen[*FortuneWheelController::DrawSector(sectors, random)];
  EXPECT_EQ(seen.count(1), 0u);
  // Claimed sectors leave the total as well as the draw, so the shares of the open ones still add
  // up to the whole.
  int total = 0;
  for (const auto& s : sectors) total += s.SectorClaimed ? 0 : s.DropPercentage;
  // Pearson's chi-square sums the squared distance from the expected count, divided by that count.
  // A weight of 10 in an open total of 80 would expect 20000 * 10 / 80 = 2500 hits; 2600 hits
  // would add 100 * 100 / 2500 = 4.
  double chi = 0;
  int cells = 0;
  for (std::size_t i = 0; i < sectors.size(); ++i) {
    if (sectors[i].SectorClaimed) continue;
    const double expected = kSpins * static_cast<double>(sectors[i].DropPercentage) / total;
    chi += (seen[i] - expected) * (seen[i] - expected) / expected;
    ++cells;
  }
  // Six degrees of freedom: 22.46 is the 0.999 quantile.
  EXPECT_EQ(cells, 7);
  EXPECT_LT(chi, 22.46);
  // With each sector claimed there is no index to give, so the result is empty and must not be
  // dereferenced as in the loop above.
  for (auto& s : sectors) s.SectorClaimed = true;
  EXPECT_FALSE(FortuneWheelController::DrawSector(sectors, random)) << "nothing left to draw";
}

// The initial null of wheel is set before the constructor body runs, so the first Open has nothing
// to destroy.
struct WheelWorld : testing::Test {
  WheelWorld() { Open(); }
  // A repeated call replaces the wheel but keeps the world and its preferences. The Step after
  // Destroy lets the old object go before a new one is made, and the map then points to the new
  // buttons.
  void Open() {
    if (wheel) world.runtime().Destroy(&wheel->gameObject());
    world.Step();
    engine::GameObject* root = world.Create("Wheel");
    wheel = root->AddComponent<FortuneWheelController>(Shipped());
    for (const char* name : {"Spin", "SpinAd", "Close", "NoThanks", "Countdown"}) buttons[name] = world.Create(name);
    wheel->spinButton = buttons["Spin"];
    wheel->spinAdButton = buttons["SpinAd"];
    wheel->closeButton = buttons["Close"];
    wheel->closeNoThanksButton = buttons["NoThanks"];
    wheel->timeTillNextSpin = buttons["Countdown"];
    world.Step();
    wheel->ShowFortuneWheelPopUp();
  }
  // Names come out in the order of this list, joined by single spaces, so a test can compare the
  // whole set of active buttons with one string.
  std::string Shown() {
    std::string out;
    for (const char* name : {"Spin", "SpinAd", "Close", "NoThanks", "Countdown"})
      if (buttons[name]->activeSelf()) out += std::string(out.empty() ? "" : " ") + name;
    return out;
  }
  void Later(double minutes) {
    world.clock().SetNow(world.runtime().deviceClock().Now().AddMinutes(minutes));
    world.Step();
  }
  TestWorld world;
  FortuneWheelController* wheel = nullptr;
  std::map<std::string, engine::GameObject*> buttons;
};

// The rows are one continuous story, each starting from the state the row before left. The
// cool-down begins at the second spin: 29 minutes later it holds, and 1.1 more make 30.1, past the
// limit of 30.
TEST_F(WheelWorld, ADayIsAFreeSpinThenAVideoThenCoolDownsAndANewDayStartsOver) {
  struct Step {
    const char* what;
    double minutesLater;
    bool spin;
    const char* shown;
    int spins;
  } steps[] = {
      {"a new day: the free spin", 0, false, "Spin NoThanks", 0},
      {"after it: a video", 0, true, "SpinAd NoThanks", 1},
      {"after the video spin: the cool-down", 0, true, "Close Countdown", 2},
      {"the cool-down holds after 29 minutes", 29, false, "Close Countdown", 2},
      {"over after 30: a video again", 1.1, false, "SpinAd NoThanks", 2},
      {"the next spin starts another cool-down", 0, true, "Close Countdown", 3},
      {"24 hours after the roll: a new day", 24 * 60, false, "Spin NoThanks", 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.minutesLater > 0) Later(s.minutesLater);
    // The fixture attaches no animations, so the spin's result can be read right after the call,
    // without waiting for a turn.
    if (s.spin) wheel->SpinWheel();
    wheel->ShowFortuneWheelPopUp();
    EXPECT_EQ(Shown(), s.shown);
    EXPECT_EQ(wheel->userData().SpinUsedAmount, s.spins);
  }
}

TEST_F(WheelWorld, TheDrawIsSavedWhenDrawnSoAGameLeftMidSpinKeepsIt) {
  auto* animations = wheel->gameObject().AddComponent<FortuneWheelAnimations>();
  animations->wheelSections = world.Create("Disc")->AddComponent<engine::RectTransform>();
  // With animations attached the wheel stays in its spinning state after SpinWheel, which gives
  // the test a moment between the draw and the stop.
  wheel->fortuneWheelAnimations = animations;
  wheel->SpinWheel();
  EXPECT_TRUE(wheel->spinning());
  EXPECT_EQ(Shown(), "") << "no button while the wheel turns";
  FortuneWheelUserData saved;
  // The record is read from the preferences and not from the wheel, as only the stored copy
  // survives the wheel's end.
  ASSERT_TRUE(engine::FromJson(world.runtime().preferences().GetString(FortuneWheelController::wheelProgressSaveID), saved));
  EXPECT_EQ(saved.SpinUsedAmount, 1) << "saved before the wheel stops";
  // The game goes (the popup with it) before the 3.5 s turn ends, and comes back.
  Open();
  EXPECT_EQ(wheel->userData().SpinUsedAmount, 1);
  EXPECT_EQ(Shown(), "SpinAd NoThanks") << "the free spin is not given again";
}

TEST(FortuneWheelAnimations, TheSpinStopsWithTheDrawnSectorUnderThePointer) {
  for (int s = 1; s <= 8; ++s) {
    SCOPED_TRACE(s);
    const float angle = FortuneWheelAnimations::StopAngle(s);
    // The constant is six full turns plus half a sector: -(6 * 360 + 22.5) = -2182.5. Sector 1
    // gives 45 - 2182.5 = -2137.5.
    EXPECT_FLOAT_EQ(angle, 45.f * s - 2182.5f);
    // fmod keeps the sign of a negative angle, hence the added turn. For sector 1, -2137.5 leaves
    // -337.5, which becomes 22.5, the middle of a 45 degree sector.
    float rest = std::fmod(angle, 360.f);
    if (rest < 0) rest += 360;
    EXPECT_FLOAT_EQ(rest, std::fmod(45.f * s - 22.5f + 360.f, 360.f));
  }
  EXPECT_FLOAT_EQ(FortuneWheelAnimations::StopAngle(1), -2137.5f);
  EXPECT_FLOAT_EQ(FortuneWheelAnimations::StopAngle(8), -1822.5f);
}

}  // namespace
