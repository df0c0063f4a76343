/*
 * Drives a scripted network game from the switches in the shared DeveloperRun and writes there why
 * it failed. StartDeveloperPinGame chooses between two components that outlive scene changes. The
 * pin one either asks the network facade for a room or taps its way through the popups; the
 * invitation one presses the invite button or just waits. Both latch the moment the battle scene
 * appears, which switches off the opponent timeout, and both send lobby errors to a Fail that
 * keeps the first reason and quits a headless run.
 */
#include "scenes/DeveloperPinGame.h"

#include "common/BattleTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
  // Invitation switches win: with one of them set, a pin in the same run is not looked at.
  if (dev && (dev->invite || dev->awaitInvitation)) {
    engine::GameObject* go = runtime.CreateGameObject("DeveloperInvitation");
    runtime.DontDestroyOnLoad(go);
    go->AddComponent<DeveloperInvitation>()->run = dev;
    return;
  }
  // An empty pin is enough with pinPopups, because the create popup supplies its own; without
  // popups there would be no room to ask for.
  if (!dev || (dev->pin.empty() && !dev->pinPopups)) return;
  engine::GameObject* go = runtime.CreateGameObject("DeveloperPinGame");
  runtime.DontDestroyOnLoad(go);
  go->AddComponent<DeveloperPinGame>()->run = dev;
}

void DeveloperPinGame::Start() {
  startedAt_ = runtime().time().time;
  nextStepAt_ = startedAt_ + kMenuSettle;
  auto& assets = runtime().Module<GameAssets>();
  assets.gameSettings.SetLocalGame(false);
  assets.gameSettings.GameFinish = false;
  assets.lobby.LastGame = NET_GAME_TYPE::LOCAL;
  assets.lobby.OneMoreGame = false;
  // Once battleOver is set, a closing connection is the normal end and records no failure.
  Listen(assets.lobby.OnErrorConnect, [this](const std::string& error) {
    if (!run || !run->battleOver) Fail("the network game ended: " + error);
  });
  if (run && run->pinPopups) {
    // The popups ask for the room as they do for a player; a refused pin or a lost connection ends the run.
    Listen(assets.lobby.OnErrorConnect_Photon,
           [this](int code) { Fail("the pin was refused with code " + std::to_string(code)); });
    Listen(assets.lobby.OnConnectionLost, [this] {
      if (!run || !run->battleOver) Fail("the connection was lost");
    });
    return;
  }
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
  // The answer can come after this component is gone, so the callback holds a handle and does
  // nothing when it resolves to null.
  engine::Handle<DeveloperPinGame> self(this);
  auto answer = [self, create](bool success, int code) {
    DeveloperPinGame* game = self.get();
    if (!game) return;
    if (success) {
      game->runtime().log().Log(std::string("Pin game: ") + (create ? "created" : "joined") + " room " + game->run->pin);
    } else if (create && code == relay::RelayErrorCode::kRoomAlreadyExists) {
      // Falling back to joining happens at most once: the second request carries create == false,
      // so another refusal, even with this code, goes to Fail.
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
  engine::Runtime& rt = runtime();
  if (rt.scenes().activeSceneName() == Common::SceneConstsName::Game) battleSeen_ = true;
  // StepThroughPopups stands last in the condition because it taps as a side effect. A step taken
  // at 2.0 s puts the next at 2.5 s or later; a step that finds nothing ready leaves nextStepAt_
  // alone and is tried again on the next Update.
  if (run && run->pinPopups && !popupsDone_ && rt.time().time >= nextStepAt_ &&
      rt.scenes().activeSceneName() == Common::SceneConstsName::MainMenu && StepThroughPopups())
    nextStepAt_ = rt.time().time + kTapGap;
  if (!battleSeen_ && runtime().time().time - startedAt_ > kWaitForOpponent) Fail("no opponent came");
}

// Looks at the innermost popup first, since a button of an earlier screen may still be active
// beneath it, and takes at most one step a call.
bool DeveloperPinGame::StepThroughPopups() {
  engine::Runtime& rt = runtime();
  auto shown = [&rt](const char* name) {
    engine::GameObject* go = rt.Find(name);
    return go && go->activeInHierarchy();
  };
  const bool create = run->pin.empty();
  if (create && shown("PinCreate")) {
    std::string pin;
    if (engine::GameObject* go = rt.Find("PinCodeText"))
      if (auto* text = go->GetComponent<engine::Text>())
        for (char c : text->text)
          if (c != ' ') pin += c;
    // A missing or still blank label is retried later; spaces are dropped above, so "12 34" is
    // logged as 1234.
    if (pin.empty()) return false;
    rt.log().Log("Pin game: the create popup shows pin " + pin);
    popupsDone_ = true;
    return true;
  }
  if (!create && shown("PinConnect")) {
    rt.Module<engine::Input>().TypeText(run->pin);
    rt.log().Log("Pin game: typed pin " + run->pin);
    popupsDone_ = true;
    return true;
  }
  if (shown("PinChoose")) return TapShown(create ? "PinCreateButton" : "PinJoinButton");
  return TapShown("PinPlayButton") || TapShown("OnlineButton");
}

bool DeveloperPinGame::TapShown(const std::string& name) {
  engine::GameObject* go = runtime().Find(name);
  auto* rect = go && go->activeInHierarchy() ? go->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return false;
  const engine::Rect r = rect->screenRect();
  runtime().Module<engine::Input>().TouchTap({r.x + r.width / 2, r.y + r.height / 2});
  return true;
}

// The first reason stays, since a non-empty networkFailure blocks later calls; Update may
// therefore call this every frame after the timeout.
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
  // With awaitInvitation alone this block is skipped and just the timeout below runs.
  if (run && run->invite && !pressed_ && waited > kMenuSettle &&
      rt.scenes().activeSceneName() == Common::SceneConstsName::MainMenu) {
    // While the button is not found, pressed_ stays false, so it is looked for again on the next
    // Update, after the menu has been opened below.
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
