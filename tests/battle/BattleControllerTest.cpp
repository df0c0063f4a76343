// The battle driver: the input gate, first mover, battle start, weapons used up, the end of the
// battle, the hand-over after a special weapon's sinking, move time-outs and inactivity.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "battle/BattleCamera.h"
#include "battle/BoardShipHandler.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/fleet/ShipTemplates.h"
#include "battle/placement/ShipPlacer.h"
#include "battle/weapons/GetBombForAd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "presentation/battle/AvatarHandler.h"
#include "presentation/battle/BoardShipHandlerAnimation.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"
#include "shell/SettingsSystem.h"
#include "tests/support/BattleDriverRig.h"
#include "tests/support/FleetKit.h"
#include "tests/support/InputScript.h"
#include "tests/support/MemoryUserStatsData.h"

namespace {

using testing_support::BattleDriverRig;
using testing_support::MemoryUserStatsData;
using testing_support::RigOptions;

// Runs a battle driver inside a rig that supplies the hubs, boards, gate and match settings, and
// checks it from battle start to clean-up. Tests raise hub events, tap enemy cells or advance
// time, then read the driver's fields, the match settings or counters subscribed on the hubs. The
// rig plays against the computer unless these options are passed, and a network battle needs a
// FakeNetwork made before the rig. Profiles and tutorials the driver points to are also declared
// ahead of the rig, so they outlive it. The pause flag, the golden bomb and the host choice are
// static and survive a rig, so tests that depend on them set or restore them.
RigOptions NetworkGame() {
  RigOptions options;
  options.localGame = false;
  return options;
}

// Stands in for the network by putting itself in the static Instance for as long as it lives. It
// must be built before the driver that looks it up and destroyed after it, hence its place ahead
// of the rig in tests and fixtures. The destructor clears Instance unconditionally, so two of
// these must not overlap.
class FakeNetwork : public UniversalNetworkAPI {
 public:
  FakeNetwork() { Instance = this; }
  ~FakeNetwork() override { Instance = nullptr; }
  bool isServer() const override { return server; }
  bool IsConnectedAtLeastOnPlayer() const override { return connected; }
  void Disconnect() override { ++disconnects; }
  bool server = true;
  bool connected = true;
  int disconnects = 0;
};

// --- the input gate --------------------------------------------------------------------------

struct GateCase {
  const char* name;
  std::function<void(BattleDriverRig&)> close;
  // Undoes close completely. For the pause case this also resets a static flag that would
  // otherwise leak into later tests.
  std::function<void(BattleDriverRig&)> open;
};
// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class InputGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(InputGate, NoShotWhileClosedAndTheShotIsTakenOnceOpen) {
  BattleDriverRig rig;
  // Puts the placement infinitely far in the past, so the one-second wait after placing cannot be
  // what refuses the tap. The gate under test is then the sole reason for a missing shot.
  rig.driver->placedTime = -std::numeric_limits<double>::infinity();
  rig.BothReady();
  ASSERT_EQ(rig.driver->State(), BattleStates::PlayerTurn);
  GetParam().close(rig);
  rig.TapEnemy(3, 3);
  EXPECT_TRUE(rig.shots.empty());
  GetParam().open(rig);
  // Taps the same cell again: the refused tap must not have marked the cell as used, nor been
  // stored and fired later, which would give two shots.
  rig.TapEnemy(3, 3);
  EXPECT_EQ(rig.shots.size(), 1u);
}

// Each case pairs a way to close the gate with its reversal. The case name becomes part of the
// test name, so it may hold only letters, digits and underscores. The last case removes the gate
// object altogether: a driver without a gate must refuse shots, and must take them again once a
// new gate exists.
INSTANTIATE_TEST_SUITE_P(
    Closed, InputGate,
    ::testing::Values(GateCase{"WhileTheBoardsTurn", [](BattleDriverRig& r) { r.gate->IsAnimating = true; },
                               [](BattleDriverRig& r) { r.gate->IsAnimating = false; }},
                      GateCase{"WhilePaused", [](BattleDriverRig&) { GamePause::Pause = true; },
                               [](BattleDriverRig&) { GamePause::Pause = false; }},
                      GateCase{"AfterThePlayerLeftTheBattle", [](BattleDriverRig& r) { r.player.PlayerLost = true; },
                               [](BattleDriverRig& r) { r.player.PlayerLost = false; }},
                      GateCase{"WithoutAGate",
                               [](BattleDriverRig& r) {
                                 // Destroys the whole game object, not just the component, and the
                                 // following step lets the removal take effect before the tap.
                                 r.w.runtime().Destroy(&r.gate->gameObject());
                                 r.w.Step();
                               },
                               [](BattleDriverRig& r) {
                                 r.gate = r.w.CreateWith<BoardAnimationEventHandler>("Gate again");
                                 r.w.Step();
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BattleControllerGate, AgainstTheComputerAClickWithinOneSecondOfThePlacementIsIgnored) {
  BattleDriverRig rig;
  rig.BothReady();
  engine::Input& in = testing_support::InputOf(rig.w);
  const engine::Vec2 at = testing_support::ScreenOf(rig.w, rig.EnemyWorld(4, 4));
  // Presses first and sets the placement time afterwards, so the age of the placement is judged at
  // the release. The release is handled one frame of 1/30 s later, which is why that frame is
  // added: with 0.9 the placement is exactly 0.9 s old at the release and the click is ignored,
  // with 1.1 it is past the second and the click counts.
  auto releaseAfterPlacement = [&](double seconds) {
    in.PointerDown(at);
    testing_support::PlayInputScript(rig.w);
    // The release frame comes one frame later.
    rig.driver->placedTime = rig.Now() + 1.0 / 30 - seconds;
    in.PointerUp(at);
    testing_support::PlayInputScript(rig.w);
  };
  releaseAfterPlacement(0.9);
  EXPECT_TRUE(rig.shots.empty());
  releaseAfterPlacement(1.1);
  EXPECT_EQ(rig.shots.size(), 1u);
}

TEST(BattleControllerGate, DeviceClockSetAnHourBackAfterThePlacementDoesNotHoldTheFirstShot) {
  BattleDriverRig rig;
  rig.BothReady();
  rig.driver->placedTime = rig.Now();
  // The wait must not be measured on the device clock. With that clock an hour back, the elapsed
  // time would read 1.1 - 3600 = -3598.9 s, and shots would stay refused for about an hour.
  rig.SetDeviceClockBack(3600);
  rig.w.AdvanceSeconds(1.1);
  rig.TapEnemy(4, 4);
  EXPECT_EQ(rig.shots.size(), 1u);
}

TEST(BattleControllerGate, OpponentsTurnTakesNoShot) {
  BattleDriverRig rig;
  rig.BothReady();
  rig.player.SwitchToPlayerMove(false);  // the machine is the host: false hands the turn over
  ASSERT_EQ(rig.driver->State(), BattleStates::EnemyTurn);
  // The gate is open here, so the refusal comes from the turn alone.
  rig.TapEnemy(3, 3);
  EXPECT_TRUE(rig.shots.empty());
}

// --- battle start ----------------------------------------------------------------------------

bool ColliderOn(BattleDriverRig& rig) {
  // Samples one enemy cell as a sign of whether the board accepts taps.
  return rig.EnemyView(5, 5)->gameObject().GetComponent<engine::BoxCollider2D>()->enabled();
}

TEST(BattleControllerStart, ReadyFirstIsResentOnceAfterTwoSecondsAndTheBoardOpensAtTheStart) {
  BattleDriverRig rig;
  EXPECT_FALSE(ColliderOn(rig));
  EXPECT_NE(rig.driver->boardShipHandler(), nullptr);
  EXPECT_TRUE(rig.driver->subscribedToGame());
  int readies = 0;
  rig.player.OnPlayerReady.Add([&] { ++readies; });
  // Only this side is ready. That is already enough to start the battle, send the fleet and open
  // the enemy board.
  rig.player.SetPlayerReady(true);
  EXPECT_TRUE(rig.driver->battleStarted());
  EXPECT_TRUE(rig.driver->fleetSent());
  EXPECT_TRUE(ColliderOn(rig));
  // Checks both sides of the two-second resend: at 1.9 s there is still one announcement, at 2.1 s
  // there are two, and at 7.1 s still two, so the resend does not repeat itself.
  rig.w.AdvanceSeconds(1.9);
  EXPECT_EQ(readies, 1);
  rig.w.AdvanceSeconds(0.2);
  EXPECT_EQ(readies, 2);
  rig.w.AdvanceSeconds(5);
  EXPECT_EQ(readies, 2);
}

TEST(BattleControllerStart, PlayersFleetGoesToTheComputersHubOnce) {
  BattleDriverRig rig;
  // Loaded before the ship is made, since ships are built from these templates.
  rig.w.runtime().Module<ShipTemplates>().Load();
  ShipKeeper* ship = testing_support::MakeShip(rig.w.runtime(), 1, 0, rig.playerFleet);
  ASSERT_TRUE(ShipPlacer::TryPlace(rig.playerBoard.FindCell(BattleDriverRig::Id(4, 4)), ship, nullptr));
  // Follows a successful TryPlace: the ship has to stand on the board and belong to the fleet
  // before readiness sends the fleet out.
  ShipPlacer::ShipTakePlace(ship, true);
  int received = 0;
  rig.enemy.OnEnemyShowShips.Add([&](int, const std::vector<int>&, int, int, int, int) { ++received; });
  rig.player.SetPlayerReady(true);
  // A repeated ready must not send the fleet again. With a single one-cell ship in the fleet, a
  // second dispatch would show up as received being 2.
  rig.player.SetPlayerReady(true);
  EXPECT_TRUE(rig.driver->fleetSent());
  EXPECT_EQ(received, 1);  // the one ship, sent once
}

TEST(BattleControllerStart, ComputersFleetIsKeptUntilTheFirstShotAndDroppedAfterIt) {
  BattleDriverRig rig;
  rig.player.EnenyShowRemainShip(BattleDriverRig::Id(2, 3), {BattleDriverRig::Id(2, 3)}, 1, 0,
                                 BattleDriverRig::Id(2, 3), 0);
  EXPECT_EQ(rig.driver->m_opponents().size(), 1u);
  // The first shot closes the time in which fleet messages are accepted.
  rig.player.PlayerShoot(BattleDriverRig::Id(7, 7), 0);
  // Describes a different ship from the first message, so the size staying at 1 is due to the shot
  // and not to a duplicate being skipped.
  rig.player.EnenyShowRemainShip(BattleDriverRig::Id(5, 5), {BattleDriverRig::Id(5, 5)}, 1, 0,
                                 BattleDriverRig::Id(5, 5), 0);
  EXPECT_EQ(rig.driver->m_opponents().size(), 1u);
  EXPECT_TRUE(rig.w.log().Contains("Fleet message after the first shot dropped"));
}

TEST(BattleControllerStart, AFleetMessageBeforeTheStartLeavesTheDispatchFollowingTheMachine) {
  RigOptions options;
  // Delivers a fleet message before the driver's first frame, so the driver has to have its ship
  // handler by then. The assertion inside leaves only this lambda; the test body carries on after
  // a failure.
  options.beforeFirstFrame = [](BattleDriverRig& r) {
    r.player.EnenyShowRemainShip(BattleDriverRig::Id(2, 3), {BattleDriverRig::Id(2, 3)}, 1, 0,
                                 BattleDriverRig::Id(2, 3), 0);
    ASSERT_NE(r.driver->boardShipHandler(), nullptr);
  };
  BattleDriverRig rig(options);
  EXPECT_EQ(rig.driver->m_opponents().size(), 1u);
  rig.BothReady();
  // Changes the turn after the early message. A handler that had kept a turn from before the
  // machine was running would still draw shots from the player's side.
  rig.player.SwitchToPlayerMove(false);
  ASSERT_EQ(rig.driver->State(), BattleStates::EnemyTurn);
  // The shots' visuals read the turn from the machine: in the opponent's turn they come from the right.
  EXPECT_TRUE(rig.driver->boardShipHandler()->animation()->FromRight());
}

TEST(BattleControllerStart, AvatarsTakeTheTurnPosesOfTheFirstTurnAndFollowTheTurn) {
  BattleDriverRig rig;
  auto* mine = rig.w.CreateWith<AvatarHandler>("my avatar");
  auto* theirs = rig.w.CreateWith<AvatarHandler>("enemy avatar");
  // Starts hidden, so the check after BothReady proves that the first turn switches the opponent's
  // avatar on.
  theirs->gameObject().SetActive(false);
  rig.driver->_avatarHandlerPlayer = mine;
  rig.driver->_avatarHandlerEnemy = theirs;
  rig.w.Step();
  auto scale = [&](AvatarHandler* a) { return a->transform().localScale().x; };
  rig.BothReady();  // the player first: the poses come with the first turn
  EXPECT_TRUE(theirs->gameObject().activeSelf());
  // The waiting side shrinks to 0.65 (these pictureless avatars do not grow when playing).
  rig.w.AdvanceSeconds(1.1);
  EXPECT_NEAR(scale(mine), 1, 1e-4);
  EXPECT_NEAR(scale(theirs), 0.65f, 1e-4);
  // A miss passes the turn to the opponent, so now the player's own avatar has to shrink.
  rig.player.PlayerShootResult(BattleDriverRig::Id(1, 1), SHOOT_RESULT::MISS, 0);
  rig.w.AdvanceSeconds(1.1);
  EXPECT_NEAR(scale(mine), 0.65f, 1e-4);
}

// --- first mover over rematches --------------------------------------------------------------

TEST(BattleControllerFirstMover, ServerOpensTheRoomAndTheFirstMoverAlternatesInRematches) {
  // Must exist before the rig, because the driver decides who moves first as it starts.
  FakeNetwork network;                          // this device is the room's server
  BattleController::_needToChangeHost = false;  // as the network service leaves it for a new room
  BattleDriverRig rig(NetworkGame());
  BattleController* driver = rig.driver;
  std::vector<bool> hosts;
  // Plays four battles on the same hubs and settings. The static choice of host carries over from
  // driver to driver and flips each time: true, false, true, false. The server opening the room
  // therefore moves first in the first and third battles.
  for (int battle = 0; battle < 4; ++battle) {
    if (battle > 0) {  // a rematch: a new battle scene with the same match settings
      // The old driver goes before its successor is wired to the same hubs; the step below then
      // starts the new one.
      rig.w.runtime().Destroy(&driver->gameObject());
      driver = rig.w.CreateWith<BattleController>("Driver " + std::to_string(battle));
      driver->m_battleSystem = &rig.player;
      driver->m_enemyBattleSystem = &rig.enemy;
      driver->m_GameSettings = &rig.settings;
      rig.w.Step();
    }
    hosts.push_back(BattleController::IsHost);
    EXPECT_EQ(rig.player.FirstMove, BattleController::IsHost);
    EXPECT_EQ(rig.enemy.FirstMove, !BattleController::IsHost);
    // From the second battle on, the previous win has left this flag true, so the new driver has
    // to clear it when it starts.
    EXPECT_FALSE(rig.settings.GameFinish);
    rig.player.PlayerWin();
    EXPECT_TRUE(rig.settings.GameFinish);  // left set, as a rematch finds it
  }
  EXPECT_EQ(hosts, (std::vector<bool>{true, false, true, false}));
}

TEST(BattleControllerFirstMover, NetworkBattleWithNobodyElseInTheRoomDisconnectsAfterTwoFrames) {
  FakeNetwork network;
  network.connected = false;
  BattleDriverRig rig(NetworkGame());
  EXPECT_EQ(network.disconnects, 0);
  // The disconnect is put off rather than made during start-up: none has happened when the rig is
  // ready, and exactly one after two more frames.
  rig.w.Step(2);
  EXPECT_EQ(network.disconnects, 1);
}

// --- weapons and the end of the battle -------------------------------------------------------

class BattleControllerWeapons : public ::testing::Test {
 protected:
  BattleControllerWeapons() {
    rig.driver->_statsHandler = &profile;
    // Counts only a plain increment by one. An action sent with another amount or with the reset
    // flag would leave the counter at 0.
    rig.driver->questActions = [this](ActionId a, int amount, bool reset) {
      if (a == ActionId::WinWithoutBombs && amount == 1 && !reset) ++winsWithoutBombs;
    };
    backEnd.OverriderStat("TotalBombs3", 2);
  }
  // The golden bomb is static, so a value left by one test would change which stock the next test
  // spends from.
  ~BattleControllerWeapons() override { GetBombForAd::goldenBombType = -1; }
  // The profile outlives the scene: the driver saves through it when it is disabled.
  MemoryUserStatsData backEnd;
  UserStats::ScoreConfig score;
  UserStats::Gold::GoldConfig gold;
  UserStats::Configs::WinLoseInRow streak;
  // Built from references to the members above, so it must stay declared after them and before the
  // rig.
  UserStats::Common::UserStatsHandler profile{score, gold, streak, backEnd, true};
  BattleDriverRig rig;
  int winsWithoutBombs = 0;
};

TEST_F(BattleControllerWeapons, GoldenBombOfTheSameTypeIsSpentInsteadOfTheStock) {
  rig.driver->ConsumeBomb(3);
  EXPECT_EQ(profile.TotalBomb3(), 1);
  // The golden type is one lower than the weapon number here: button 2 matches weapon 3.
  // ConsumeBomb(0) does not match and leaves it in place, the next ConsumeBomb(3) uses it up and
  // sets it to -1, and the one after takes from the stock again. The stock goes 2, 1, 1, 0.
  GetBombForAd::goldenBombType = 2;  // the square bomb's button
  rig.driver->ConsumeBomb(0);        // a plain shot touches neither
  EXPECT_EQ(GetBombForAd::goldenBombType, 2);
  rig.driver->ConsumeBomb(3);
  EXPECT_EQ(GetBombForAd::goldenBombType, -1);
  EXPECT_EQ(profile.TotalBomb3(), 1);
  rig.driver->ConsumeBomb(3);
  EXPECT_EQ(profile.TotalBomb3(), 0);
  EXPECT_TRUE(rig.w.log().Contains("2 3"));
}

TEST_F(BattleControllerWeapons, WinWithPlainShotsAndBombingRunsOnlyCountsAsWinWithoutBombs) {
  int timerStops = 0;
  // Listens on both hubs, because the end of the battle has to stop both move clocks. A stop is
  // the pair off and 0, so the expected total of 2 means one per hub.
  for (BattleSystemNotofier* hub : {&rig.player, &rig.enemy})
    hub->OnPlayerMoveTimerStart.Add([&](bool on, float time) { timerStops += !on && time == 0 ? 1 : 0; });
  rig.driver->ConsumeBomb(0);
  // Types 0 and 5 leave bombUsed false, while type 4 in the next test sets it, and a single use is
  // enough to rule out the quest.
  rig.driver->ConsumeBomb(5);
  EXPECT_FALSE(rig.driver->bombUsed);
  rig.player.PlayerWin();
  EXPECT_EQ(winsWithoutBombs, 1);
  EXPECT_TRUE(rig.settings.GameFinish);
  EXPECT_EQ(timerStops, 2);
}

TEST_F(BattleControllerWeapons, OneRadarShotPreventsWinWithoutBombsAndALossFinishesToo) {
  rig.driver->ConsumeBomb(4);
  EXPECT_TRUE(rig.driver->bombUsed);
  rig.player.PlayerWin();
  EXPECT_EQ(winsWithoutBombs, 0);
  // Clears what the win just set; otherwise the last check would pass without the loss doing
  // anything.
  rig.settings.GameFinish = false;
  rig.player.PlayerLoose();
  EXPECT_TRUE(rig.settings.GameFinish);
}

TEST_F(BattleControllerWeapons, StatisticsAreSavedWhenTheDriverIsDisabled) {
  // Drops the calls made while the rig was set up, so the one save counted below comes from
  // disabling the driver.
  backEnd.ClearCalls();
  rig.driver->SetEnabled(false);
  EXPECT_EQ(backEnd.CallsOf("SaveUserData").size(), 1u);
}

// --- tutorial and clean-up -------------------------------------------------------------------

class FakeTutorial : public IPlacementTutorial {
 public:
  // Keeps the callback instead of running it, so the test decides when the tutorial ends and can
  // look at the driver in between.
  void StartTutorial(std::function<void()> onFinished, ::SettingsSystem* settings) override {
    finish = std::move(onFinished);
    seenSettings = settings;
  }
  std::function<void()> finish;
  ::SettingsSystem* seenSettings = nullptr;
};

TEST(BattleControllerTutorial, AgainstTheComputerTheOwedTutorialRunsFirstAndTheGameIsJoinedWhenItEnds) {
  MemoryUserStatsData backEnd;
  UserStats::ScoreConfig score;
  UserStats::Gold::GoldConfig gold;
  UserStats::Configs::WinLoseInRow streak;
  UserStats::Common::UserStatsHandler profile{score, gold, streak, backEnd, true};
  ::SettingsSystem settings;
  FakeTutorial tutorial;
  profile.UserData().NeedTotorial = ::SettingsSystem::TutorialNeedToShow;
  RigOptions options;
  // Wired before the driver starts, since that is when it decides between the tutorial and joining
  // the game.
  options.beforeStart = [&](BattleDriverRig& r) {
    r.driver->_statsHandler = &profile;
    r.driver->SettingsSystem = &settings;
    r.driver->Tutorial = &tutorial;
  };
  BattleDriverRig rig(options);
  // While the tutorial runs the driver stays off the hubs, so battle events cannot reach it.
  // Calling finish below subscribes it and clears the running flag.
  EXPECT_FALSE(rig.driver->subscribedToGame());
  EXPECT_TRUE(rig.settings.IsRuningTutorial);
  EXPECT_FALSE(settings.NeedTotorial);
  EXPECT_EQ(tutorial.seenSettings, &settings);
  ASSERT_TRUE(tutorial.finish);
  tutorial.finish();
  EXPECT_TRUE(rig.driver->subscribedToGame());
  EXPECT_FALSE(rig.settings.IsRuningTutorial);
  // The profile now records the tutorial as done, so the next battle does not owe it again.
  EXPECT_EQ(profile.UserData().NeedTotorial, ::SettingsSystem::TutorialNeedToSkip);
}

TEST(BattleControllerCleanUp, DestroyedDriverLeavesTheHubsAndEmptiesBothFleets) {
  BattleDriverRig rig;
  auto* ship = rig.w.CreateWith<ShipKeeper>("ship");
  // One ship goes into both lists merely so that neither fleet is empty before the clean-up.
  rig.playerFleet.AddShip(ship);
  rig.enemyFleet.AddShip(ship);
  rig.w.runtime().Destroy(&rig.driver->gameObject());
  rig.w.Step();
  EXPECT_TRUE(rig.playerFleet.GetAllShips().empty());
  EXPECT_TRUE(rig.enemyFleet.GetAllShips().empty());
  // The hubs outlive the driver. A handler left on any of them would call into a destroyed object
  // at the next event.
  EXPECT_FALSE(rig.player.OnMoveTimerUpdate.HasSubscribers());
  EXPECT_FALSE(rig.player.OnEnemyShowShips.HasSubscribers());
  EXPECT_FALSE(rig.enemy.OnPlayerInactive.HasSubscribers());
  EXPECT_FALSE(rig.enemy.OnMoveTimerUpdate.HasSubscribers());
  // Raises events that would normally start and finish a battle. GameFinish staying false shows
  // that nothing of the old driver still reacts.
  rig.BothReady();  // the disposed machine follows nothing
  rig.player.PlayerWin();
  EXPECT_FALSE(rig.settings.GameFinish);
}

// --- hand-over after a special weapon's sinking ----------------------------------------------

class BattleControllerNetwork : public ::testing::Test {
 protected:
  BattleControllerNetwork() {
    rig.BothReady();
    // Subscribed after BothReady, so the list holds only states sent after the battle has begun.
    rig.enemy.OnPlayerStateChange.Add([this](BattleStates s) { opponentStates.push_back(s); });
  }
  // Reports a one-cell enemy ship sunk at cell 1 by the given weapon; the type alone decides
  // whether a hand-over follows.
  void Sink(int type) { rig.player.EnemyShipSinked(1, {1}, 1, 0, 1, type); }
  FakeNetwork network;  // the server: moves first
  BattleDriverRig rig{NetworkGame()};
  std::vector<BattleStates> opponentStates;
};

TEST_F(BattleControllerNetwork, TwoSinkingsOfOneBombHandTheTurnOverOnceThreeSecondsAfterTheLast) {
  ASSERT_EQ(rig.driver->State(), BattleStates::PlayerTurn);
  rig.w.AdvanceSeconds(1.5);  // beyond the machine's 1 s debounce of the opponent's state
  Sink(BombConsts::Bomb3);
  rig.w.AdvanceSeconds(1);
  Sink(BombConsts::Bomb3);
  // The sinkings come at 1.5 s and 2.5 s, and this brings the time to 5.4 s. That is 3.9 s after
  // the first but 2.9 s after the last, so the turn still being the player's proves that the
  // second sinking restarted the wait. At 5.6 s the turn passes.
  rig.w.AdvanceSeconds(2.9);
  EXPECT_EQ(rig.driver->State(), BattleStates::PlayerTurn);
  rig.w.AdvanceSeconds(0.2);
  EXPECT_EQ(rig.driver->State(), BattleStates::EnemyTurn);
  EXPECT_EQ(opponentStates, (std::vector<BattleStates>{BattleStates::PlayerTurn}));
  // Waits long enough for a second hand-over left from the first sinking to appear; there must be
  // none.
  rig.w.AdvanceSeconds(5);
  EXPECT_EQ(opponentStates.size(), 1u);
}

TEST_F(BattleControllerNetwork, PlainShotSinkingKeepsTheTurn) {
  rig.w.AdvanceSeconds(1.5);
  Sink(BombConsts::NonBomb);
  // Goes beyond the three seconds a special weapon would need, so the turn is kept and not merely
  // passed late.
  rig.w.AdvanceSeconds(4);
  EXPECT_EQ(rig.driver->State(), BattleStates::PlayerTurn);
  EXPECT_TRUE(opponentStates.empty());
}

TEST(BattleControllerHandOver, AgainstTheComputerASpecialSinkingHandsNothingOver) {
  BattleDriverRig rig;
  rig.BothReady();
  rig.w.AdvanceSeconds(1.5);
  rig.player.EnemyShipSinked(1, {1}, 1, 0, 1, BombConsts::Bomb3);
  // Same sinking and a longer wait than in the network test; only the kind of game differs.
  rig.w.AdvanceSeconds(4);
  EXPECT_EQ(rig.driver->State(), BattleStates::PlayerTurn);
}

// --- move time-outs and inactivity -----------------------------------------------------------

enum class Clock { Own, Opponent };

struct TimeOutCase {
  const char* name;
  BattleStates state;
  Clock clock;
  float report;
  // The value m_turnsSkipped must have after one single report: 1 if the report counts as a
  // time-out, 0 if it is ignored.
  int counted;
};
void PrintTo(const TimeOutCase& c, std::ostream* os) { *os << c.name; }

// Adds parameters to the network fixture through WithParamInterface, so the same helpers serve the
// table-driven test and the plain TEST_F cases. GetParam may be called only from the former.
class MoveTimeOut : public BattleControllerNetwork, public ::testing::WithParamInterface<TimeOutCase> {
 protected:
  // The clock's owner selects the hub: the player's own clock is reported on the player's hub, the
  // opponent's on the enemy hub.
  void Report(Clock clock, float time) {
    if (clock == Clock::Own)
      rig.player.MoveTimerUpdate(time);
    else
      rig.enemy.MoveTimerUpdate(time);
  }
  // Moves the turn over as a peer would. The wait first gets past the machine's one-second
  // debounce, without which the peer's state would not be taken. The peer's PlayerTurn then
  // appears here as EnemyTurn.
  void OpponentsTurn() {
    rig.w.AdvanceSeconds(1.5);
    rig.enemy.SetPlayerState(BattleStates::PlayerTurn);  // the peer reports its turn
    ASSERT_EQ(rig.driver->State(), BattleStates::EnemyTurn);
  }
};

TEST_P(MoveTimeOut, CountsOnlyARunOutClockOfTheSideToMove) {
  const TimeOutCase& c = GetParam();
  if (c.state == BattleStates::EnemyTurn) OpponentsTurn();
  Report(c.clock, c.report);
  EXPECT_EQ(rig.driver->m_turnsSkipped, c.counted);
}

// The two clocks treat the limit of 0.05 s differently: the player's own clock counts at 0.05 and
// not at 0.06, while the opponent's does not count at 0.05 but does at 0.04. A clock at 0 is still
// ignored when its owner is not the side to move.
INSTANTIATE_TEST_SUITE_P(
    Reports, MoveTimeOut,
    ::testing::Values(TimeOutCase{"OwnClockAtExactlyTheLimit", BattleStates::PlayerTurn, Clock::Own, 0.05f, 1},
                      TimeOutCase{"OwnClockStillRunning", BattleStates::PlayerTurn, Clock::Own, 0.06f, 0},
                      TimeOutCase{"OwnClockInTheOpponentsTurn", BattleStates::EnemyTurn, Clock::Own, 0, 0},
                      TimeOutCase{"OpponentsClockAtExactlyTheLimit", BattleStates::EnemyTurn, Clock::Opponent, 0.05f,
                                  0},
                      TimeOutCase{"OpponentsClockBelowTheLimit", BattleStates::EnemyTurn, Clock::Opponent, 0.04f, 1},
                      TimeOutCase{"OpponentsClockInThePlayersTurn", BattleStates::PlayerTurn, Clock::Opponent, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveTimeOut, OpponentsRunOutClockGivesThePlayerTheTurn) {
  OpponentsTurn();
  Report(Clock::Opponent, 0);
  EXPECT_EQ(rig.driver->State(), BattleStates::PlayerTurn);
}

TEST_F(MoveTimeOut, ReportsWithinTwentySecondsOfACountedOneAreIgnored) {
  Report(Clock::Own, 0);
  // These thirty reports stay uncounted and must not restart the window either. The last one comes
  // at 15 s, and the report at 20.5 s counts because the window runs from the counted report at 0.
  // Had ignored ones restarted it, only 5.5 s would have passed.
  for (int i = 0; i < 30; ++i) {  // every 0.5 s for 15 s
    rig.w.AdvanceSeconds(0.5);
    Report(Clock::Own, 0);
  }
  EXPECT_EQ(rig.driver->m_turnsSkipped, 1);
  rig.w.AdvanceSeconds(5.5);
  Report(Clock::Own, 0);
  EXPECT_EQ(rig.driver->m_turnsSkipped, 2);
}

TEST_F(MoveTimeOut, DeviceClockSetAnHourBackDoesNotStopTheCount) {
  Report(Clock::Own, 0);
  ASSERT_EQ(rig.driver->m_turnsSkipped, 1);
  rig.SetDeviceClockBack(3600);
  // On the device clock the gap would be 21 - 3600 = -3579 s and the second report would be thrown
  // away as too early.
  rig.w.AdvanceSeconds(21);
  Report(Clock::Own, 0);
  EXPECT_EQ(rig.driver->m_turnsSkipped, 2);
}

TEST_F(MoveTimeOut, AShotOfEitherSideRestartsTheCount) {
  Report(Clock::Own, 0);
  ASSERT_EQ(rig.driver->m_turnsSkipped, 1);
  rig.player.EnemyShoot(3, 0);
  EXPECT_EQ(rig.driver->m_turnsSkipped, 0);
  // Carries the next report past the twenty-second window of the first one.
  rig.w.AdvanceSeconds(21);
  Report(Clock::Own, 0);
  rig.player.PlayerShootResult(3, SHOOT_RESULT::HIT, 0);
  EXPECT_EQ(rig.driver->m_turnsSkipped, 0);
}

TEST_F(MoveTimeOut, ThirdCountedTimeOutDeclaresThePlayerInactiveExactlyOnce) {
  int ownInactive = 0, wins = 0;
  rig.player.OnPlayerInactive.Add([&] { ++ownInactive; });
  rig.player.OnWin.Add([&] { ++wins; });
  Report(Clock::Own, 0);
  rig.w.AdvanceSeconds(21);
  Report(Clock::Own, 0);
  // The third time-out comes from the opponent's clock: the count is shared by both sides and
  // survives the change of turn. The reports fall at 0, 21 and 43.5 s, each beyond the window of
  // the one before, so the count runs 1, 2 and then the final step.
  OpponentsTurn();
  rig.w.AdvanceSeconds(21);
  Report(Clock::Opponent, 0);
  EXPECT_EQ(ownInactive, 1);
  EXPECT_TRUE(rig.player.PlayerLost);
  EXPECT_TRUE(rig.driver->m_stopInactiveGame);
  // The value -1 marks the count as closed, and later reports no longer raise it.
  EXPECT_EQ(rig.driver->m_turnsSkipped, -1);
  EXPECT_EQ(rig.driver->State(), BattleStates::EnemyTurn);  // no time-out ran to take the turn
  rig.w.AdvanceSeconds(21);
  Report(Clock::Opponent, 0);
  rig.player.PlayerLost = false;  // even with the flag cleared, the count is final
  rig.w.AdvanceSeconds(21);
  Report(Clock::Opponent, 0);
  // The peer answers the declaration with its own. It must not be read as the opponent giving up,
  // which would hand a win to the player just declared inactive.
  rig.enemy.PlayerInactive();  // the peer's echo
  EXPECT_EQ(ownInactive, 1);
  EXPECT_EQ(wins, 0);
}

TEST_F(MoveTimeOut, AfterTheBattleFinishedReportsAreIgnored) {
  // Set directly, without a win or loss, so the flag alone has to stop the count.
  rig.settings.GameFinish = true;
  Report(Clock::Own, 0);
  EXPECT_EQ(rig.driver->m_turnsSkipped, 0);
}

TEST_F(MoveTimeOut, OpponentDeclaredInactiveLosesAndThePlayerWhoStayedWinsOnce) {
  int ownInactive = 0, wins = 0, opponentLosses = 0;
  rig.player.OnPlayerInactive.Add([&] { ++ownInactive; });
  rig.player.OnWin.Add([&] { ++wins; });
  rig.enemy.OnLoose.Add([&] { ++opponentLosses; });
  rig.enemy.PlayerInactive();
  // A repeated declaration must not bring a second loss or win.
  rig.enemy.PlayerInactive();
  EXPECT_EQ(ownInactive, 0);
  EXPECT_FALSE(rig.player.PlayerLost);
  EXPECT_EQ(opponentLosses, 1);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(rig.driver->State(), BattleStates::PlayerWin);
  EXPECT_TRUE(rig.settings.GameFinish);
}

// --- the camera on the driver ----------------------------------------------------------------

TEST(BattleControllerCamera, CameraFollowsTheDriversMachineOnceItIsBuiltAndStopsWhenTheDriverGoes) {
  BattleDriverRig rig;
  auto* playerPose = rig.w.Create("player pose");
  playerPose->transform().SetPosition({-6, 0, -10});
  auto* enemyPose = rig.w.Create("enemy pose");
  enemyPose->transform().SetPosition({6, 0, -10});
  auto* camera = rig.w.CreateWith<BattleCamera>("camera");
  camera->PlayerCamShootPos = &playerPose->transform();
  camera->EnemyCamShootPos = &enemyPose->transform();
  // The camera is given the driver and not a machine, so it has to pick the machine up from there.
  camera->BattleController = rig.driver;
  camera->Contructor(rig.player, rig.settings);
  rig.BothReady();
  // Covers the one-second delay after the turn change and the 0.75 s flight.
  rig.w.AdvanceSeconds(2);
  EXPECT_NEAR(camera->transform().position().x, -6, 1e-4);
  rig.w.runtime().Destroy(&rig.driver->gameObject());
  rig.w.AdvanceSeconds(1);  // no read of the gone machine
  EXPECT_NEAR(camera->transform().position().x, -6, 1e-4);
}

}  // namespace
