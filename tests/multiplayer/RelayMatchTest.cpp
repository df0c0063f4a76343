// A pin game on this device against a scripted opponent on the in-process relay: the room, the
// battle's calls both ways, the move clock, inactivity and rematches.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleController.h"
#include "battle/BoardAnimationEventHandler.h"
#include "battle/fleet/ShipData.h"
#include "battle/result/ScorePopUpController.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "multiplayer/relay/NetworkGameManager.h"
#include "multiplayer/relay/PhotonLobbyManger.h"
#include "scenes/GameAssets.h"
#include "shell/flow/SceneConstsName.h"
#include "tests/multiplayer/RelayMatchWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

using namespace MatchCalls;
using multiplayer_test::RelayMatchWorld;

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<std::string> Errors(RelayMatchWorld& w) {
  std::vector<std::string> out;
  for (const engine::LogEntry& e : w.world().log().Entries())
    if (e.level == engine::LogLevel::Error) out.push_back(e.message);
  return out;
}

// The button called `name` among the children of the object called `window`.
engine::GameObject* ButtonIn(RelayMatchWorld& w, const char* window, const char* name) {
  engine::GameObject* root = w.runtime().Find(window);
  if (!root) return nullptr;
  for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true))
    if (b->gameObject().name() == name) return &b->gameObject();
  return nullptr;
}

float TimeOf(const relay::RelayCall& call) { return std::get<float>(call.args.at(0)); }

// The device's turn with the gate open, once its fleet is placed (the placement countdown does it).
bool DevicesTurn(RelayMatchWorld& w, double maxSeconds = 150) {
  return w.world().RunUntil(
      [&] {
        BattleController* d = w.driver();
        return d && d->State() == BattleStates::PlayerTurn && BoardAnimationEventHandler::Instance &&
               !BoardAnimationEventHandler::Instance->IsAnimating;
      },
      maxSeconds);
}

TEST(RelayMatch, APinGameMeetsTheOpponentLoadsTheBattleAndTakesWhatCameWhileItLoaded) {
  RelayMatchWorld w;
  ASSERT_TRUE(w.PeerJoins("Rival", 2));
  // The opponent is quicker: its ready and its fleet arrive while this device still loads the battle.
  w.PeerOpens();
  ASSERT_TRUE(w.InBattle());
  EXPECT_TRUE(Has(w.lobbyLines, "name Fake Player")) << ::testing::PrintToString(w.lobbyLines);
  EXPECT_TRUE(Has(w.lobbyLines, "enemy name Rival"));
  EXPECT_TRUE(Has(w.lobbyLines, "skin 2"));
  EXPECT_TRUE(w.api().isServer());
  EXPECT_FALSE(w.assets().gameSettings.LocalGame());
  BattleSystemNotofier& own = w.assets().playerHub();
  ASSERT_TRUE(w.world().RunUntil([&] { return own.EnemyReady() && w.driver()->m_opponents().size() == 4; }, 5));

  // The autoplayed side gets ready, sends its fleet once and, as the room's creator, shoots first.
  ASSERT_TRUE(w.world().RunUntil([&] { return w.Heard("RpcReceiveShoot") + w.Heard("RpcReceiveCustomShoot") > 0; }, 120));
  EXPECT_TRUE(BattleController::IsHost);
  EXPECT_EQ(w.Heard("RpcPlayerReady"), 1);
  EXPECT_EQ(w.Heard("RpcEnenyShowRemainShip"), 10);
  EXPECT_EQ(Errors(w), std::vector<std::string>{});

  // The opponent's word is checked: a call it cannot make, a shot out of its turn, its claim on
  // this side's clock, and its copy of an answer this device already gave are all left out.
  int enemyShots = 0, ownAnswers = 0, wins = 0;
  std::vector<engine::Subscription> s;
  s.push_back(own.OnEnemyShoot.Subscribe([&](int, int) { ++enemyShots; }));
  s.push_back(own.OnPlayerShootResult.Subscribe([&](int, SHOOT_RESULT, int) { ++ownAnswers; }));
  s.push_back(own.OnWin.Subscribe([&] { ++wins; }));
  w.peer->SendCall({1, "RpcReceiveShoot", {std::int32_t{2570}, std::int32_t{0}}});
  w.PeerSends(ReceiveShoot{0, 0});
  w.PeerSends(UpdateTimer{1.5f});
  const relay::RelayCall firstShot = w.HeardCalls(w.Heard("RpcReceiveShoot") ? "RpcReceiveShoot" : "RpcReceiveCustomShoot").front();
  w.PeerSends(ReceiveShootResult{std::get<std::int32_t>(firstShot.args.at(0)), 1, 0});
  w.PeerSends(SwitchToPlayerTurn{true});
  w.world().Step(3);
  EXPECT_TRUE(w.world().log().Contains("Dropped opponent call: RpcReceiveShoot: cell 2570 is off the board"));
  EXPECT_TRUE(w.world().log().Contains("Refused RpcReceiveShoot at 0: it is not the opponent's turn"));
  EXPECT_TRUE(w.world().log().Contains("Refused RpcSwitchToPlayerTurn"));
  EXPECT_EQ(enemyShots, 0);
  EXPECT_EQ(ownAnswers, 0);
  EXPECT_FLOAT_EQ(w.assets().enemyHub().CurrentTime(), 1.5f);
  EXPECT_NE(own.CurrentTime(), 1.5f);

  // The opponent's device saw its last ship sink: this side wins, once.
  w.PeerSends(PlayerLoose{});
  w.PeerSends(PlayerLoose{});
  ASSERT_TRUE(w.world().RunUntil([&] { return w.run.battleOver; }, 10));
  EXPECT_EQ(wins, 1);
  EXPECT_NE(w.run.summary.find("winner player"), std::string::npos) << w.run.summary;
}

TEST(RelayMatch, AJoinThatNamesNoRoomIsReportedOnceAndNotAskedAgain) {
  RelayMatchWorld w(false, false);
  std::vector<std::pair<bool, int>> answers;
  w.api().ConnectInvitation("999999", "Player", 0, [&](bool ok, int code) { answers.push_back({ok, code}); });
  ASSERT_TRUE(w.world().RunUntil([&] { return !answers.empty(); }, 10));
  EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{false, 32758}}));
  // The room appears later: the failed request stays failed behind the player's error.
  w.peer->Connect("1");
  ASSERT_TRUE(w.world().RunUntil([&] { return w.peer->IsConnectedAndReady(); }, 5));
  w.peer->CreateRoom("999999", 2);
  w.relay.Tick();
  w.world().AdvanceSeconds(5);
  EXPECT_FALSE(w.device->InRoom());
  EXPECT_EQ(answers.size(), 1u);
}

// What the player gets when the opponent or the relay goes, before, during and after the battle.
TEST(RelayMatch, LosingTheOpponentOrTheRelayPausesTheBattleAndSaysWhy) {
  enum class When { BeforeTheBattle, DuringTheBattle, AfterTheBattle, RelayStopped };
  struct Case {
    const char* name;
    When when;
    bool paused;
    const char* lobbyLine;  // null: no lobby error
    bool endGameDisconnect;
  };
  const Case cases[] = {
      {"opponent leaves in the 2 s before the battle", When::BeforeTheBattle, false, "error Left room", false},
      {"opponent leaves mid-battle", When::DuringTheBattle, true, "error Left room", false},
      {"opponent leaves the finished battle", When::AfterTheBattle, true, nullptr, true},
      {"this device's relay stops mid-battle", When::RelayStopped, true, "error DisconnectByServerLogic", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RelayMatchWorld w;
    int endGameDisconnects = 0;
    engine::Subscription gone = PhotonLobbyManger::OnEndGamePlayerDisconnect.Subscribe([&] { ++endGameDisconnects; });
    ASSERT_TRUE(w.PeerJoins());
    if (c.when == When::BeforeTheBattle) {
      w.world().AdvanceSeconds(1);
      w.peer->LeaveRoom();
      w.world().AdvanceSeconds(5);
      EXPECT_NE(w.scene(), Common::SceneConstsName::Game);
    } else {
      w.PeerOpens();
      ASSERT_TRUE(w.InBattle());
      ASSERT_TRUE(w.world().RunUntil([&] { return w.Heard("RpcPlayerReady") > 0; }, 30));
      if (c.when == When::AfterTheBattle) {
        w.PeerSends(PlayerLoose{});
        ASSERT_TRUE(w.world().RunUntil([&] { return GamePause::Finished; }, 5));
      }
      if (c.when == When::RelayStopped)
        w.relay.DropAll();
      else
        w.peer->LeaveRoom();
      w.world().Step(5);
      EXPECT_EQ(GamePause::Pause, c.paused);
      EXPECT_FALSE(w.device->InRoom());
    }
    if (c.lobbyLine)
      EXPECT_TRUE(Has(w.lobbyLines, c.lobbyLine));
    else
      EXPECT_TRUE(std::none_of(w.lobbyLines.begin(), w.lobbyLines.end(),
                               [](const std::string& l) { return l.rfind("error", 0) == 0; }));
    EXPECT_EQ(endGameDisconnects, c.endGameDisconnect ? 1 : 0);
    if (c.endGameDisconnect) {
      auto* popup = w.runtime().FindObjectOfType<ScorePopUpController>(true);
      ASSERT_TRUE(popup && popup->opponentDisconnect);
      EXPECT_TRUE(popup->opponentDisconnect->activeSelf());
      EXPECT_FALSE(popup->revengeModule->activeSelf());
    }
  }
}

TEST(RelayMatch, TheMoveClockTicksEveryHalfSecondAndStandsStillWhileTheGateIsClosed) {
  RelayMatchWorld w(true, false);
  ASSERT_TRUE(w.PeerJoins());
  w.PeerOpens();
  ASSERT_TRUE(w.InBattle());
  ASSERT_TRUE(DevicesTurn(w));
  // The opponent's device started its own view of this turn: it says this device's player moves.
  w.PeerSends(PlayerMove{true});
  w.world().Step();
  w.heard.calls.clear();
  w.world().AdvanceSeconds(2.1);
  std::vector<relay::RelayCall> ticks = w.HeardCalls("OnUpdateTimer");
  ASSERT_EQ(ticks.size(), 4u);
  for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(TimeOf(ticks[i - 1]) - TimeOf(ticks[i]), 0.5f, 0.04f);
  EXPECT_FLOAT_EQ(w.assets().playerHub().CurrentTime(), TimeOf(ticks.back()));

  BoardAnimationEventHandler::Instance->IsAnimating = true;
  w.heard.calls.clear();
  w.world().AdvanceSeconds(3);
  EXPECT_EQ(w.Heard("OnUpdateTimer"), 0);
  BoardAnimationEventHandler::Instance->IsAnimating = false;
  ASSERT_TRUE(w.world().RunUntil([&] { return w.Heard("OnUpdateTimer") > 0; }, 1));
  EXPECT_NEAR(TimeOf(ticks.back()) - TimeOf(w.HeardCalls("OnUpdateTimer").front()), 0.5f, 0.04f);
}

TEST(RelayMatch, MoveTimeOutsDeclareASideInactiveOnBothDevices) {
  // This side lets its turns run out; the opponent takes each turn and hands it back.
  {
    SCOPED_TRACE("this side inactive");
    RelayMatchWorld w(true, false);
    ASSERT_TRUE(w.PeerJoins());
    w.PeerOpens();
    ASSERT_TRUE(w.InBattle());
    for (int turn = 0; turn < 6 && w.Heard("RpcPlayerInactive") == 0; ++turn) {
      SCOPED_TRACE(turn);
      ASSERT_TRUE(DevicesTurn(w));
      w.PeerSends(PlayerMove{true});
      ASSERT_TRUE(w.world().RunUntil(
          [&] {
            auto t = w.HeardCalls("OnUpdateTimer");
            return w.Heard("RpcPlayerInactive") > 0 || (!t.empty() && TimeOf(t.back()) == 0);
          },
          20));
      if (w.Heard("RpcPlayerInactive")) break;
      w.heard.calls.clear();
      w.world().AdvanceSeconds(0.5);
      w.PeerSends(StateChanged{static_cast<int>(BattleStates::PlayerTurn)});
      w.world().AdvanceSeconds(1.5);
      w.PeerSends(StateChanged{static_cast<int>(BattleStates::EnemyTurn)});
    }
    EXPECT_EQ(w.Heard("RpcPlayerInactive"), 1);
    EXPECT_TRUE(w.assets().playerHub().PlayerLost);
    EXPECT_TRUE(Has(w.lobbyLines, "close connection"));
  }
  {
    SCOPED_TRACE("the opponent inactive");
    RelayMatchWorld w;
    ASSERT_TRUE(w.PeerJoins());
    w.PeerOpens();
    ASSERT_TRUE(w.InBattle());
    ASSERT_TRUE(w.world().RunUntil([&] { return w.Heard("RpcPlayerReady") > 0; }, 30));
    w.PeerSends(MatchCalls::PlayerInactive{});
    ASSERT_TRUE(w.world().RunUntil([&] { return w.run.battleOver; }, 10));
    EXPECT_NE(w.run.summary.find("winner player"), std::string::npos) << w.run.summary;
    EXPECT_TRUE(w.world().log().Contains("EnemyInactive"));
    EXPECT_TRUE(Has(w.lobbyLines, "close connection"));
  }
}

// Both ask for a rematch, in either order: one new battle in the same room, the other side first,
// and one manager sending each call once.
TEST(RelayMatch, ARematchInEitherOrderKeepsTheRoomAndSwapsTheFirstMover) {
  for (bool peerAsksFirst : {true, false}) {
    SCOPED_TRACE(peerAsksFirst ? "opponent asks first" : "this side asks first");
    RelayMatchWorld w;
    ASSERT_TRUE(w.PeerJoins());
    w.PeerOpens();
    ASSERT_TRUE(w.InBattle());
    ASSERT_TRUE(w.world().RunUntil([&] { return w.Heard("RpcPlayerReady") > 0; }, 30));
    EXPECT_TRUE(BattleController::IsHost);
    w.PeerSends(PlayerLoose{});
    engine::GameObject* rematch = nullptr;
    ASSERT_TRUE(w.world().RunUntil(
        [&] {
          rematch = w.runtime().Find("ResultNetRematchButton");
          return rematch && rematch->activeInHierarchy();
        },
        10));
    w.world().AdvanceSeconds(1);  // the popup has grown
    int gameLoads = 0;
    engine::Subscription loads = w.runtime().scenes().sceneLoaded.Subscribe(
        [&](const std::string& name, engine::LoadSceneMode) { gameLoads += name == Common::SceneConstsName::Game; });
    if (peerAsksFirst) {
      // The opponent's wish opens its window over the result: the player says yes there.
      w.PeerSends(RevengeRequest{});
      engine::GameObject* yes = nullptr;
      ASSERT_TRUE(w.world().RunUntil(
          [&] {
            yes = ButtonIn(w, "EnemyRevenge", "RevengeYesButton");
            return yes && yes->activeInHierarchy();
          },
          5));
      w.world().AdvanceSeconds(1);
      testing_support::TapElement(w.world(), *yes);
    } else {
      testing_support::TapElement(w.world(), *rematch);
    }
    if (!peerAsksFirst) {
      w.world().AdvanceSeconds(1);
      EXPECT_EQ(gameLoads, 0) << "one wish alone restarts nothing";
      w.PeerSends(RevengeRequest{});
    }
    ASSERT_TRUE(w.world().RunUntil([&] { return gameLoads == 1; }, 10));
    EXPECT_EQ(w.Heard("RpcRevengeRequest"), 1);
    w.heard.calls.clear();
    ASSERT_TRUE(w.InBattle());
    w.PeerOpens();
    ASSERT_TRUE(w.world().RunUntil([&] { return w.Heard("RpcEnenyShowRemainShip") == 10; }, 120));
    w.world().AdvanceSeconds(3);
    EXPECT_EQ(gameLoads, 1);
    EXPECT_TRUE(w.device->InRoom());
    EXPECT_FALSE(BattleController::IsHost);
    EXPECT_EQ(w.Heard("RpcPlayerReady"), 1);
    EXPECT_EQ(w.Heard("RpcEnenyShowRemainShip"), 10);
  }
}

}  // namespace
