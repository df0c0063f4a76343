#include "scenes/DeveloperPinGame.h"

#include "common/BattleTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "multiplayer/LobbyUIManager.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "multiplayer/relay/PhotonLobbyManger.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"
#include "relay/RelayTypes.h"
#include "scenes/DeveloperRun.h"
#include "scenes/GameAssets.h"
#include "shell/flow/SceneConstsName.h"

namespace scenes {

void StartDeveloperPinGame(engine::Runtime& runtime) {
  DeveloperRun* dev = runtime.injector().TryResolve<DeveloperRun>();
  if (dev && (dev->invite || dev->awaitInvitation)) {
    engine::GameObject* go = runtime.CreateGameObject("DeveloperInvitation");
    runtime.DontDestroyOnLoad(go);
    go->AddComponent<DeveloperInvitation>()->run = dev;
    return;
  }
  if (!dev || dev->pin.empty()) return;
  engine::GameObject* go = runtime.CreateGameObject("DeveloperPinGame");
  runtime.DontDestroyOnLoad(go);
  go->AddComponent<DeveloperPinGame>()->run = dev;
}

void DeveloperPinGame::Start() {
  startedAt_ = runtime().time().time;
  auto& assets = runtime().Module<GameAssets>();
  assets.gameSettings.SetLocalGame(false);
  assets.gameSettings.GameFinish = false;
  assets.lobby.LastGame = NET_GAME_TYPE::LOCAL;
  assets.lobby.OneMoreGame = false;
  Listen(assets.lobby.OnErrorConnect, [this](const std::string& error) {
    if (!run || !run->battleOver) Fail("the network game ended: " + error);
  });
  Ask(true);
}

void DeveloperPinGame::Ask(bool create) {
  UniversalNetworkAPI* api = UniversalNetworkAPI::Instance;
  if (!api || !run) return Fail("no network facade");
  std::string name = "Player";
  int skin = 0;
  if (auto* stats = runtime().Module<UserStats::Common::UserStatInstaller>().handler()) {
    name = stats->UserData().UserName;
    skin = stats->UserData().SkinID;
  }
  engine::Handle<DeveloperPinGame> self(this);
  auto answer = [self, create](bool success, int code) {
    DeveloperPinGame* game = self.get();
    if (!game) return;
    if (success) {
      game->runtime().log().Log(std::string("Pin game: ") + (create ? "created" : "joined") + " room " + game->run->pin);
    } else if (create && code == relay::RelayErrorCode::kRoomAlreadyExists) {
      game->Ask(false);
    } else {
      game->Fail("the room request was refused with code " + std::to_string(code));
    }
  };
  if (create)
    api->CreateInvitation(run->pin, name, skin, answer);
  else
    api->ConnectInvitation(run->pin, name, skin, answer);
}

void DeveloperPinGame::Update() {
  if (runtime().scenes().activeSceneName() == Common::SceneConstsName::Game) battleSeen_ = true;
  if (!battleSeen_ && runtime().time().time - startedAt_ > kWaitForOpponent) Fail("no opponent came");
}

void DeveloperPinGame::Fail(const std::string& why) {
  if (!run || !run->networkFailure.empty()) return;
  runtime().log().Error("Pin game: " + why);
  run->networkFailure = why;
  if (run->headless) runtime().Quit();
}

}  // namespace scenes

namespace scenes {

void DeveloperInvitation::Start() {
  startedAt_ = runtime().time().time;
  auto& assets = runtime().Module<GameAssets>();
  Listen(assets.lobby.OnErrorConnect, [this](const std::string& error) {
    if (!run || !run->battleOver) Fail("the network game ended: " + error);
  });
  Listen(assets.lobby.OnConnectionLost, [this] {
    if (!run || !run->battleOver) Fail("the connection was lost");
  });
}

void DeveloperInvitation::Update() {
  engine::Runtime& rt = runtime();
  const double waited = rt.time().time - startedAt_;
  if (rt.scenes().activeSceneName() == Common::SceneConstsName::Game) battleSeen_ = true;
  if (run && run->invite && !pressed_ && waited > kMenuSettle &&
      rt.scenes().activeSceneName() == Common::SceneConstsName::MainMenu) {
    if (engine::GameObject* button = rt.Find("InvitePlayButton")) {
      pressed_ = true;
      button->GetComponent<engine::Button>()->Click();
    } else if (LobbyUIManager* ui = LobbyUIManager::Instance(rt)) {
      // The button stands in the network menu, which opens from the main menu's Online button.
      ui->ShowMainNetworkMenu(true);
    }
  }
  if (!battleSeen_ && waited > kWaitForOpponent) Fail("no opponent came");
}

void DeveloperInvitation::Fail(const std::string& why) {
  if (!run || !run->networkFailure.empty()) return;
  runtime().log().Error("Invitation game: " + why);
  run->networkFailure = why;
  if (run->headless) runtime().Quit();
}

}  // namespace scenes
