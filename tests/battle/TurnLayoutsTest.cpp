// The turn-switch board layouts: where the boards end, how large, which one is dimmed and where
// the characters play, for each layout and turn; and what does not move them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/turns/BoardAnimationSimple.h"
#include "battle/turns/BoardAnimationVersion2.h"
#include "battle/turns/BoardAnimationVersion3.h"
#include "battle/turns/BoardAnimationVersionV1.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Animations::BoardAnimation;
using engine::Vec3;

// The two aside spots mirror each other in x (-5 and 5) and lie 3 units below the active spot, so
// a board that ends in the wrong one fails on x alone.
constexpr Vec3 kActive{0, 1, 0};
constexpr Vec3 kPlayerAside{-5, -2, 0};
constexpr Vec3 kEnemyAside{5, -2, 0};

// These names do not follow the class names. Make maps Slide to BoardAnimationSimple, Carousel to
// BoardAnimationVersionV1, Twin to BoardAnimationVersion2 and Classic to BoardAnimationVersion3.
enum class Kind { Slide, Carousel, Twin, Classic };

// Two boards with a character each, three spots, shadows and dimming sprites; the player's board
// starts in the active spot and the enemy's at its inactive spot, both at full size.
class BoardScene {
 public:
  // The constructor builds the objects but no layout. Make is a separate step so that a test can
  // rearrange the boards first, as the Carousel tests do, and the layout then meets the boards
  // where the test put them.
  BoardScene() {
    playerBoard = Board("player board", kActive);
    enemyBoard = Board("enemy board", kEnemyAside);
    playerCharacter =
        w.Create("player character", &playerBoard->gameObject())->AddComponent<engine::SkeletonAnimation>();
    enemyCharacter = w.Create("enemy character", &enemyBoard->gameObject())->AddComponent<engine::SkeletonAnimation>();
    active = Board("active", kActive);
    playerAside = Board("player aside", kPlayerAside);
    enemyAside = Board("enemy aside", kEnemyAside);
    // Shadows start fully opaque and blackers fully transparent. An alpha still at exactly 1 or 0
    // therefore shows that no fade has touched the sprite, which several tests rely on.
    playerShadow = Sprite("player shadow", 1);
    enemyShadow = Sprite("enemy shadow", 1);
    playerBlacker = Sprite("player blacker", 0);
    enemyBlacker = Sprite("enemy blacker", 0);
  }

  // The caller owns the returned layout, which has been handed raw pointers into this scene.
  // Declare the BoardScene before the layout, as the tests do, so that the layout is destroyed
  // first.
  std::unique_ptr<IBoardAnimationVersion> Make(Kind kind) {
    std::unique_ptr<IBoardAnimationVersion> layout;
    // A new Kind needs its own case here. The pointer starts null and is dereferenced right after
    // the switch, so a missing case would crash the test instead of failing it.
    switch (kind) {
      case Kind::Slide:
        layout = std::make_unique<BoardAnimationSimple>();
        break;
      case Kind::Carousel:
        layout = std::make_unique<BoardAnimationVersionV1>(w.runtime());
        break;
      case Kind::Twin:
        layout = std::make_unique<BoardAnimationVersion2>(w.runtime());
        break;
      case Kind::Classic:
        layout = std::make_unique<BoardAnimationVersion3>(w.runtime());
        break;
    }
    layout->Contructor(playerBoard, enemyBoard, active, playerAside, enemyAside, playerShadow, enemyShadow,
                       playerBlacker, enemyBlacker, true);
    return layout;
  }
  // This asks about the two board transforms and not about the sprites. LayoutEnd therefore also
  // compares the blackers' alpha to notice a dimming that still runs after the boards have
  // stopped.
  bool Moving() {
    auto& tweens = w.runtime().Module<engine::TweenManager>();
    return tweens.IsTweening(engine::TweenTarget(playerBoard)) || tweens.IsTweening(engine::TweenTarget(enemyBoard));
  }

  // The pointers below refer to objects created in this world, so none of them may be used once
  // the scene is gone.
  testing_support::TestWorld w;
  engine::Transform* playerBoard = nullptr;
  engine::Transform* enemyBoard = nullptr;
  engine::Transform* active = nullptr;
  engine::Transform* playerAside = nullptr;
  engine::Transform* enemyAside = nullptr;
  engine::SkeletonAnimation* playerCharacter = nullptr;
  engine::SkeletonAnimation* enemyCharacter = nullptr;
  engine::SpriteRenderer* playerShadow = nullptr;
  engine::SpriteRenderer* enemyShadow = nullptr;
  engine::SpriteRenderer* playerBlacker = nullptr;
  engine::SpriteRenderer* enemyBlacker = nullptr;

 private:
  // Boards and marks are built alike, as an object with just a position. A mark is therefore a
  // plain transform whose place the layout can read as a target.
  engine::Transform* Board(const std::string& name, Vec3 at) {
    auto* o = w.Create(name);
    o->transform().SetPosition(at);
    return &o->transform();
  }
  engine::SpriteRenderer* Sprite(const std::string& name, float alpha) {
    auto* s = w.Create(name)->AddComponent<engine::SpriteRenderer>();
    s->color.a = alpha;
    return s;
  }
};

// All three axes are compared, z included, because the Carousel's opening parks a board behind the
// active spot and a leftover depth must not pass as a settled position. The same check serves the
// tilt angles, where the tolerance of 0.001 is in the angles' own unit.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

// One row describes the scene after a single turn call has run its course. Scales are uniform, and
// a dim value is the alpha expected of that board's blacker: 0 for a clear board, 0.5 or 0.7 for a
// dimmed one, depending on the layout.
struct EndCase {
  const char* name;
  Kind kind;
  BattleStates state;
  // The value must be right to within 0.1 s, because the test looks once 0.1 s before it and once
  // 0.1 s after it. With 0.8 the two looks come at 0.7 s and 0.9 s.
  double settledAfter;  // the motion's length and its last fade
  Vec3 playerAt;
  float playerScale;
  Vec3 enemyAt;
  float enemyScale;
  float playerDim;
  float enemyDim;
  // Exactly one character stays enabled after a turn call. True means the player's character is on
  // and the enemy's is off; false means the reverse.
  bool charactersOnPlayerBoard;
};

class LayoutEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(LayoutEnd, BoardsSettleWhereTheTurnPutsThem) {
  const EndCase& c = GetParam();
  BoardScene s;
  auto layout = s.Make(c.kind);
  // The sequence's first call comes during placement; a Carousel spends its opening there.
  layout->OnPlayerStateChange(BattleStates::PlacingShips);
  s.w.Step();
  layout->OnPlayerStateChange(c.state);
  // Just before the stated end something must still be unfinished, or the row's time is too long.
  // For CarouselPlayerTurn the look comes at 0.975 s, when the 0.875 s trade is over, so a
  // blacker's unfinished alpha has to show it. The exact comparison counts even the last small
  // step of a fade.
  s.w.AdvanceSeconds(c.settledAfter - 0.1);
  EXPECT_TRUE(s.Moving() || s.playerBlacker->color.a != c.playerDim || s.enemyBlacker->color.a != c.enemyDim);
  s.w.AdvanceSeconds(0.2);
  EXPECT_FALSE(s.Moving());
  ExpectNear(s.playerBoard->position(), c.playerAt, "player board");
  ExpectNear(s.enemyBoard->position(), c.enemyAt, "enemy board");
  EXPECT_NEAR(s.playerBoard->localScale().x, c.playerScale, 1e-3);
  EXPECT_NEAR(s.playerBoard->localScale().y, c.playerScale, 1e-3);
  EXPECT_NEAR(s.enemyBoard->localScale().x, c.enemyScale, 1e-3);
  EXPECT_NEAR(s.playerBlacker->color.a, c.playerDim, 1e-3);
  EXPECT_NEAR(s.enemyBlacker->color.a, c.enemyDim, 1e-3);
  EXPECT_EQ(s.playerCharacter->enabled(), c.charactersOnPlayerBoard);
  EXPECT_EQ(s.enemyCharacter->enabled(), !c.charactersOnPlayerBoard);
  // Tilts come back; shadows are shown again.
  ExpectNear(s.playerBoard->eulerAngles(), {}, "player tilt");
  ExpectNear(s.enemyBoard->eulerAngles(), {}, "enemy tilt");
  EXPECT_NEAR(s.playerShadow->color.a, 1, 1e-3);
  EXPECT_NEAR(s.enemyShadow->color.a, 1, 1e-3);
}

// The Carousel rows start from the scene's arrangement above: its incoming board is away from
// the active spot, so the trade runs (0.875 s, then 0.2 s of fades).
INSTANTIATE_TEST_SUITE_P(TurnLayouts, LayoutEnd,
                         ::testing::Values(EndCase{"TwinPlayerTurn", Kind::Twin, BattleStates::PlayerTurn, 0.8,
                                                   kPlayerAside, 0.58f, kActive, 1, 0.7f, 0, false},
                                           EndCase{"TwinEnemyTurn",
                                                   Kind::Twin,
                                                   BattleStates::EnemyTurn,
                                                   0.8,
                                                   {-5 + 1.55f, 1, 0},
                                                   0.75f,
                                                   {3.78f, 1, 0},
                                                   0.75f,
                                                   0,
                                                   0.7f,
                                                   true},
                                           EndCase{"ClassicPlayerTurn", Kind::Classic, BattleStates::PlayerTurn, 1.0,
                                                   kPlayerAside, 0.58f, kActive, 1, 0.7f, 0, false},
                                           EndCase{"ClassicEnemyTurn", Kind::Classic, BattleStates::EnemyTurn, 1.0,
                                                   kPlayerAside, 0.58f, kActive, 1, 0, 0.7f, true},
                                           EndCase{"CarouselPlayerTurn", Kind::Carousel, BattleStates::PlayerTurn,
                                                   0.875 + 0.2, kPlayerAside, 0.58f, kActive, 1, 0.5f, 0, false}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// This case cannot be a LayoutEnd row. In the scene's default arrangement the player's board
// already holds the active spot, and an enemy turn would then start no trade at all.
TEST(TurnLayouts, CarouselEnemyTurnTradesTheSpotBack) {
  BoardScene s;
  s.enemyBoard->SetPosition(kActive);  // the player's turn arrangement
  s.playerBoard->SetPosition(kPlayerAside);
  // 0.58 is the size of a board that has been set aside. The player's board has to grow from it to
  // 1 while the enemy's shrinks from 1 to 0.58, so both directions of the scaling are checked.
  s.playerBoard->SetLocalScale(Vec3::One() * 0.58f);
  auto layout = s.Make(Kind::Carousel);
  // This call uses up the opening. Without it the enemy turn would be the layout's first call and
  // would run the longer opening motion instead of the trade.
  layout->OnPlayerStateChange(BattleStates::PlacingShips);
  layout->OnPlayerStateChange(BattleStates::EnemyTurn);
  // The trade takes 0.875 s and its fades 0.2 s. Two more frames at 30 per second bring the wait
  // to about 1.14 s, so the checks do not fall on the very last frame of a fade.
  s.w.AdvanceSeconds(0.875 + 0.2 + 2.0 / 30);
  ExpectNear(s.playerBoard->position(), kActive, "player board");
  ExpectNear(s.enemyBoard->position(), kEnemyAside, "enemy board");
  EXPECT_NEAR(s.playerBoard->localScale().x, 1, 1e-3);
  EXPECT_NEAR(s.enemyBoard->localScale().x, 0.58, 1e-3);
  EXPECT_NEAR(s.enemyBlacker->color.a, 0.5, 1e-3);
  EXPECT_NEAR(s.playerBlacker->color.a, 0, 1e-3);
  EXPECT_TRUE(s.playerCharacter->enabled());
  EXPECT_FALSE(s.enemyCharacter->enabled());
}

TEST(TurnLayouts, CarouselDoesNothingWhenTheIncomingBoardAlreadyHoldsTheSpot) {
  BoardScene s;
  auto layout = s.Make(Kind::Carousel);
  layout->OnPlayerStateChange(BattleStates::PlacingShips);
  layout->OnPlayerStateChange(BattleStates::EnemyTurn);  // the player's board is in the spot already
  s.w.Step();
  EXPECT_FALSE(s.Moving());
  // One frame of a fade would already have moved the alpha off 1, so the exact comparison after a
  // single step is enough to rule a fade out.
  EXPECT_EQ(s.playerShadow->color.a, 1);  // not even the shadows fade
  layout->OnPlayerStateChange(BattleStates::PlayerTurn);
  // 1.2 s outlasts the trade and its fades, 1.075 s together. With a shorter wait Moving could
  // still report the first trade and the repeated call would prove nothing.
  s.w.AdvanceSeconds(1.2);
  layout->OnPlayerStateChange(BattleStates::PlayerTurn);  // the same turn again, after the trade
  s.w.Step();
  EXPECT_FALSE(s.Moving());
}

// The outgoing board belongs to the side whose turn it is: in the player's turn the player's board
// leaves and the enemy's board comes into the active spot.
struct OpeningCase {
  const char* name;
  BattleStates state;
  bool playerOutgoing;
  bool dimmedAtOnce;  // the outgoing board's dimming takes 0.2 s, else 2 s
};

class CarouselOpening : public ::testing::TestWithParam<OpeningCase> {};

// The opening is followed by three looks. At 1.7 s the outgoing board waits behind the spot, at
// 2.3 s both boards are in place, and at 4.3 s even the slow dimming has ended.
TEST_P(CarouselOpening, FirstCallBringsTheBoardsInAndDimsTheOutgoingOne) {
  const OpeningCase& c = GetParam();
  BoardScene s;
  // Neither starting place is one of the three spots, so a board found at a spot later was brought
  // there by the opening.
  s.playerBoard->SetPosition({0, 6, 0});  // wherever the scene put them
  s.enemyBoard->SetPosition({0, -6, 0});
  auto layout = s.Make(Kind::Carousel);
  layout->OnPlayerStateChange(c.state);
  // The flag is already set when the call returns, long before the motion ends. The cast to a
  // reference throws if Make ever returns another class for Carousel.
  EXPECT_TRUE(dynamic_cast<BoardAnimationVersionV1&>(*layout).firstMoveDone());
  engine::Transform* outgoing = c.playerOutgoing ? s.playerBoard : s.enemyBoard;
  engine::Transform* incoming = c.playerOutgoing ? s.enemyBoard : s.playerBoard;
  engine::SpriteRenderer* blacker = c.playerOutgoing ? s.playerBlacker : s.enemyBlacker;
  // The expected place is (0, 1, 2): the active spot moved 2 units in z. The blacker is compared
  // with exactly 0 because the dimming must not have begun yet.
  s.w.AdvanceSeconds(1.7);
  ExpectNear(outgoing->position(), kActive + Vec3{0, 0, 2}, "outgoing, behind the spot");
  EXPECT_EQ(blacker->color.a, 0);
  s.w.AdvanceSeconds(0.6);  // 2.3 s after the call: the trade and the outgoing board's move are over
  ExpectNear(incoming->position(), kActive, "incoming");
  ExpectNear(outgoing->position(), c.playerOutgoing ? kPlayerAside : kEnemyAside, "outgoing, aside");
  EXPECT_NEAR(incoming->localScale().x, 1, 1e-3);
  EXPECT_NEAR(outgoing->localScale().x, 0.58, 1e-3);
  if (c.dimmedAtOnce) {
    EXPECT_NEAR(blacker->color.a, 0.5, 1e-3);
  } else {
    // A dimming of 2 s is caught partway here, while one of 0.2 s would already read 0.5. The wide
    // bounds, 0.05 to 0.45, leave the exact course of the fade open.
    EXPECT_GT(blacker->color.a, 0.05);
    EXPECT_LT(blacker->color.a, 0.45);
  }
  EXPECT_EQ(s.playerShadow->color.a, 1);  // the opening leaves the shadows alone
  // This brings the time to 4.3 s. A 2 s dimming that began by the 2.3 s look is over by now, so
  // both rows must end at the same 0.5.
  s.w.AdvanceSeconds(2.0);
  EXPECT_NEAR(blacker->color.a, 0.5, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    TurnLayouts, CarouselOpening,
    ::testing::Values(OpeningCase{"PlayerTurnDimsOverTwoSeconds", BattleStates::PlayerTurn, true, false},
                      OpeningCase{"EnemyTurnDimsAtOnce", BattleStates::EnemyTurn, false, true}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

struct StillCase {
  const char* name;
  Kind kind;
};

class NonTurnStates : public ::testing::TestWithParam<StillCase> {};

// The states are sent back to back before any turn has been played. For the Carousel this also
// shows that an opening spent on PlacingShips leaves the boards where they were.
TEST_P(NonTurnStates, MoveNothing) {
  BoardScene s;
  auto layout = s.Make(GetParam().kind);
  for (BattleStates state : {BattleStates::PlacingShips, BattleStates::PlayerReadyToPlay,
                             BattleStates::EnemyReadyToPlay, BattleStates::PlayerWin, BattleStates::EnemyWin})
    layout->OnPlayerStateChange(state);
  // The longest turn motion in the rows above takes 1.075 s, so 2 s gives a wrongly started motion
  // time to carry the boards away from their places.
  s.w.AdvanceSeconds(2);
  ExpectNear(s.playerBoard->position(), kActive, "player board");
  ExpectNear(s.enemyBoard->position(), kEnemyAside, "enemy board");
  EXPECT_EQ(s.playerBlacker->color.a, 0);
  EXPECT_EQ(s.enemyBlacker->color.a, 0);
  // Both characters must still be enabled, since it is a turn that switches one of them off. A
  // single disabled character would mean that one of these states was taken for a turn.
  EXPECT_TRUE(s.playerCharacter->enabled());
  EXPECT_TRUE(s.enemyCharacter->enabled());
}

INSTANTIATE_TEST_SUITE_P(TurnLayouts, NonTurnStates,
                         ::testing::Values(StillCase{"Slide", Kind::Slide}, StillCase{"Carousel", Kind::Carousel},
                                           StillCase{"Twin", Kind::Twin}, StillCase{"Classic", Kind::Classic}),
                         [](const ::testing::TestParamInfo<StillCase>& info) { return std::string(info.param.name); });

// Slide has no rows in LayoutEnd because there is no settled position to wait for. Both turns are
// sent here, and just the board positions are checked, not the dimming or the characters.
TEST(TurnLayouts, SlideNeverMovesTheBoards) {
  BoardScene s;
  auto layout = s.Make(Kind::Slide);
  layout->OnPlayerStateChange(BattleStates::EnemyTurn);
  layout->OnPlayerStateChange(BattleStates::PlayerTurn);
  s.w.AdvanceSeconds(2);
  ExpectNear(s.playerBoard->position(), kActive, "player board");
  ExpectNear(s.enemyBoard->position(), kEnemyAside, "enemy board");
}

}  // namespace
