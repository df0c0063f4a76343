// Battle avatars: which character each side shows, and how the opponent comes in.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "common/BattleSystemNotofier.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataTables.h"
#include "engine/ui/Image.h"
#include "presentation/battle/AppearChar.h"
#include "presentation/battle/AvatarHandler.h"
#include "presentation/ships/SpineAnimationConfig.h"
#include "presentation/ships/SpineAnimationController.h"
#include "profile/UserStats/Data/UserData.h"
#include "shell/GameSettingsSystem.h"
#include "tests/support/TestWorld.h"

namespace {

// Tests build their avatars through Make and then drive them by direct calls, by events on `hub`
// or by letting the world's clock run. User data, settings, character table and hub are shared by
// each avatar of a test, so a setting meant to count from the start has to be made before Make.
// AvatarId adds the table of cases to this fixture.
class Avatar : public ::testing::Test {
 protected:
  // The two skins differ on purpose: an id of 2 can come only from the player's own choice and 4
  // only from the opponent's, so a fixed result shows which one was read.
  Avatar() : tables(engine::DataTables::ShippedAssetDir(), w.runtime().log()) {
    characters = *SpineAnimationConfig::Load(tables, "characters/characters", w.runtime().log());
    user.SkinID = 2;
    user.EnemySkinID = 4;
  }

  // An avatar set up as the scene would, before it wakes.
  AvatarHandler* Make(bool mine, bool randomAvatar = true) {
    engine::GameObject* go = w.Create(mine ? "MyAvatar" : "EnemyAvatar");
    go->SetActive(false);
    picture = go->AddComponent<engine::Image>();
    engine::GameObject* eyesObject = w.Create("Eyes", go);
    eyes = eyesObject->AddComponent<engine::SkeletonGraphic>();
    auto* a = go->AddComponent<AvatarHandler>();
    a->_userData = &user;
    a->_eyes = eyes;
    a->_animationConfig = &characters;
    // One object fills both settings fields, so a flag a test sets on `settings` reaches the
    // handler whichever field it reads.
    a->_gameSettings = &settings;
    a->_gameSettingsSystem = &settings;
    a->_isMyAvatar = mine;
    a->_RandomAvatar = randomAvatar;
    a->_renderer = picture;
    a->battleSystemNotofier = &hub;
    // Activation wakes the handler, so every field above has to be assigned by now. The step then
    // runs one frame before the test looks.
    go->SetActive(true);
    w.Step();
    return a;
  }

  // Declared first because members are constructed in order and `tables` already uses the world's
  // log.
  testing_support::TestWorld w;
  engine::DataTables tables;
  SpineAnimationConfig characters;
  UserStats::Data::UserData user;
  GameSettingsSystem settings;
  BattleSystemNotofier hub;
  // Overwritten by each Make: after two calls, `picture` and `eyes` belong to the avatar made
  // last.
  engine::Image* picture = nullptr;
  engine::SkeletonGraphic* eyes = nullptr;
};

struct IdCase {
  const char* name;
  bool mine, randomAvatar, fakeMultiplayer;
  int expected;  // -1: random
};

class AvatarId : public Avatar, public ::testing::WithParamInterface<IdCase> {};

TEST_P(AvatarId, EachSideShowsItsCharacter) {
  const IdCase& c = GetParam();
  settings.IsFakeMulitplayer = c.fakeMultiplayer;
  AvatarHandler* a = Make(c.mine, c.randomAvatar);
  // An id is an index into the character table: for the expected 4, the skin name has to be the
  // one stored in Characters[4].
  if (c.expected >= 0) {
    EXPECT_EQ(a->idForThisAvatar(), c.expected) << c.name;
    EXPECT_EQ(a->SkinName(), characters.Characters[static_cast<std::size_t>(c.expected)].Eyes.AnimationSkinName);
    return;
  }
  // A random pick cannot be checked by one value, so the set-up is repeated and the ids collected.
  // With ten characters and even picks, for example, nine ids could come up, and a given one would
  // be missed in all 200 rounds with a chance of about 6e-11.
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    a->SetupAvatar();
    seen.insert(a->idForThisAvatar());
  }
  EXPECT_EQ(seen.count(user.SkinID), 0u) << "never the player's own character";
  // The own character is the single one left out, so the opponent's stored skin 4 has to be among
  // the random picks too.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(characters.size() - 1));
}

// The last two rows differ just in fakeMultiplayer, which turns the random pick into the stored
// skin. The first row has randomAvatar set and still expects 2: that flag does not touch the own
// side.
INSTANTIATE_TEST_SUITE_P(Cases, AvatarId,
                         ::testing::Values(IdCase{"own", true, true, false, 2},
                                           IdCase{"opponent_fixed", false, false, false, 4},
                                           IdCase{"opponent_fallback_to_computer", false, true, true, 4},
                                           IdCase{"opponent_random", false, true, false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Avatar, AgainstTheComputerTheOpponentStartsHiddenAndComesInWithItsFirstTurn) {
  settings.SetLocalGame(true);
  AvatarHandler* mine = Make(true);
  EXPECT_TRUE(mine->IsVisibleRenderer()) << "the own avatar is never hidden";
  AvatarHandler* enemy = Make(false);
  EXPECT_FALSE(enemy->IsVisibleRenderer());
  EXPECT_FLOAT_EQ(enemy->eyesAlpha(), 0.f);
  // Despite its name this is a command: it starts the entry, in which picture and eyes fade in and
  // the avatar takes its playing scale of 0.9.
  enemy->IsPlaying();
  // Half way the picture has to be partly transparent, which tells a fade from a jump to 1. At 1.1
  // s in all it is complete.
  w.AdvanceSeconds(0.5);
  EXPECT_GT(enemy->pictureAlpha(), 0.3f);
  EXPECT_LT(enemy->pictureAlpha(), 0.9f);
  w.AdvanceSeconds(0.6);
  EXPECT_FLOAT_EQ(enemy->pictureAlpha(), 1.f);
  EXPECT_FLOAT_EQ(enemy->eyesAlpha(), 1.f);
  EXPECT_NEAR(enemy->transform().localScale().x, 0.9f, 1e-4);
}

// Nothing calls SetLocalGame here, so the default settings stand for an online game.
TEST_F(Avatar, OnlineTheOpponentIsVisibleFromTheStart) {
  AvatarHandler* enemy = Make(false);
  EXPECT_TRUE(enemy->IsVisibleRenderer());
  EXPECT_FLOAT_EQ(enemy->eyesAlpha(), 1.f);
}

TEST_F(Avatar, WaitingShrinksAndFadesAndLeavesHiddenEyesToTheFrameRule) {
  AvatarHandler* a = Make(true);
  a->IsWaiting();
  w.AdvanceSeconds(1.1);
  EXPECT_NEAR(a->transform().localScale().x, 0.65f, 1e-4);
  EXPECT_FLOAT_EQ(a->pictureAlpha(), 0.f);
  EXPECT_FLOAT_EQ(a->eyesAlpha(), 0.f);
  // Already transparent: a second wait does not touch the eyes; the per-frame rule keeps them hidden.
  eyes->SetAlpha(1);
  a->IsWaiting();
  // One frame instead of the 1.1 s given to the fade above, so the eyes return to 0 through the
  // frame rule and not through another fade.
  w.Step();
  EXPECT_FLOAT_EQ(a->eyesAlpha(), 0.f);
}

TEST_F(Avatar, ASinkingMakesVisibleEyesReactAndHiddenOnesStayStill) {
  AvatarHandler* a = Make(true);
  // The checks below go through the skeleton's state, so a skeleton that did not load ends the
  // test here.
  ASSERT_TRUE(eyes->valid());
  std::string miss = characters.Characters[2].Eyes.States.AvatarMiss;
  hub.EnemyShipSinked(1, {1}, 1, 0, 1, 0);
  ASSERT_NE(eyes->state()->GetCurrent(0), nullptr);
  EXPECT_EQ(eyes->state()->GetCurrent(0)->animationName(), miss);
  // Replaces the first reaction on track 0. Otherwise its leftover would still be there at the
  // last check and look like an answer to the second sinking.
  a->PlayIdle();
  // Slightly above zero on purpose: eyes this faint already count as hidden.
  eyes->SetAlpha(0.05f);
  hub.PlayerShipSinked(1, {1}, 1, 0, 1, 0);
  EXPECT_NE(eyes->state()->GetCurrent(0)->animationName(), miss);
}

// A menu character with one spot to peek from, in a freshly loaded scene of that name.
AppearChar* MakeAppear(testing_support::TestWorld& w, const std::string& scene, SpineAnimationController*& character) {
  w.LoadScene(scene, [](engine::Runtime&, engine::Scene&) {});
  engine::GameObject* spot = w.Create("Spot");
  spot->transform().SetPosition({4, 2, 0});
  character = w.CreateWith<SpineAnimationController>("Character");
  auto* appear = w.CreateWith<AppearChar>("Appear");
  appear->AnimatedObj = character;
  // With a single spot the target is fixed at y = 2, however a spot is chosen.
  appear->PositionsToGo = {&spot->transform()};
  return appear;
}

TEST(AppearCharTest, PeeksOutAndBackOnceAtATime) {
  testing_support::TestWorld w;
  SpineAnimationController* character = nullptr;
  AppearChar* appear = MakeAppear(w, "Start", character);
  appear->Appear();
  EXPECT_TRUE(appear->isAnimating());
  w.AdvanceSeconds(1.05);
  EXPECT_NEAR(character->transform().position().y, 2.f, 1e-3);
  appear->Appear();  // ignored while running
  // Makes 3.15 s since the first call, by which the trip out and back is over. The second call, at
  // 1.05 s, has not prolonged it.
  w.AdvanceSeconds(2.1);
  EXPECT_FALSE(appear->isAnimating());
  EXPECT_NEAR(character->transform().position().y, 0.f, 1e-3) << "back where it was";
}

TEST(AppearCharTest, DoesNothingInTheBattleScene) {
  testing_support::TestWorld w;
  SpineAnimationController* character = nullptr;
  AppearChar* appear = MakeAppear(w, "Game", character);
  appear->Appear();
  EXPECT_FALSE(appear->isAnimating());
}

}  // namespace
