// The battle's feedback views as the scene places them: avatars, kill texts, hit eyes,
// countdowns, miss splashes and the match reports, in a whole battle against the computer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/turns/TimerHandler.h"
#include "battle/turns/TimerView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "presentation/battle/AvatarHandler.h"
#include "presentation/battle/SimpleEyes.h"
#include "presentation/battle/TextAnimation.h"
#include "presentation/effects/ParticleDestroyer.h"
#include "presentation/effects/ShotFire.h"
#include "scenes/GameAssets.h"
#include "tests/scenes/BattleSceneWorld.h"

namespace {

using scenes_test::BattleSceneWorld;

// Null when the event has no such parameter, so callers assert on the pointer before reading
// through it. It points into the event and is valid only as long as that event is.
const platform::AnalyticsValue* Param(const testing_support::RecordedAnalyticsEvent& e, const std::string& key) {
  for (const auto& [k, v] : e.parameters)
    if (k == key) return &v;
  return nullptr;
}

TEST(BattleViews, ABattleShowsBothAvatarsTheKillTextsAndTheEyesAndKeepsTheCountdownsAway) {
  // Autoplay is on by default, so the game makes the player's shots too and the battle runs to its
  // end without taps.
  BattleSceneWorld b(6);
  engine::Runtime& rt = b.world.runtime();
  BattleController* driver = b.driver();
  ASSERT_NE(driver, nullptr);
  ASSERT_NE(driver->_avatarHandlerPlayer, nullptr);
  ASSERT_NE(driver->_avatarHandlerEnemy, nullptr);
  ASSERT_NE(driver->_simpleEyes, nullptr) << "the dispatch gets the scene's eyes";
  AvatarHandler* mine = driver->_avatarHandlerPlayer;
  AvatarHandler* theirs = driver->_avatarHandlerEnemy;
  auto* texts = rt.FindObjectOfType<TextAnimation>();
  ASSERT_NE(texts, nullptr);
  ASSERT_NE(texts->killText, nullptr);
  auto* label = texts->killText->GetComponent<engine::Text>();
  auto* timers = rt.FindObjectOfType<TimerHandler>();
  ASSERT_NE(timers, nullptr);

  EXPECT_TRUE(mine->IsVisibleRenderer());
  EXPECT_FALSE(theirs->IsVisibleRenderer()) << "against the computer the opponent comes in with its first turn";
  int enemySunk = 0;
  engine::Subscription sunk = rt.Module<scenes::GameAssets>().playerHub().OnEnemyShipSinked.Subscribe(
      [&](int, const std::vector<int>&, int, int, int, int) { ++enemySunk; });
  std::vector<std::string> killTexts;
  int frames = 0;
  // These stay true once set, so something seen in a single frame still counts at the end. A
  // countdown is in view when it stands more than one unit below its hidden height.
  bool bothSeen = false, eyesPopped = false, countdownInView = false;
  const bool finished = b.world.RunUntil(
      [&] {
        // A text is taken once it is more than half opaque and differs from the last one taken, so
        // a text that stands for many frames is listed once.
        if (label && !label->text.empty() && engine::CanvasGroup::AlphaFor(*texts->killText) > 0.5f &&
            (killTexts.empty() || killTexts.back() != label->text))
          killTexts.push_back(label->text);
        // Both avatars must be visible in the same frame; one after the other would not do.
        bothSeen |= theirs->IsVisibleRenderer() && mine->pictureAlpha() > 0;
        eyesPopped |= driver->_simpleEyes->eyesTransform().localScale().x > 0.5f;
        // From the handler's start on: the scene is made in the first frame, started in the next.
        if (++frames > 1)
          for (TimerView* v : {timers->PlayerView, timers->EnemyView})
            countdownInView |= v->currentY() < v->hiddenY() - 1;
        return b.over();
      },
      1800);
  ASSERT_TRUE(finished);
  EXPECT_TRUE(bothSeen) << "the opponent's avatar came in";
  EXPECT_GT(enemySunk, 0);
  // Fatal, since the next check reads the first text of the list.
  ASSERT_FALSE(killTexts.empty()) << "a sinking shows its kill text";
  EXPECT_EQ(killTexts.front().back(), '!');
  EXPECT_TRUE(eyesPopped) << "a plain hit on a hidden ship pops the eyes";
  EXPECT_FALSE(countdownInView) << "no countdown against the computer";
  EXPECT_TRUE(b.Errors().empty()) << b.Errors().front();
}

TEST(BattleViews, TheBattleReportsItsStartAndTheBoardAnimationWithTheirParameters) {
  BattleSceneWorld b(3);
  b.world.Step(3);
  const auto started = b.analytics->EventsNamed("MPGameStarted");
  ASSERT_EQ(started.size(), 1u);
  ASSERT_NE(Param(started[0], "gameType"), nullptr);
  EXPECT_TRUE(std::holds_alternative<std::string>(*Param(started[0], "gameType")));
  ASSERT_NE(Param(started[0], "isReplay"), nullptr);
  // std::get throws if the value holds another type, so this line checks the type as well as the
  // value.
  EXPECT_EQ(std::get<int>(*Param(started[0], "isReplay")), 0);

  int boardEvents = 0;
  for (const auto& e : b.analytics->events()) {
    // rfind with position 0 tests for a prefix. The second name is let through on purpose: it then
    // fails the comparison below, where type 2, for example, must be reported as "BoardAnim2".
    if (e.name.rfind("BoardAnim", 0) != 0 && e.name != "UmknownBoard") continue;
    ++boardEvents;
    ASSERT_NE(Param(e, "BoardType"), nullptr);
    const int type = std::get<int>(*Param(e, "BoardType"));
    EXPECT_EQ(e.name, "BoardAnim" + std::to_string(type));
    ASSERT_NE(Param(e, "UserPlatform"), nullptr);
  }
  EXPECT_EQ(boardEvents, 1);
  // A game against the computer names no connection.
  for (const char* type : {"AndroidCenter", "Quick", "Bluetooth", "Local"}) EXPECT_TRUE(b.analytics->EventsNamed(type).empty());
}

TEST(BattleViews, AMissSplashGoesAsSoonAsItsDropsHavePlayedOut) {
  BattleSceneWorld b(6);
  engine::Runtime& rt = b.world.runtime();
  // A handle turns false when its object is destroyed, which the wait below relies on; a plain
  // pointer would be left dangling.
  engine::Handle<engine::GameObject> splash;
  ASSERT_TRUE(b.world.RunUntil(
      [&] {
        // The run stops in the step that finds the first splash, so `madeAt` is at most about a
        // frame after its making.
        if (engine::GameObject* go = rt.Find("Splash")) splash = engine::Handle<engine::GameObject>(go);
        return static_cast<bool>(splash);
      },
      600))
      << "a miss splashes";
  const double madeAt = b.world.now();
  ASSERT_NE(splash->GetComponent<ParticleDestroyer>(), nullptr);
  const auto* drops = splash->GetComponent<engine::ParticleEffect>();
  ASSERT_NE(drops, nullptr);
  // The last drops can appear at the end of `duration` and then live for `startLifetime`, so the
  // sum is when the effect has played out.
  const double playedOut = drops->duration + drops->startLifetime;
  // The test tells something only if the drops finish before the splash's fixed life does;
  // otherwise either could have removed it.
  ASSERT_LT(playedOut, com::Graphics::Animations::ShotFire::kSplashLife);
  ASSERT_TRUE(b.world.RunUntil([&] { return !splash; }, com::Graphics::Animations::ShotFire::kSplashLife));
  // Two frames of tolerance at 30 a second, about 0.07 s, since both the making and the removal
  // are noticed only at a step.
  EXPECT_NEAR(b.world.now() - madeAt, playedOut, 2.0 / 30);
}

}  // namespace
