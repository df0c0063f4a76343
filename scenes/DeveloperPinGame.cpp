#include "scenes/DeveloperPinGame.h"

#include "common/BattleTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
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
