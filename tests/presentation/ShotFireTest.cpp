// The launcher: one projectile per cell per battle, its flight, and how it lands.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/board/CellKeeper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataTables.h"
#include "presentation/effects/EffectPrefabs.h"
#include "presentation/effects/HitEffectConfig.h"
#include "presentation/effects/MeshAnimation.h"
#include "presentation/effects/ShotFire.h"
#include "tests/support/TestWorld.h"

namespace {

using com::Graphics::Animations::ShotFire;

// Fixture with the shipped effect table, a launcher and a single cell at (3, 2, 0). Tests fire
// through Shoot, then let simulated time pass. The landing callback fills landed and landedAt, so
// timings are measured only after landed stops being null.
class ShotFireTest : public ::testing::Test {
 protected:
  ShotFireTest() {
    engine::DataTables tables(engine::DataTables::ShippedAssetDir(), w.runtime().log());
    effects = *HitEffectConfig::Load(tables, "effects/hit_effects", w.runtime().log());
    EffectPrefabs::Register(w.runtime(), effects);
    fire = w.CreateWith<ShotFire>("ShotFire");
    fire->_hitEffectConfig = &effects;
    engine::GameObject* go = w.Create("Cell");
    go->transform().SetPosition({3, 2, 0});
    cell = go->AddComponent<CellKeeper>();
    // One frame runs before a test fires, so the launcher and the cell do not start in the frame
    // of the shot.
    w.Step();
  }

  // Fires at the cell and returns the projectile found beneath it. The search includes inactive
  // objects. The returned pointer is available during flight, while landed stays null until the
  // callback runs.
  MeshAnimation* Shoot(bool isHit, bool isFromRight, bool isOnEnemyBoard, bool isBomb = false, bool hide = false,
                       bool pow = false) {
    fire->Fire(cell, isHit, isFromRight, isOnEnemyBoard, &cell->transform(), isBomb, hide, !hide, pow,
               [this](MeshAnimation* p) {
                 landed = p;
                 landedAt = w.now();
               });
    return cell->gameObject().GetComponentInChildren<MeshAnimation>(true);
  }

  testing_support::TestWorld w;
  HitEffectConfig effects;
  ShotFire* fire = nullptr;
  CellKeeper* cell = nullptr;
  MeshAnimation* landed = nullptr;
  double landedAt = -1;
};

// The second shot asks for a hit while the first is still flying. One projectile under the cell
// and a zero count show that it neither replaces the first nor queues behind it.
TEST_F(ShotFireTest, ACellIsFiredAtOnceAndASecondFireNeverCallsBack) {
  double start = w.now();
  MeshAnimation* p = Shoot(false, false, false);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->gameObject().CompareTag(CellKeeper::kProjectileTag));
  int calls = 0;
  fire->Fire(cell, true, false, false, &cell->transform(), false, false, true, false,
             [&calls](MeshAnimation*) { ++calls; });
  w.AdvanceSeconds(1);
  EXPECT_EQ(cell->gameObject().GetComponentsInChildren<MeshAnimation>(true).size(), 1u);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(landed, p);
  // Landing is noticed on a frame step, so the check allows 0.05 s either way.
  EXPECT_NEAR(landedAt - start, ShotFire::kFlightTime, 1.5 / 30);
  EXPECT_NEAR(p->transform().position().z, -2.f, 1e-4) << "lands 2 units in front of the cell";
}

TEST_F(ShotFireTest, TheLaunchPointIsTenUnitsAwayOnTheSideItComesFrom) {
  // The launch point is random, so fifty draws are checked for each side. Only the sign of x and
  // the distance are fixed; x = 0 is accepted from both sides.
  for (int i = 0; i < 50; ++i) {
    engine::Vec2 right = fire->GetRandom(true);
    engine::Vec2 left = fire->GetRandom(false);
    EXPECT_GE(right.x, 0.f);
    EXPECT_LE(left.x, 0.f);
    EXPECT_NEAR(right.Length(), 10.f, 1e-3);
    EXPECT_NEAR(left.Length(), 10.f, 1e-3);
  }
}

// How a hit settles by board and side: which sprite shows when, and when the pulse starts.
struct LandingCase {
  const char* name;
  bool isFromRight, isOnEnemyBoard;
  double spriteAfter;  // seconds after landing the landed sprite shows
  bool creme;
  // Counted from landing, not from the moment the sprite appears. In own_board_from_left it is 1.0
  // while the sprite only shows at 1.4, so the sprite is already due to shrink when it appears.
  double pulseAfter;  // seconds after landing the sprite starts shrinking
};

class HitLanding : public ShotFireTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(HitLanding, TheLandedSpriteAndPulseFollowTheTable) {
  const LandingCase& c = GetParam();
  MeshAnimation* p = Shoot(true, c.isFromRight, c.isOnEnemyBoard);
  ASSERT_TRUE(w.RunUntil([&] { return landed != nullptr; }, 1));
  const double t0 = landedAt;
  // The current sprite is looked up again on each check instead of being kept from before the
  // landing.
  ASSERT_TRUE(w.RunUntil([&] { return p->currentSprite()->enabled(); }, 3)) << c.name;
  EXPECT_NEAR(w.now() - t0, c.spriteAfter, 1.5 / 30) << c.name;
  EXPECT_EQ(p->currentSprite()->sortingOrder, c.creme ? MeshAnimation::kCremeOrder : MeshAnimation::kPlainOrder);
  EXPECT_EQ(p->MeshRenderer.get(), nullptr) << "the mesh goes once the sprite shows";
  // The pulse shrinks the sprite towards 0.5 from its delay on.
  auto& sprite = p->currentSprite()->transform();
  // Only own_board_from_right enters this loop, holding full size until about 0.35 s. For
  // enemy_board the limit is -0.05, and for own_board_from_left the 1.4 s wait has already passed
  // the 0.95 limit.
  while (w.now() - t0 < c.pulseAfter - 0.05) {
    EXPECT_FLOAT_EQ(sprite.localScale().x, 1.f) << c.name << " at " << w.now() - t0;
    w.Step();
  }
  // Covers the 0.05 s margin left by the loop plus about 0.1 s of shrinking, enough to fall below
  // 0.95.
  w.AdvanceSeconds(0.15);
  EXPECT_LT(sprite.localScale().x, 0.95f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, HitLanding,
                         ::testing::Values(LandingCase{"enemy_board", false, true, 0, false, 0},
                                           LandingCase{"own_board_from_right", true, false, 0, true, 0.4},
                                           LandingCase{"own_board_from_left", false, false, 1.4, true, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShotFireTest, OwnBoardFromTheRightTakesItsLandedScaleAThirdOfASecondAfterLanding) {
  MeshAnimation* p = Shoot(true, true, false);
  ASSERT_TRUE(w.RunUntil([&] { return landed != nullptr; }, 1));
  // Resetting the scale after landing gives a known start, so the later 0.8 must come from a
  // delayed step. The checks at 0.30 and 0.37 s bracket that step.
  p->Parent->SetLocalScale(engine::Vec3::One());
  w.AdvanceSeconds(0.3);
  EXPECT_FLOAT_EQ(p->Parent->localScale().x, 1.f);
  w.AdvanceSeconds(0.07);
  EXPECT_FLOAT_EQ(p->Parent->localScale().x, 0.8f);
}

// A miss hides the projectile behind a splash; weapons add the explosion, with its caption only
// on the centre cell, 1 s after landing.
struct MissCase {
  const char* name;
  bool isBomb, hide, pow;
  bool explosion, caption;
};

class MissLanding : public ShotFireTest, public ::testing::WithParamInterface<MissCase> {};

// Each row sends its weapon flags through Shoot as a miss, then checks flight, landing and
// clean-up in that order.
TEST_P(MissLanding, SplashAndExplosionFollowTheWeaponCell) {
  const MissCase& c = GetParam();
  MeshAnimation* p = Shoot(false, false, false, c.isBomb, c.hide, c.pow);
  if (c.hide) {
    EXPECT_FALSE(p->ChildMesh->gameObject().activeSelf()) << "side cells fly invisible";
  }
  ASSERT_TRUE(w.RunUntil([&] { return landed != nullptr; }, 1));
  ASSERT_NE(fire->lastSplash(), nullptr);
  EXPECT_FALSE(p->ChildMesh->gameObject().activeSelf());
  engine::GameObject* fx = p->CartoonExplosionFx;
  // A missing explosion object and an inactive one both count as no explosion.
  EXPECT_EQ(fx != nullptr && fx->activeSelf(), c.explosion) << c.name;
  w.Step();  // the destroy of an unused caption applies at the end of a frame
  engine::Transform* text = fx ? fx->transform().Find("Text") : nullptr;
  if (c.explosion) {
    // Stops the test on a mismatch, so the caption is not read through a null text below.
    ASSERT_EQ(text != nullptr, c.caption) << c.name;
  }
  if (c.caption) {
    auto* caption = text->gameObject().GetComponent<engine::SpriteRenderer>();
    // The two waits check at about 0.9 and 1.05 s, on either side of the caption's 1 s delay.
    w.AdvanceSeconds(0.9);
    EXPECT_FALSE(caption->enabled());
    w.AdvanceSeconds(0.15);
    EXPECT_TRUE(caption->enabled());
  }
  w.AdvanceSeconds(10);
  EXPECT_EQ(fire->lastSplash(), nullptr) << "splashes last 10 s";
}

INSTANTIATE_TEST_SUITE_P(Cases, MissLanding,
                         ::testing::Values(MissCase{"plain_shot", false, false, false, false, false},
                                           MissCase{"weapon_side_cell", true, true, false, true, false},
                                           MissCase{"weapon_centre", true, false, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShotFireTest, AProjectileWhoseCellWentAwayInFlightIsNotHandedOn) {
  Shoot(false, false, false);
  // The cell is destroyed before the projectile can arrive. The wait is longer than the flight, so
  // a null landed means the callback was withheld, not that it is still due.
  w.runtime().Destroy(&cell->gameObject());
  w.AdvanceSeconds(1);
  EXPECT_EQ(landed, nullptr);
}

}  // namespace
