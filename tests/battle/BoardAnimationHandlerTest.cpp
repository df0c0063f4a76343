// The board turn-switch sequence: how long the gate stays closed, when the boards move, what
// cancels a switch, the end of a battle and the set-up of each layout.
#include "battle/turns/BoardAnimationHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleCamera.h"
#include "battle/BattleConnector.h"
#include "battle/BoardAnimationEventHandler.h"
#include "battle/StateController.h"
#include "battle/board/CellKeeper.h"
#include "battle/turns/BoardAnimationSimple.h"
#include "battle/turns/BoardAnimationVersion2.h"
#include "battle/turns/BoardAnimationVersion3.h"
#include "battle/turns/BoardAnimationVersionV1.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Injector.h"
#include "engine/tween/TweenManager.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"
#include "shell/GameSettingsSystem.h"
#include "shell/SettingsSystem.h"
#include "tests/support/MemoryUserStatsData.h"
#include "tests/support/TestWorld.h"

namespace {

using Animations::BoardAnimation::BoardAnimationHandler;
// Length of one frame in seconds. ExpectAt uses it as the width of its window, so it has to agree
// with the step TestWorld makes.
constexpr double kFrame = 1.0 / 30;

// Runs a component's injection step with a given container, as a scene load does.
struct Injection : engine::Component {
  // The member pointer is named through this derived struct, which gives access to Inject even
  // where the base protects it. Its type is still that of the base's member, so it can be applied
  // to a component of another class, and a virtual Inject then runs that class's own override.
  static void Run(engine::Component& c, engine::Injector& services) { (c.*&Injection::Inject)(services); }
};

// One thing seen at a time since the action under test.
struct Mark {
  std::string what;
  double at;
};

// A whole player side over the real hubs, connector and turn machine (the host, so the battle
// opens on the player's turn), with the Twin layout unless a test picks another before the first
// frame. Marks record the gate's four events and every start of board motion.
class TurnSwitchTest : public ::testing::Test {
 protected:
  // The turn machine reads the same clock as the frames, w.now(), so a test moves both by stepping
  // the world. Note stamps events with the time since Begin, so an event raised directly inside a
  // test's call gets time 0 if Begin came just before.
  TurnSwitchTest() {
    machine = std::make_unique<StateSystem::StateController>(own, enemy, match, true, [this] { return w.now(); });
    gate = w.CreateWith<BoardAnimationEventHandler>("gate");
    auto* connector = w.CreateWith<BattleConnector>("connector");
    connector->player1 = &own;
    connector->player2 = &enemy;
    gate->OnPlayerTurnBeforeAnimation.Add([this] { Note("player before"); });
    gate->OnEnemyTurnBeforeAnimation.Add([this] { Note("enemy before"); });
    gate->OnPlayerTurnAfterAnimation.Add([this] { Note("player after"); });
    gate->OnEnemyTurnAfterAnimation.Add([this] { Note("enemy after"); });

    cameraPoses[0] = Spot("player pose", {-6, 0, -10});
    cameraPoses[1] = Spot("enemy pose", {6, 1, -10});
    camera = w.CreateWith<BattleCamera>("camera");
    camera->PlayerCamShootPos = cameraPoses[0];
    camera->EnemyCamShootPos = cameraPoses[1];

    handler = w.CreateWith<BoardAnimationHandler>("turns");
    handler->BattleCamera = camera;
    handler->PlayerBoard = &w.Create("player board")->transform();
    handler->EnemyBoard = enemyBoard = &w.Create("enemy board")->transform();
    handler->PlayerBoardScaler = &w.Create("player cells", &handler->PlayerBoard->gameObject())->transform();
    handler->EnemyBoardScaler = &w.Create("enemy cells", &handler->EnemyBoard->gameObject())->transform();
    // No two spots share coordinates, so a board's final position tells which spot it was sent to:
    // x = 0 with y = 1 is ActivePos2.
    handler->ActivePos = Spot("active 1", {1, 0, 0});
    handler->ActivePos2 = Spot("active 2", {0, 1, 0});
    handler->DisactivePlayerPos2 = Spot("player aside 2", {-5, -2, 0});
    handler->DisactiveEnemyPos2 = Spot("enemy aside 2", {5, -2, 0});
    handler->ActivePos3 = Spot("active 3", {0, 2, 0});
    handler->DisactivePlayerPos3 = Spot("player aside 3", {-4, -2, 0});
    handler->DisactiveEnemyPos3 = Spot("enemy aside 3", {4, -2, 0});
    handler->ActivePos4 = Spot("active 4", {0, 3, 0});
    handler->DisactivePlayerPos4 = Spot("player aside 4", {-3, -2, 0});
    handler->DisactiveEnemyPos4 = Spot("enemy aside 4", {3, -2, 0});
    handler->ActivePos5 = Spot("active 5", {2, 0, 0});
    handler->PlayerBlacker = w.Create("player blacker")->AddComponent<engine::SpriteRenderer>();
    handler->EnemyBlacker = w.Create("enemy blacker")->AddComponent<engine::SpriteRenderer>();
    handler->machine = machine.get();
    handler->Gate = gate;
  }

  engine::Transform* Spot(const std::string& name, engine::Vec3 at) {
    auto* o = w.Create(name);
    o->transform().SetPosition(at);
    return &o->transform();
  }
  void Note(const std::string& what) { marks.push_back({what, w.now() - t0}); }
  // The injected set-up, as the container runs it when the scene is set up; the profile is bound
  // unless a test takes it out.
  void Inject() {
    // The container lives for this call alone, so the handler has to take what it needs from it
    // during injection. Tests therefore choose the layout, the banner and profileBound before
    // calling this.
    engine::Injector services;
    services.Bind(&settings);
    services.Bind(&own);
    if (profileBound) services.Bind(&stats);
    Injection::Run(*handler, services);
  }
  // Motion is read from tweens on the enemy's board alone; a layout that moved just the player's
  // board would leave no mark.
  bool Moving() { return w.runtime().Module<engine::TweenManager>().IsTweening(engine::TweenTarget(enemyBoard)); }
  // Steps frame by frame, noting each start of board motion.
  void Run(double seconds) {
    const double end = w.now() + seconds;
    // The small margin absorbs rounding in the summed frame times: Run(0.5) takes 15 frames of
    // 1/30 s, not 16. A time between two frames is rounded up to the next one.
    while (w.now() < end - 1e-9) {
      const bool before = Moving();
      w.Step();
      // Marks the change from still to moving, stamped with the time after the step. Motion that
      // carries on over several frames adds no further mark.
      if (!before && Moving()) Note("layout");
    }
  }
  // Call right before the action under test: it drops the marks of the set-up and makes that
  // moment time 0.
  void Begin() {
    t0 = w.now();
    marks.clear();
  }
  // The battle runs and the gate has opened on the player's turn.
  void OpenOnPlayerTurn() {
    // The start-up wait comes before the ready calls so that the handler is already watching when
    // the machine leaves placement. The last 3 s cover the opening switch of 2.8 s. A failed
    // ASSERT in this helper ends the helper, not the test that called it.
    Inject();
    Run(0.7);  // the start-up step: two frames and 0.5 s
    own.SetEnemyReady(true);
    own.SetPlayerReady(true);
    Run(3);
    ASSERT_EQ(machine->State(), BattleStates::PlayerTurn);
    ASSERT_FALSE(gate->IsAnimating);
  }
  void ToEnemyTurn() {
    // Needs the player's turn; a plain miss hands the turn over, and 3 s outlast its 2.8 s switch.
    own.PlayerShootResult(0x305, SHOOT_RESULT::MISS, BombConsts::NonBomb);
    Run(3);
    ASSERT_EQ(machine->State(), BattleStates::EnemyTurn);
    ASSERT_FALSE(gate->IsAnimating);
  }
  std::optional<double> When(const std::string& what) const {
    for (const Mark& m : marks)
      if (m.what == what) return m.at;
    return std::nullopt;
  }
  std::vector<std::string> Order() const {
    std::vector<std::string> out;
    for (const Mark& m : marks) out.push_back(m.what);
    return out;
  }
  // Waits end on the first frame at or after their time; two chained waits may each add a frame.
  // On the frame of the time itself: the stages' waits neither round up nor add up late. A time
  // between two frames (the layout's 2.65 s at 30 frames a second) comes on the next frame.
  static void ExpectAt(std::optional<double> at, double expected) {
    ASSERT_TRUE(at.has_value()) << "expected at " << expected;
    // The window runs from 1 ms before the expected time to 1 ms short of one frame after it. For
    // 2.65 s, which is 79.5 frames, frame 80 at 2.667 s passes and frame 81 at 2.7 s fails.
    EXPECT_GE(*at, expected - 1e-3);
    EXPECT_LT(*at, expected + kFrame - 1e-3);
  }

  testing_support::TestWorld w;
  BattleSystemNotofier own, enemy;
  GameSettingsSystem match;
  SettingsSystem settings;
  testing_support::MemoryUserStatsData store;
  UserStats::ScoreConfig score;
  UserStats::Gold::GoldConfig gold;
  UserStats::Configs::WinLoseInRow streak;
  // Declared after the four objects it is built from, since members are constructed in declaration
  // order.
  UserStats::Common::UserStatsHandler stats{score, gold, streak, store, true};
  std::unique_ptr<StateSystem::StateController> machine;
  BoardAnimationEventHandler* gate = nullptr;
  BattleCamera* camera = nullptr;
  engine::Transform* cameraPoses[2] = {};
  BoardAnimationHandler* handler = nullptr;
  engine::Transform* enemyBoard = nullptr;  // outlives the handler
  std::vector<Mark> marks;
  double t0 = 0;
  bool profileBound = true;
};

struct SwitchCase {
  const char* name;
  bool fromEnemyTurn;
  std::function<void(BattleSystemNotofier& own, BattleSystemNotofier& enemy)> pass;
  // Both times count from the shot. A plain switch has two stages of 1.4 s, giving 1.4 and 2.8. A
  // special shot's long timing adds 1.25 s to both stages: 2.65 and 5.3. A radar adds 6 s to the
  // first stage alone: 7.4 and 8.8.
  double layoutAt;
  double openAt;
};

class SwitchLength : public TurnSwitchTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchLength, GateStaysClosedForTheWholeSwitchAndTheBoardsMoveAfterTheFirstStage) {
  const SwitchCase& c = GetParam();
  store.showBanner = false;
  OpenOnPlayerTurn();
  if (c.fromEnemyTurn) ToEnemyTurn();
  Begin();
  c.pass(own, enemy);
  // No frame has run yet: the gate closes inside the call that passes the turn, so there is no
  // open frame between the shot and the switch.
  EXPECT_TRUE(gate->IsAnimating);
  const std::string side = c.fromEnemyTurn ? "player" : "enemy";
  // The margin is longer than a frame because Run rounds up. For 2.8 s it stops at frame 83, 2.767
  // s, one frame before the opening.
  Run(c.openAt - 0.05);
  EXPECT_TRUE(gate->IsAnimating);
  Run(0.2);
  EXPECT_FALSE(gate->IsAnimating);
  EXPECT_EQ(Order(), (std::vector<std::string>{side + " before", "layout", side + " after"}));
  ExpectAt(When(side + " before"), 0);
  ExpectAt(When("layout"), c.layoutAt);
  ExpectAt(When(side + " after"), c.openAt);
}

INSTANTIATE_TEST_SUITE_P(
    TurnSwitch, SwitchLength,
    ::testing::Values(SwitchCase{"PlayerPlainMiss", false,
                                 [](BattleSystemNotofier& own, BattleSystemNotofier&) {
                                   own.PlayerShootResult(0x305, SHOOT_RESULT::MISS, BombConsts::NonBomb);
                                 },
                                 1.4, 2.8},
                      SwitchCase{"PlayerSquareBombAllMisses", false,
                                 [](BattleSystemNotofier& own, BattleSystemNotofier&) {
                                   // The results arrive one cell at a time but make a single
                                   // switch; a second one would add another "enemy before" to the
                                   // order.
                                   for (int cell : {0x304, 0x305, 0x306})
                                     own.PlayerShootResult(cell, SHOOT_RESULT::MISS, BombConsts::Bomb3);
                                 },
                                 2.65, 5.3},
                      SwitchCase{"PlayerBombingRun", false,
                                 [](BattleSystemNotofier& own, BattleSystemNotofier&) {
                                   own.PlayerShootResult(0x305, SHOOT_RESULT::HIT, BombConsts::Bombing);
                                 },
                                 2.65, 5.3},
                      SwitchCase{"PlayerRadar", false,
                                 [](BattleSystemNotofier& own, BattleSystemNotofier&) {
                                   own.PlayerShoot(0x305, BombConsts::Radar);
                                 },
                                 7.4, 8.8},
                      SwitchCase{"EnemyPlainMiss", true,
                                 [](BattleSystemNotofier& own, BattleSystemNotofier&) {
                                   own.EnemyShootResult(0x102, SHOOT_RESULT::MISS, BombConsts::NonBomb);
                                 },
                                 1.4, 2.8},
                      SwitchCase{"EnemySpecialLastCellMiss", true,
                                 [](BattleSystemNotofier& own, BattleSystemNotofier&) {
                                   // The last reported cell sets the length here: a final miss
                                   // gives the plain 2.8 s although the first cell was a hit,
                                   // while the next case, miss then hit, takes 5.3 s.
                                   own.EnemyShootResult(0x102, SHOOT_RESULT::HIT, BombConsts::Bomb1);
                                   own.EnemyShootResult(0x103, SHOOT_RESULT::MISS, BombConsts::Bomb1);
                                 },
                                 1.4, 2.8},
                      SwitchCase{"EnemySpecialLastCellHit", true,
                                 [](BattleSystemNotofier& own, BattleSystemNotofier&) {
                                   own.EnemyShootResult(0x102, SHOOT_RESULT::MISS, BombConsts::Bomb1);
                                   own.EnemyShootResult(0x103, SHOOT_RESULT::HIT, BombConsts::Bomb1);
                                 },
                                 2.65, 5.3},
                      SwitchCase{"EnemyRadar", true,
                                 [](BattleSystemNotofier&, BattleSystemNotofier& enemy) {
                                   enemy.PlayerShoot(0x404, BombConsts::Radar);  // relayed as our OnEnemyShoot
                                 },
                                 7.4, 8.8}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(TurnSwitchTest, PlainHitKeepsTheTurnAndTheGateOpen) {
  OpenOnPlayerTurn();
  Begin();
  own.PlayerShootResult(0x305, SHOOT_RESULT::HIT, BombConsts::NonBomb);
  Run(3);
  EXPECT_FALSE(gate->IsAnimating);
  EXPECT_TRUE(marks.empty());
}

TEST_F(TurnSwitchTest, PlacementClosesTheGateWithoutEventsAndTheFirstTurnRestartsTheSwitch) {
  Inject();
  Run(0.6);
  Begin();
  Run(0.1);
  EXPECT_TRUE(gate->IsAnimating);  // the poll saw PlacingShips
  Run(1.0);
  own.SetEnemyReady(true);
  own.SetPlayerReady(true);
  // This ends 3.8 s after Begin. The placement switch was running by 0.1 s and at the plain length
  // would have opened the gate by 2.9 s, so a closed gate shows it was dropped. The player's
  // switch began at 1.1 s and opens at 3.9 s, inside the next wait.
  Run(2.7);
  EXPECT_TRUE(gate->IsAnimating);  // the placement switch was dropped
  Run(0.4);
  EXPECT_FALSE(gate->IsAnimating);
  EXPECT_EQ(Order(), (std::vector<std::string>{"player before", "layout", "player after"}));
  ExpectAt(When("player after"), 1.1 + 2.8);
}

TEST_F(TurnSwitchTest, MachineAlreadyInTheEnemysTurnWhenWatchingStartsRunsNoSwitch) {
  // The assignment destroys the machine the handler still points to, so the pointer is renewed
  // before any frame runs.
  machine = std::make_unique<StateSystem::StateController>(own, enemy, match, false, [this] { return w.now(); });
  handler->machine = machine.get();
  Inject();
  // No frame passes between injection and these calls, so the state is already EnemyTurn when the
  // start-up wait ends and the handler begins to watch. It takes that state as its starting point,
  // and the gate stays open.
  own.SetEnemyReady(true);
  own.SetPlayerReady(true);  // not the host: the enemy moves first
  Begin();
  Run(3);
  EXPECT_TRUE(marks.empty());
  EXPECT_FALSE(gate->IsAnimating);
  own.SwitchToPlayerMove(false);  // the hand-over to the host: our turn
  Run(3);
  EXPECT_EQ(Order(), (std::vector<std::string>{"player before", "layout", "player after"}));
}

struct CancelCase {
  const char* name;
  std::function<void(BattleSystemNotofier&)> pass;
  // Chosen to fall in a given stage of the first switch: 1.0 is before the plain layout at 1.4,
  // while 3.0 is after a special shot's at 2.65 and 8.0 after a radar's at 7.4.
  double secondAfter;  // seconds into the first switch
  // From the second change: the flags the first shot set still count, as no stage one ended.
  double layoutAfter;
  double openAfter;
  std::vector<std::string> order;
};

class SecondChange : public TurnSwitchTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(SecondChange, DropsTheFirstSwitchAtOnceAndRunsTheSecondInFull) {
  const CancelCase& c = GetParam();
  OpenOnPlayerTurn();
  Begin();
  c.pass(own);
  Run(c.secondAfter);
  const double second = w.now() - t0;
  own.SwitchToPlayerMove(true);  // the turn comes back to the player
  ASSERT_EQ(machine->State(), BattleStates::PlayerTurn);
  // The gate is tested before each half second: with 2.8 the last test is at 2.5, the loop ends at
  // 3.0 and the wait below takes it to 3.3, past the opening.
  for (double t = 0; t < c.openAfter - 0.1; t += 0.5) {
    EXPECT_TRUE(gate->IsAnimating) << t;
    Run(0.5);
  }
  Run(0.3);
  EXPECT_FALSE(gate->IsAnimating);
  EXPECT_EQ(Order(), c.order);
  ExpectAt(When("player before"), second);
  // The second to last mark is the layout of the second switch. When("layout") would find the
  // first switch's motion in the stage two cases.
  ExpectAt(marks[marks.size() - 2].at, second + c.layoutAfter);
  ExpectAt(When("player after"), second + c.openAfter);
  // Twin in the player's turn: the enemy's board stands large in the active spot.
  EXPECT_NEAR(handler->EnemyBoard->position().y, 1, 1e-4);
  EXPECT_NEAR(handler->EnemyBoard->localScale().x, 1, 1e-4);
}

// A dropped switch leaves its "enemy before" but no "enemy after", so the two events do not always
// come in pairs. Its layout shows if it got as far as stage two.
const std::vector<std::string> kDroppedInStageOne{"enemy before", "player before", "layout", "player after"};
const std::vector<std::string> kDroppedInStageTwo{"enemy before", "layout", "player before", "layout", "player after"};

// A special shot's extra time still counts in stage two, because that stage uses it as well: a
// change at 3.0 opens at 3.0 + 5.3 = 8.3. A radar's extra is spent once stage one ends: a change
// at 3.0 opens at 11.8, but one at 8.0 already at 10.8.
INSTANTIATE_TEST_SUITE_P(
    TurnSwitch, SecondChange,
    ::testing::Values(
        CancelCase{
            "PlainMissInStageOne",
            [](BattleSystemNotofier& own) { own.PlayerShootResult(0x305, SHOOT_RESULT::MISS, BombConsts::NonBomb); },
            1.0, 1.4, 2.8, kDroppedInStageOne},
        CancelCase{
            "SpecialShotInItsExtraWait",
            [](BattleSystemNotofier& own) { own.PlayerShootResult(0x305, SHOOT_RESULT::MISS, BombConsts::Bomb2); }, 2.0,
            2.65, 5.3, kDroppedInStageOne},
        CancelCase{"RadarInItsExtraWait", [](BattleSystemNotofier& own) { own.PlayerShoot(0x305, BombConsts::Radar); },
                   3.0, 7.4, 8.8, kDroppedInStageOne},
        CancelCase{
            "SpecialShotInStageTwo",
            [](BattleSystemNotofier& own) { own.PlayerShootResult(0x305, SHOOT_RESULT::MISS, BombConsts::Bomb2); }, 3.0,
            2.65, 5.3, kDroppedInStageTwo},
        CancelCase{"RadarInStageTwo", [](BattleSystemNotofier& own) { own.PlayerShoot(0x305, BombConsts::Radar); }, 8.0,
                   1.4, 2.8, kDroppedInStageTwo}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

struct EndCase {
  const char* name;
  std::function<void(BattleSystemNotofier&)> end;
};

class EndDuringSwitch : public TurnSwitchTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndDuringSwitch, LeavesTheGateClosedAndShowsThePlayersTurnHalfASecondLater) {
  OpenOnPlayerTurn();
  // In the player's turn the enemy's board would already stand where the end of the battle puts
  // it. Starting from the enemy's turn gives it a way to go, so the motion can be seen.
  ToEnemyTurn();  // Twin: both boards side by side
  ASSERT_NEAR(handler->EnemyBoard->localScale().x, 0.75, 1e-4);
  Begin();
  own.EnemyShootResult(0x102, SHOOT_RESULT::MISS, BombConsts::NonBomb);  // back to the player
  // The end comes 0.5 s into a switch whose boards would have moved at 1.4 s. A layout at about
  // 1.0 s must therefore come from the end of the battle, not from that switch.
  Run(0.5);
  GetParam().end(own);
  const double ended = w.now() - t0;
  Run(2);
  ExpectAt(When("layout"), ended + 0.5);
  EXPECT_NEAR(handler->EnemyBoard->position().x, 0, 1e-4);
  EXPECT_NEAR(handler->EnemyBoard->position().y, 1, 1e-4);
  EXPECT_NEAR(handler->EnemyBoard->localScale().x, 1, 1e-4);
  EXPECT_NEAR(handler->PlayerBoard->position().x, -5, 1e-4);
  EXPECT_NEAR(handler->PlayerBoard->localScale().x, 0.58, 1e-4);
  own.SetPlayerState(BattleStates::EnemyTurn);  // a late state change is ignored
  // Longer than the longest switch, 8.8 s, so one set off by the late state would have finished
  // and left its marks.
  Run(10);
  EXPECT_TRUE(gate->IsAnimating);
  EXPECT_EQ(Order(), (std::vector<std::string>{"player before", "layout"}));
  EXPECT_TRUE(handler->stopped());
}

INSTANTIATE_TEST_SUITE_P(TurnSwitch, EndDuringSwitch,
                         ::testing::Values(EndCase{"Win", [](BattleSystemNotofier& own) { own.PlayerWin(); }},
                                           EndCase{"Loss", [](BattleSystemNotofier& own) { own.PlayerLoose(); }}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

using Animations::BoardAnimation::IBoardAnimationVersion;
template <class T>
bool Is(const IBoardAnimationVersion* layout) {
  // False for a null layout too, since dynamic_cast of null gives null; a layout that was never
  // built fails the check instead of crashing it.
  return dynamic_cast<const T*>(layout) != nullptr;
}

struct SetUpCase {
  BoardAnimationType type;
  const char* name;
  float playerPoseX;
  float enemyPoseX;
  // Whether the layout exists right after the start-up step. Slide and Carousel do; Twin and
  // Classic appear within the following second, so layout() can be null in between although the
  // camera poses have already moved.
  bool layoutAtOnce;
  bool (*built)(const IBoardAnimationVersion*);
};

class LayoutSetUp : public TurnSwitchTest, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(LayoutSetUp, BuildsTheChosenLayoutAndPlacesTheCameraPoses) {
  const SetUpCase& c = GetParam();
  settings.BoardAnimationType = c.type;
  Inject();
  Run(0.7);
  EXPECT_NEAR(cameraPoses[0]->position().x, c.playerPoseX, 1e-4);
  EXPECT_NEAR(cameraPoses[1]->position().x, c.enemyPoseX, 1e-4);
  EXPECT_EQ(cameraPoses[0]->position().y, 0);  // y and z are kept
  EXPECT_EQ(cameraPoses[1]->position().y, 1);
  EXPECT_EQ(cameraPoses[1]->position().z, -10);
  EXPECT_EQ(handler->layout() != nullptr, c.layoutAtOnce);
  Run(1.0);
  EXPECT_TRUE(c.built(handler->layout()));
}

// The sums start from the x of a fixture spot: 2 matches ActivePos5, 1 matches ActivePos. Slide
// gives 2 - 0.7 = 1.3 for the player's pose and leaves the enemy's at 6; the other three put both
// poses at one x, such as 1 + 2 = 3 for Twin.
INSTANTIATE_TEST_SUITE_P(TurnSwitch, LayoutSetUp,
                         ::testing::Values(SetUpCase{BoardAnimationType::Slide, "Slide", 2 - 0.7f, 6, true,
                                                     Is<Animations::BoardAnimation::BoardAnimationSimple>},
                                           SetUpCase{BoardAnimationType::Carousel, "Carousel", 1 - 1.5f, 1 - 1.5f, true,
                                                     Is<Animations::BoardAnimation::BoardAnimationVersionV1>},
                                           SetUpCase{BoardAnimationType::Twin, "Twin", 1 + 2.f, 1 + 2.f, false,
                                                     Is<Animations::BoardAnimation::BoardAnimationVersion2>},
                                           SetUpCase{BoardAnimationType::Classic, "Classic", 1 + 1.f, 1 + 1.f, false,
                                                     Is<Animations::BoardAnimation::BoardAnimationVersion3>}),
                         [](const ::testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.name); });

TEST_F(TurnSwitchTest, TwinIsBuiltOnceEvenWhenAskedAgain) {
  Inject();
  Run(0.7);
  // Asked again while the build is still pending: Twin has no layout yet at this point.
  handler->SetBoardAnimation2();
  // Start-up has moved the pose to x = 3. Putting it back to -6 makes a repeated move visible.
  cameraPoses[0]->SetPosition({-6, 0, -10});
  handler->SetBoardAnimation2();  // does nothing: no second camera move, no second build
  EXPECT_EQ(cameraPoses[0]->position().x, -6);
  Run(1.0);
  auto* first = handler->layout();
  ASSERT_NE(first, nullptr);
  Run(2.0);
  EXPECT_EQ(handler->layout(), first);
}

TEST_F(TurnSwitchTest, UnknownLayoutIsLoggedAndTheTurnsStillPace) {
  // A value outside the four layouts the set-up cases cover. It reaches the log as a number, and
  // the gate still closes, opens and raises its events, just without a "layout" mark.
  settings.BoardAnimationType = static_cast<BoardAnimationType>(7);
  OpenOnPlayerTurn();
  EXPECT_TRUE(w.log().Contains("unknown board animation type 7"));
  EXPECT_EQ(cameraPoses[0]->position().x, -6);  // the poses stay where the scene put them
  Begin();
  own.PlayerShootResult(0x305, SHOOT_RESULT::MISS, BombConsts::NonBomb);
  Run(3);
  EXPECT_EQ(Order(), (std::vector<std::string>{"enemy before", "enemy after"}));
}

TEST_F(TurnSwitchTest, BannerShrinksTheScalersAndEveryActiveCellView) {
  std::vector<CellKeeper*> cells;
  for (engine::Transform* scaler : {handler->PlayerBoardScaler, handler->EnemyBoardScaler})
    for (int i = 0; i < 2; ++i) cells.push_back(w.Create("cell", &scaler->gameObject())->AddComponent<CellKeeper>());
  // Inactive cells are left out of the shrinking, so this one's own scale has to stay at one.
  auto* hidden = w.Create("hidden cell", &handler->EnemyBoardScaler->gameObject());
  auto* hiddenCell = hidden->AddComponent<CellKeeper>();
  hidden->SetActive(false);
  store.showBanner = true;
  Inject();
  EXPECT_EQ(handler->PlayerBoardScaler->localScale(), engine::Vec3::One() * 0.9f);
  EXPECT_EQ(handler->EnemyBoardScaler->localScale(), engine::Vec3::One() * 0.9f);
  EXPECT_EQ(cells[0]->transform().localScale(), engine::Vec3::One());  // cells wait for the start-up step
  Run(0.7);
  for (CellKeeper* cell : cells) EXPECT_EQ(cell->transform().localScale(), engine::Vec3::One() * 0.9f);
  EXPECT_EQ(hiddenCell->transform().localScale(), engine::Vec3::One());
}

TEST_F(TurnSwitchTest, WithoutTheBannerNothingShrinksAndTheBlackersFadeOut) {
  auto* cell = w.Create("cell", &handler->PlayerBoardScaler->gameObject())->AddComponent<CellKeeper>();
  store.showBanner = false;
  Inject();
  Run(0.7);
  EXPECT_EQ(handler->PlayerBoardScaler->localScale(), engine::Vec3::One());
  EXPECT_EQ(cell->transform().localScale(), engine::Vec3::One());
  EXPECT_EQ(handler->PlayerBlacker->color.a, 0);
  EXPECT_EQ(handler->EnemyBlacker->color.a, 0);
}

TEST_F(TurnSwitchTest, WithoutAProfileTheSettingsAndTheHubStillPaceTheTurns) {
  profileBound = false;
  settings.BoardAnimationType = BoardAnimationType::Carousel;
  OpenOnPlayerTurn();
  EXPECT_TRUE(w.log().Contains("no profile bound"));
  EXPECT_FALSE(w.log().Contains("no settings"));
  EXPECT_TRUE(Is<Animations::BoardAnimation::BoardAnimationVersionV1>(handler->layout()));  // the choice counts
  EXPECT_EQ(handler->PlayerBlacker->color.a, 0);
  Begin();
  own.PlayerShoot(0x305, BombConsts::Radar);  // the scout's flight holds the gate
  Run(8.7);
  EXPECT_TRUE(gate->IsAnimating);
  Run(0.3);
  EXPECT_FALSE(gate->IsAnimating);
  ExpectAt(When("enemy after"), 8.8);
  own.PlayerWin();
  // No "player before" follows; the last "layout" in the order comes from the win.
  own.SetPlayerState(BattleStates::PlayerTurn);  // ignored after the win
  Run(3);
  EXPECT_TRUE(handler->stopped());
  EXPECT_EQ(Order(), (std::vector<std::string>{"enemy before", "layout", "enemy after", "layout"}));
}

TEST_F(TurnSwitchTest, DestroyedSequenceStopsFollowingTheHub) {
  OpenOnPlayerTurn();
  w.runtime().Destroy(&handler->gameObject());
  // The object goes away in this step, so Begin starts with the handler gone. Run still works
  // because it watches the fixture's own pointer to the enemy's board.
  w.Step();
  Begin();
  own.PlayerShootResult(0x305, SHOOT_RESULT::MISS, BombConsts::NonBomb);
  Run(3);
  EXPECT_FALSE(gate->IsAnimating);
  EXPECT_TRUE(marks.empty());
}

}  // namespace
