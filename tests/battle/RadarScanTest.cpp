// The radar scan: arming and disarming the scout, the timeline of a scan from the shot (hover,
// reach, pulse, leave, over), the ship marks, the opponent's scan and the end of the battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/battle/WeaponRig.h"
#include "tests/support/InputScript.h"
#include "tests/support/UiTestKit.h"

namespace {

using weapons_test::WeaponRig;

// The camera sits at (0, 0) with a 12 × 21.33 view.
constexpr float kHalfWidth = 12.f * 1280 / 720 / 2;
// Two units beyond the left border of the view: 12 * 1280 / 720 / 2 is about 10.67, so x is about
// -12.67 and the scout starts out of sight.
const engine::Vec3 kLeftEdge{-kHalfWidth - 2, 0, 0};
// Where the armed scout waits for a shot; y works out to 12 / 2.5 - 3 = 1.8.
const engine::Vec3 kWaitingPlace{-5, 12 / 2.5f - 3, 0};

// Compares x and y and ignores z, so a wrong depth passes here; the depth of a mark has a check of
// its own.
void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class RadarScanTest : public ::testing::Test {
 protected:
  RadarScanTest() {
    rig.BothReady();
    rig.WaitForPanel();  // also past the radar's first second
  }
  // The assertion leaves just this helper when it fails, and the test body runs on. The 1.1 s
  // outlast the scout's flight in, so it stands at kWaitingPlace afterwards.
  void Arm() {
    testing_support::TapElement(rig.w, rig.Button(3).gameObject());
    ASSERT_TRUE(rig.radar->isRadarSelected());
    rig.w.AdvanceSeconds(1.1);
  }
  // A fleet record of the opponent, as its fleet message gives it.
  void EnemyShip(std::vector<std::pair<int, int>> cells, int variant) {
    // The first cell stands for the whole ship and its id is passed twice, so cells must not be
    // empty.
    std::vector<int> ids;
    for (auto [x, y] : cells) ids.push_back(WeaponRig::Id(x, y));
    rig.player.EnenyShowRemainShip(ids.front(), ids, static_cast<int>(ids.size()), variant, ids.front(), variant);
  }
  engine::Vec3 Scout() { return rig.scout->transform().position(); }
  // Collects in the order of Board(), so the expected lists must name their cells in that order
  // too.
  std::vector<CellKeeper*> Marked(BoardSystem& board) {
    std::vector<CellKeeper*> out;
    for (Cell* c : board.Board())
      if (c->cellKeeper->ShipHint) out.push_back(c->cellKeeper);
    return out;
  }
  // Needs a view that already has a mark, since ShipHint is dereferenced without a test.
  float MarkAlpha(CellKeeper* view) {
    return view->ShipHint->GetComponentInChildren<engine::SpriteRenderer>(true)->color.a;
  }

  WeaponRig rig;
};

TEST_F(RadarScanTest, ArmingBringsTheScoutToItsWaitingPlaceAndDisarmingSendsItOffTheTop) {
  testing_support::TapElement(rig.w, rig.Button(3).gameObject());
  EXPECT_TRUE(rig.scout->activeSelf());
  // The wide tolerance of 1 allows for the way flown in the frames of the tap itself.
  ExpectNear(Scout(), kLeftEdge, 1.f);  // a frame into its flight
  EXPECT_EQ(rig.SoundStarts("radar_surprised"), 1);
  EXPECT_TRUE(rig.heard().IsAudible("radar_wings"));
  rig.w.AdvanceSeconds(1.05);
  ExpectNear(Scout(), kWaitingPlace);
  EXPECT_FLOAT_EQ(rig.scout->transform().localScale().x, -0.5f);

  testing_support::TapElement(rig.w, rig.Button(3).gameObject());  // a second tap disarms
  EXPECT_TRUE(rig.radar->isRadarSelected()) << "the scout leaves a frame later";
  rig.w.Step();
  EXPECT_FALSE(rig.radar->isRadarSelected());
  EXPECT_EQ(rig.SoundStarts("radar_upset"), 1);
  rig.w.AdvanceSeconds(0.5);
  EXPECT_TRUE(rig.scout->activeSelf());
  rig.w.AdvanceSeconds(0.6);
  // Half the view height is 12 / 2 = 6, so y = 8 is two units above the top border. The scout is
  // still active 0.5 s after leaving and off at 1.1 s.
  ExpectNear(Scout(), {0, 6 + 2, 0});
  EXPECT_FALSE(rig.scout->activeSelf());
  EXPECT_FALSE(rig.heard().IsAudible("radar_wings"));
}

TEST_F(RadarScanTest, OtherWeaponNumbersNeitherShowNorHideTheScout) {
  for (int number : {0, 1, 2, 4, 5, 6}) rig.radar->ShowFlyAnim(number);
  EXPECT_FALSE(rig.scout->activeSelf());
  Arm();
  // The scout is armed by now, so a wrongly accepted number would send it off within the two
  // frames that follow.
  for (int number : {0, 1, 2, 4, 5, 6}) rig.radar->HideFlyAnim(number);
  rig.w.Step(2);
  EXPECT_TRUE(rig.radar->isRadarSelected());
  ExpectNear(Scout(), kWaitingPlace);
}

TEST_F(RadarScanTest, TheOwnScanHoversReachesPulsesMarksLeavesAndEnds) {
  EnemyShip({{4, 4}, {4, 5}}, 0);
  // This cell lies two columns and two rows from the shot at (5, 5) and still gets a mark.
  EnemyShip({{7, 7}}, 0);
  rig.EnemyCell(4, 5)->setState(CELL_STATE::HIT);  // already shot: not empty, no mark
  Arm();
  testing_support::TapScreen(rig.w, rig.EnemyScreen(5, 5));  // the radar fires at the release
  ASSERT_TRUE(rig.radar->isRadarInUse());
  EXPECT_EQ(rig.Stock(3), 3);
  const engine::Vec3 aimed = rig.EnemyView(5, 5)->transform().position();

  // The times in the comments below count from the shot and add up: 2.4 + 1.2 = 3.6, + 0.5 = 4.1,
  // and so on. Changing one advance moves every later check.
  rig.w.AdvanceSeconds(2.4);
  ExpectNear(Scout(), kWaitingPlace);  // it hovers
  EXPECT_EQ(rig.SoundStarts("radar_upset"), 0) << "the deselection in the shot's frame did not send it away";
  rig.w.AdvanceSeconds(1.2);  // 3.6 s
  ExpectNear(Scout(), aimed);
  // Half the size it had at the waiting place, where the scale was -0.5.
  EXPECT_FLOAT_EQ(rig.scout->transform().localScale().x, -0.25f);
  EXPECT_EQ(rig.SoundStarts("radar_spread"), 0);
  EXPECT_TRUE(Marked(rig.enemyBoard).empty());

  rig.w.AdvanceSeconds(0.5);  // 4.1 s: the pulse
  EXPECT_EQ(rig.SoundStarts("radar_spread"), 1);
  EXPECT_TRUE(rig.squarePulse->activeSelf());
  EXPECT_TRUE(rig.squarePulse->GetComponent<engine::ParticleEffect>()->isPlaying());
  ExpectNear(rig.squarePulse->transform().position(), aimed);
  const engine::Vec3 area = rig.squarePulse->GetComponent<engine::ParticleEffect>()->emissionShapeScale;
  EXPECT_FLOAT_EQ(area.x, 5 * 0.95f);
  EXPECT_FLOAT_EQ(area.y, 5 * 0.95f);
  EXPECT_EQ(rig.squarePulse->transform().parent(), rig.EnemyView(5, 5)->transform().parent());
  EXPECT_TRUE(rig.roundPulse->activeSelf());
  // The cell (4, 5) belongs to the first ship but is missing here, because it was set to HIT
  // before the shot.
  EXPECT_EQ(Marked(rig.enemyBoard), (std::vector<CellKeeper*>{rig.EnemyView(4, 4), rig.EnemyView(7, 7)}));
  CellKeeper* mark = rig.EnemyView(4, 4);
  // ExpectNear would not notice this offset of 10, as it leaves z out.
  EXPECT_FLOAT_EQ(mark->ShipHint->transform().position().z, mark->transform().position().z - 10);
  EXPECT_TRUE(mark->ShipHintBlink);
  EXPECT_LT(MarkAlpha(mark), 0.05f) << "fades in from 0.5 s after the pulse";
  rig.w.AdvanceSeconds(1.6);  // 5.7 s
  EXPECT_FLOAT_EQ(MarkAlpha(mark), 1.f);

  rig.w.AdvanceSeconds(0.7);  // 6.4 s
  ExpectNear(Scout(), aimed);
  rig.w.AdvanceSeconds(0.3);  // 6.7 s: on its way past the right edge
  EXPECT_GT(Scout().x, aimed.x + 0.05f);
  rig.w.AdvanceSeconds(1.7);  // 8.4 s
  EXPECT_TRUE(rig.radar->isRadarInUse());
  rig.w.AdvanceSeconds(0.2);  // 8.6 s: over
  EXPECT_FALSE(rig.radar->isRadarInUse());
  EXPECT_FALSE(rig.radar->isRadarSelected());
  EXPECT_FALSE(rig.scout->activeSelf());
  // The mirror image of kLeftEdge, about 12.67 to the right.
  ExpectNear(Scout(), {kHalfWidth + 2, 0, 0});
  EXPECT_FALSE(rig.heard().IsAudible("radar_wings"));
}

TEST_F(RadarScanTest, TheOpponentsScanFliesOverThePlayersBoardWithoutMarks) {
  rig.PassTurnToEnemy();
  // The opponent's scan arrives as number 4, while the player's button and the fly animations use
  // 3.
  rig.enemy.PlayerShoot(WeaponRig::Id(2, 2), 4);
  ASSERT_TRUE(rig.radar->isRadarInUse());
  EXPECT_EQ(rig.radar->shootCell(), rig.PlayerCell(2, 2)->cellKeeper);
  EXPECT_TRUE(rig.scout->activeSelf());
  // No frame is stepped after the shot, so the scout must be on the edge itself. It skips the
  // waiting place that the player's arming brings it to.
  ExpectNear(Scout(), kLeftEdge);
  EXPECT_TRUE(rig.heard().IsAudible("radar_wings"));
  rig.w.AdvanceSeconds(3.6);
  ExpectNear(Scout(), rig.PlayerCell(2, 2)->cellKeeper->transform().position());
  rig.w.AdvanceSeconds(0.5);
  EXPECT_EQ(rig.SoundStarts("radar_spread"), 1);
  EXPECT_TRUE(rig.squarePulse->activeSelf());
  EXPECT_TRUE(Marked(rig.playerBoard).empty());
  // 3.6 + 0.5 + 4.5 = 8.6 s, the moment at which the player's own scan is over as well.
  rig.w.AdvanceSeconds(4.5);
  EXPECT_FALSE(rig.radar->isRadarInUse());
  EXPECT_FALSE(rig.scout->activeSelf());
}

TEST_F(RadarScanTest, ArmingAndDisarmingDoNothingWhileAScanRuns) {
  rig.radar->ShowEnemyRadar(rig.PlayerCell(1, 1)->cellKeeper);
  // At 3.6 s the scout stands still over its target, so a flight started by the calls below would
  // show as a change of place.
  rig.w.AdvanceSeconds(3.6);
  const engine::Vec3 there = Scout();
  rig.radar->ShowFlyAnim(3);
  EXPECT_FALSE(rig.radar->isRadarSelected());
  rig.radar->HideFlyAnim(3);
  rig.w.Step(2);
  ExpectNear(Scout(), there);
  EXPECT_EQ(rig.SoundStarts("radar_upset"), 0);
}

TEST_F(RadarScanTest, EachCellGetsOneMarkAtMostAndWaterOnlyPulses) {
  rig.radar->ShowRadar(rig.EnemyView(1, 2), {rig.EnemyView(1, 1), rig.EnemyView(1, 2)});
  // Nine seconds outlast a scan of 8.6 s, so the next one starts with the radar free.
  rig.w.AdvanceSeconds(9);
  engine::GameObject* first = rig.EnemyView(1, 2)->ShipHint.get();
  rig.radar->ShowRadar(rig.EnemyView(1, 3), {rig.EnemyView(1, 2), rig.EnemyView(1, 3)});
  rig.w.AdvanceSeconds(9);
  EXPECT_EQ(Marked(rig.enemyBoard),
            (std::vector<CellKeeper*>{rig.EnemyView(1, 1), rig.EnemyView(1, 2), rig.EnemyView(1, 3)}));
  EXPECT_EQ(rig.EnemyView(1, 2)->ShipHint.get(), first) << "the earlier mark stays, no second one";
  // The list is kept from scan to scan and holds a cell once: 2 cells, then 2 more of which (1, 2)
  // is known, makes 3.
  EXPECT_EQ(rig.radar->cellsWithShips.size(), 3u);

  rig.radar->ShowRadar(rig.EnemyView(8, 8), {});
  rig.w.AdvanceSeconds(4.1);
  EXPECT_EQ(rig.SoundStarts("radar_spread"), 3);
  EXPECT_EQ(rig.radar->cellsWithShips.size(), 3u);
}

TEST_F(RadarScanTest, TheMarksFadeOutWhenTheBattleEndsAndTheScoutFinishesItsFlight) {
  rig.radar->ShowRadar(rig.EnemyView(3, 3), {rig.EnemyView(3, 3), rig.EnemyView(2, 3)});
  rig.w.AdvanceSeconds(5.7);
  ASSERT_FLOAT_EQ(MarkAlpha(rig.EnemyView(3, 3)), 1.f);
  rig.player.PlayerWin();
  // About 6.45 s into the scan: the marks are gone, but the flight ends near 8.6 s, so the radar
  // is still in use.
  rig.w.AdvanceSeconds(0.75);
  EXPECT_FLOAT_EQ(MarkAlpha(rig.EnemyView(3, 3)), 0.f);
  EXPECT_FLOAT_EQ(MarkAlpha(rig.EnemyView(2, 3)), 0.f);
  EXPECT_TRUE(rig.radar->isRadarInUse());
  rig.w.AdvanceSeconds(3);
  EXPECT_FALSE(rig.radar->isRadarInUse());
}

TEST_F(RadarScanTest, AScanWithoutACellOnTheBoardShowsNothing) {
  rig.radar->ShowEnemyRadar(nullptr);
  // The ship cell in the list does not help: without an aimed cell no scan starts, and the log
  // gets a second entry.
  rig.radar->ShowRadar(nullptr, {rig.EnemyView(1, 1)});
  EXPECT_FALSE(rig.radar->isRadarInUse());
  EXPECT_FALSE(rig.scout->activeSelf());
  EXPECT_EQ(rig.w.log().Count("without an aimed cell"), 2);
}

TEST(RadarPath, FifteenPointsOfTheCurveEndingAtTheTarget) {
  WeaponRig rig;
  const engine::Vec3 a{0, 0, 0}, m{5, 10, 0}, b{10, 0, 0};
  const std::vector<engine::Vec3> path = rig.radar->CreatePathQuadratic(a, m, b);
  ASSERT_EQ(path.size(), 15u);
  // The points stand at t = 1/15, 2/15 up to 1, so the start is left out. At t = 1/15 the middle
  // point gives y = 2 * 14/15 * 1/15 * 10, about 1.24.
  ExpectNear(path.front(), {10.f / 15, 2 * (14.f / 15) * (1.f / 15) * 10, 0}, 1e-4f);
  ExpectNear(path[6], RadarController::CalculateQuadraticPoints(7.f / 15, a, m, b), 1e-5f);
  EXPECT_EQ(path.back(), b);
}

}  // namespace
