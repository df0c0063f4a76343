// The coin flight: 25 coins from the reward to the counter, gone when they arrive.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "economy/rewards/CoinsFlyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

// Where a coin was when its flight destroyed it.
struct Landing : engine::Component {
  // Set by the prefab builder right after the component is added. OnDestroy uses it unchecked, so
  // a Landing must not be left without it.
  std::vector<engine::Vec3>* landings = nullptr;
  void OnDestroy() override { landings->push_back(transform().position()); }
};

// Sets up a counter, a reward and the flight on one canvas. The coin prefab reports back to the
// fixture: a handle when a coin is made, a position when it is destroyed.
struct CoinFlight : testing::Test {
  CoinFlight() {
    engine::Runtime& rt = world.runtime();
    rt.RegisterPrefab("Test/Coin", [this](engine::Runtime& r, engine::GameObject* parent) {
      engine::GameObject* go = r.CreateGameObject("Coin", parent);
      go->AddComponent<engine::RectTransform>()->SetSizeDelta({40, 40});
      go->AddComponent<engine::Image>();
      go->AddComponent<Landing>()->landings = &landings;
      // The handle does not keep the coin alive. It turns false once the coin is destroyed, which
      // is what Alive counts.
      coins.emplace_back(go);
      return go;
    });
    engine::GameObject* canvas = &testing_support::MakeCanvas(world, "Canvas")->gameObject();
    counter = testing_support::MakeElement(world, "Counter", canvas, {1072, 622, 56, 56});
    start = testing_support::MakeElement(world, "Reward", canvas, {590, 280, 100, 40});
    flight = world.Create("CoinsFly")->AddComponent<CoinsFlyAnimation>();
    flight->coinTemplate = "Test/Coin";
    flight->targetToFly = counter->GetComponent<engine::RectTransform>();
    world.Step();
  }
  int Alive() const {
    int n = 0;
    for (const auto& c : coins) n += c ? 1 : 0;
    return n;
  }

  // Before the world: the coins the world destroys as it goes still write their landings here.
  std::vector<engine::Vec3> landings;
  testing_support::TestWorld world;
  std::vector<engine::Handle<engine::GameObject>> coins;
  engine::GameObject* counter = nullptr;
  engine::GameObject* start = nullptr;
  CoinsFlyAnimation* flight = nullptr;
};

TEST_F(CoinFlight, TwentyFiveCoinsLandOnTheCounterAsReadAtTheCallAndAreGone) {
  EXPECT_EQ(CoinsFlyAnimation::InstanceOf(world.runtime()), flight);
  // Copied before the counter is moved, so the landings are compared with the old place.
  const engine::Vec3 end = counter->transform().position();
  const double t0 = world.now();
  flight->SpawnAndAnimateCoins(start->transform());
  // Also guards the wait below, which would succeed at once if no coin had been made.
  ASSERT_EQ(coins.size(), 25u);
  counter->transform().SetPosition({100, 100, 0});  // moving the counter afterwards changes nothing
  ASSERT_TRUE(world.RunUntil([&] { return Alive() == 0; }, 2));
  // The bound is 1.6, tighter than the limit of 2 on the wait, so a flight of 1.8 passes the wait
  // and fails here.
  EXPECT_LE(world.now() - t0, 0.75 + 0.8 + 0.05) << "every coin is gone once its flight ends";
  ASSERT_EQ(landings.size(), 25u);
  for (const engine::Vec3& at : landings) EXPECT_LT((at - end).Length(), 0.5f) << "a coin ends on the counter";
}

// coins is in spawn order, so front is the first coin and back the 25th.
TEST_F(CoinFlight, CoinsLeaveOneAfterAnother) {
  flight->SpawnAndAnimateCoins(start->transform());
  // Both positions are read before time advances, so they are the starting points.
  const engine::Vec3 first = coins.front()->transform().position();
  const engine::Vec3 lastStart = coins.back()->transform().position();
  world.AdvanceSeconds(0.2);
  EXPECT_GT((coins.front()->transform().position() - first).Length(), 0.f) << "the first coin is on its way";
  EXPECT_FLOAT_EQ((coins.back()->transform().position() - lastStart).Length(), 0.f) << "the 25th waits at least 0.5 s";
}

}  // namespace
