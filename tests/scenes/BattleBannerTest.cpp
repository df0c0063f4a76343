// The banner advert over a real battle scene: requested as the battle starts, removed at its end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleCamera.h"
#include "common/BattleTypes.h"
#include "economy/ads/AdBannerViewUpdater.h"
#include "economy/ads/BannerAdHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "platform/ads/IAdsClient.h"
#include "tests/scenes/BattleSceneWorld.h"
#include "tests/support/FakeAdsBanner.h"
#include "tests/support/FakeAdsClient.h"

namespace {

using testing_support::Answer;
using testing_support::FakeAdsBanner;
using testing_support::FakeAdsClient;

// Each test builds its own battle through Open, with a fake adverts client in place before the
// scene loads, so that the scene's first request already reaches the fake.
struct BattleBanner : testing::Test {
  ~BattleBanner() override {
    // The objects go while the fake client and its banner still exist, then the world is freed.
    // The pause flags are static, so without the reset below they would carry over into the next
    // test of the same process.
    if (battle) battle->world.runtime().DestroyAllObjects();
    battle.reset();
    GamePause::Pause = false;
    GamePause::Finished = false;
  }

  // Any earlier battle must be gone before this is called: the callback replaces `ads`, and an
  // older runtime would still be bound to the client being freed.
  void Open(bool autoplay, Answer load) {
    battle = std::make_unique<scenes_test::BattleSceneWorld>(5, autoplay, [&](testing_support::TestWorld& w) {
      ads = std::make_unique<FakeAdsClient>(w.runtime());
      // Set before the scene loads, so the answer is in place however early the request comes.
      ads->loadAnswer = load;
      w.runtime().injector().Bind<platform::IAdsClient>(ads.get());
    });
    // Half a second lets the battle start and ask for its banner; the cases with a delayed answer
    // are still waiting for it when Open returns.
    battle->world.AdvanceSeconds(0.5);
  }
  engine::Runtime& rt() { return battle->world.runtime(); }
  FakeAdsBanner* Banner() { return ads->LastBanner(); }
  bool Logged(const std::string& line) {
    for (const auto& e : battle->world.log().Entries())
      if (e.message == line) return true;
    return false;
  }

  // Declared first, so it outlives the battle's runtime and the banner the runtime holds.
  std::unique_ptr<FakeAdsClient> ads;
  std::unique_ptr<scenes_test::BattleSceneWorld> battle;
};

TEST_F(BattleBanner, StandsOverTheBattleWithTheCameraRaisedUnderItsRig) {
  Open(false, Answer::After(1));
  ASSERT_NE(Banner(), nullptr);
  EXPECT_EQ(ads->calls().Count("CreateBannerView"), 1);
  EXPECT_EQ(Banner()->unitId(), "tuvrik-android-banner");
  EXPECT_FALSE(Banner()->visible()) << "not before it has loaded";
  battle->world.AdvanceSeconds(1);
  EXPECT_TRUE(Banner()->visible());
  EXPECT_TRUE(Logged("HandleAdLoaded event received"));
  EXPECT_EQ(Ads::BannerAdHandler::bannerView(rt()), Banner());

  engine::Camera* camera = engine::Camera::main(rt());
  ASSERT_NE(camera, nullptr);
  // The position relative to the parent, so the rig's own pose does not enter the comparison.
  const engine::Vec3 room = camera->transform().localPosition();
  EXPECT_FLOAT_EQ(room.y, Ads::AdBannerViewUpdater::kBannerPose.y);
  EXPECT_GT(room.y, 0) << "the camera rises, so the boards stand lower, clear of the strip";
  // The rig flies between the turn poses; the camera keeps its room through every flight.
  engine::GameObject* rig = camera->transform().parent() ? &camera->transform().parent()->gameObject() : nullptr;
  ASSERT_NE(rig, nullptr);
  EXPECT_NE(rig->GetComponent<BattleCamera>(), nullptr);
}

// Every way a battle's banner ends: it is hidden and destroyed, the run holds no banner, and none
// is asked for again in that battle.
TEST_F(BattleBanner, EveryEndingRemovesItForTheRestOfTheBattle) {
  // `end` takes the fixture as a parameter because each round makes a new battle after the table
  // is built. A null `logLine` means that no message is checked.
  struct Case {
    const char* name;
    bool autoplay;
    Answer load;
    std::function<void(BattleBanner&)> end;
    const char* logLine;
  };
  // The result, tap and close rows load at once, so a standing banner is ended. The other two
  // never get an answer, so there the ending meets a request that is still open.
  const Case cases[] = {
      {"the battle's result", true, Answer::Now(), [](BattleBanner& t) { ASSERT_TRUE(t.battle->PlayToEnd()); }, nullptr},
      {"a tap", false, Answer::Now(), [](BattleBanner& t) { t.Banner()->Tap(Answer::Now().FromOtherThread()); },
       nullptr},
      {"a close", false, Answer::Now(), [](BattleBanner& t) { t.Banner()->Close(); }, nullptr},
      {"a load failure", false, Answer::Never(), [](BattleBanner& t) { t.Banner()->FailToLoad("No fill"); },
       "HandleFailedToReceiveAd event received with message: No fill"},
      {"the scene's end", false, Answer::Never(),
       [](BattleBanner& t) { t.battle->world.LoadScene("Elsewhere", [](engine::Runtime&, engine::Scene&) {}); },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same order as in the destructor, repeated here because Open needs the previous battle
    // gone.
    if (battle) battle->world.runtime().DestroyAllObjects();
    battle.reset();
    Open(c.autoplay, c.load);
    // Kept from before the ending, since the run gives up its own pointer and bannerView() is null
    // afterwards.
    FakeAdsBanner* banner = Banner();
    ASSERT_NE(banner, nullptr);
    c.end(*this);
    // The tap is answered from another thread. Joining first makes sure its callback has been
    // delivered before the next 0.2 s of frames, which can then act on it.
    if (ads) ads->JoinThreads();
    battle->world.AdvanceSeconds(0.2);
    EXPECT_TRUE(banner->destroyed());
    EXPECT_FALSE(banner->visible());
    EXPECT_EQ(ads->calls().Count("Banner.Hide"), 1);
    EXPECT_EQ(Ads::BannerAdHandler::bannerView(rt()), nullptr);
    if (c.logLine) {
      EXPECT_TRUE(Logged(c.logLine)) << c.logLine;
    }
    banner->Fill();  // a load that answers late shows nothing
    battle->world.AdvanceSeconds(5);
    EXPECT_FALSE(banner->visible());
    // The client is new in each round, so the count of 1 is the request made during Open.
    EXPECT_EQ(ads->calls().Count("CreateBannerView"), 1) << "no new banner in this battle";
  }
}

}  // namespace
