// The lobby manager on its hubs: its handlers, its cancel and close rules, its scene hook.
#include "multiplayer/LobbyManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "shell/GameSettingsSystem.h"
#include "shell/flow/SceneConstsName.h"
#include "tests/support/TestWorld.h"

namespace {

using Common::SceneConstsName;

// Lets the test run the component's start a second time, as a second start of the run would.
class RestartableLobbyManager : public LobbyManager {
 public:
  using LobbyManager::Start;
};

// Reports neither a server nor a connected player, and counts disconnects, so a test can tell a
// cancel that reached the network from one that only changed the hub's state.
class CountingNetwork : public UniversalNetworkAPI {
 public:
  bool isServer() const override { return false; }
  bool IsConnectedAtLeastOnPlayer() const override { return false; }
  void Disconnect() override { ++disconnects; }
  int disconnects = 0;
};

class LobbyManagerTest : public ::testing::Test {
 protected:
  // The scenes get empty builders, so loading one creates nothing and only the scene change itself
  // reaches the manager. The manager's hubs are set before the world steps, so they are in place
  // when its first start runs.
  LobbyManagerTest() {
    for (const std::string& scene : {SceneConstsName::MainMenu, SceneConstsName::Game, SceneConstsName::LoadingScene})
      world.runtime().scenes().Register(scene, [](engine::Runtime&, engine::Scene&) {});
    world.LoadScene(SceneConstsName::MainMenu);
    manager = world.CreateWith<RestartableLobbyManager>("Lobby");
    manager->lobbyUIEvents = &ui;
    manager->m_lobbyNotifier = &hub;
    manager->m_gameSettings = &settings;
    world.Step(2);
    subs.push_back(hub.OnErrorConnect.Subscribe([this](const std::string& s) { errors.push_back(s); }));
    subs.push_back(hub.OnCreateMatchWait.Subscribe([this](bool) { ++waits; }));
    subs.push_back(hub.OnStartGame.Subscribe([this] { ++starts; }));
    // A static pointer to a member of this fixture, so the destructor has to clear it before the
    // member goes.
    UniversalNetworkAPI::Instance = &network;
  }
  // The world is declared before the hubs and would be destroyed after them. Destroying the
  // objects here lets the manager go while the hubs it points to are still alive.
  ~LobbyManagerTest() override {
    UniversalNetworkAPI::Instance = nullptr;
    world.runtime().DestroyAllObjects();
  }
  // The two steps give the scene change and the manager's answer to it time to happen before the
  // caller checks anything.
  void Load(const std::string& scene) {
    world.runtime().scenes().LoadScene(scene);
    world.Step(2);
  }

  testing_support::TestWorld world;
  LobbySystemNotofier hub;
  LobbyUIEvents ui;
  GameSettingsSystem settings;
  CountingNetwork network;
  RestartableLobbyManager* manager = nullptr;
  // Declared after the hub, so the subscriptions end before the hub they belong to is destroyed.
  std::vector<engine::Subscription> subs;
  std::vector<std::string> errors;
  int waits = 0;
  int starts = 0;
};

// With the start from the fixture's steps the manager starts three times here. A handler that
// piled up would show as a count above 1 in one of the three checks.
TEST_F(LobbyManagerTest, ARepeatedStartLeavesEachHandlerRegisteredOnce) {
  manager->Start();
  manager->Start();
  ui.QuickPlay();
  EXPECT_EQ(waits, 1) << "one quick match";
  hub.ConnectionTimeOut();
  // Comparing the whole list, not just its last entry, also fails on a second copy of the error.
  EXPECT_EQ(errors, std::vector<std::string>{LobbyManager::kNoGameFound}) << "one time-out";
  Load(SceneConstsName::Game);
  EXPECT_EQ(starts, 1) << "one battle start";
}

TEST_F(LobbyManagerTest, AConnectionTimeOutCancelsBansTheStartPanelUntilTheNextCancel) {
  ui.QuickPlay();
  hub.OneMoreGame = true;
  hub.ConnectionTimeOut();
  EXPECT_FALSE(hub.OneMoreGame) << "the action is cancelled";
  EXPECT_TRUE(LobbyManager::IsStartForbidden());
  // The literal fixes the wording the player reads; the test above compares with the constant and
  // would follow a changed text.
  EXPECT_EQ(errors, std::vector<std::string>{"Didn't find game"});
  hub.Cancel();
  EXPECT_FALSE(LobbyManager::IsStartForbidden());
}

// OneMoreGame serves as the probe: the test sets it by hand, and a cancel shows by turning it
// false.
TEST_F(LobbyManagerTest, TheSceneHookCancelsOnlyOnTheWayBackFromAnotherSceneAndStartsEachBattleOnce) {
  hub.OneMoreGame = true;
  Load(SceneConstsName::MainMenu);
  EXPECT_TRUE(hub.OneMoreGame) << "menu after menu cancels nothing";
  ui.QuickPlay();
  // Set again because QuickPlay clears it; otherwise the check after the battle loads would fail
  // without any cancel.
  hub.OneMoreGame = true;
  Load(SceneConstsName::LoadingScene);
  // Only the Game scene counts as a battle start: loading screen and battle together give 1, and
  // the Game scene loaded over itself gives 2.
  Load(SceneConstsName::Game);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(hub.OneMoreGame);
  Load(SceneConstsName::Game);
  EXPECT_EQ(starts, 2);
  Load(SceneConstsName::MainMenu);
  EXPECT_FALSE(hub.OneMoreGame) << "back from the battle ends the lobby's action";
  EXPECT_FALSE(LobbyManager::IsStartForbidden()) << "back from a network game the network menu may reopen";

  // The quick match left LastGame at a network type. Only this value differs from the return
  // above, and it turns the answer of IsStartForbidden from false to true.
  hub.LastGame = NET_GAME_TYPE::NO_GAME;
  Load(SceneConstsName::Game);
  Load(SceneConstsName::MainMenu);
  EXPECT_TRUE(LobbyManager::IsStartForbidden()) << "back from a game against the computer the main menu stays";
}

TEST_F(LobbyManagerTest, QuickMatchesSetTheirFlagsAndCloseAllRespectsTheCancelProtection) {
  hub.OneMoreGame = true;
  // Both flags start at the opposite of what the quick match must leave, so the checks below
  // cannot pass on default values.
  settings.IsBlueTooth = true;
  ui.QuickPlay();
  EXPECT_EQ(hub.LastGame, NET_GAME_TYPE::QUICK);
  EXPECT_FALSE(hub.OneMoreGame);
  EXPECT_FALSE(settings.IsBlueTooth);
  EXPECT_TRUE(settings.IsFakeMulitplayer);
  EXPECT_EQ(manager->searchName(), "BSmatch");
  EXPECT_EQ(network.disconnects, 0) << "a quick match opens no room";

  // The flag is static and outlasts the manager. It is set back below, both for the second
  // CloseAll and for the tests that run later.
  LobbyManager::NoCancelAction = true;
  hub.OneMoreGame = true;
  manager->CloseAll();
  EXPECT_TRUE(hub.OneMoreGame) << "protected: nothing is touched";
  LobbyManager::NoCancelAction = false;
  manager->CloseAll();
  EXPECT_FALSE(hub.OneMoreGame);

  // The player's cancel disconnects and clears the invitation.
  settings.SetIsInvitation(true);
  settings.InvitationArg = "link";
  // The count of disconnects was 0 up to the quick match, and CloseAll adds none either, so the 1
  // expected below belongs to this call alone.
  manager->Cancel();
  EXPECT_EQ(network.disconnects, 1);
  EXPECT_FALSE(settings.IsInvitation());
  EXPECT_EQ(settings.InvitationArg, "");
}

// Each request opens the wait at once and the delayed quick match opens it once more. Two requests
// and one start give 3 waits; if both starts survived there would be 4.
TEST_F(LobbyManagerTest, ARestartedQuickMatchCancelsFirstAndStartsHalfASecondLater) {
  manager->IvokeQuickConnect();
  manager->IvokeQuickConnect();
  EXPECT_EQ(waits, 2);
  // The delay is checked from both sides: nothing has started at 0.45 s, and the match has started
  // by 0.55 s.
  world.AdvanceSeconds(0.45);
  EXPECT_NE(hub.LastGame, NET_GAME_TYPE::QUICK);
  world.AdvanceSeconds(0.1);
  EXPECT_EQ(hub.LastGame, NET_GAME_TYPE::QUICK);
  EXPECT_EQ(waits, 3) << "the second request dropped the first one's pending start";
}

}  // namespace
