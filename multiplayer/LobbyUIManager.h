// The network menu of the main menu: its panels and its play buttons.
#pragma once

#include "engine/core/Component.h"

class GameSettingsSystem;
class LobbyUIEvents;
namespace engine {
class GameObject;
}

// Shows and hides the network panels of the "Start" scene and turns the play buttons into the
// events of the play-mode hub, whose subscribers start the modes. Opening the main network menu
// hides the main menu, closing it shows the main menu again. This build is the mobile layout:
// the mobile buttons are shown and the desktop ones hidden. `Instance` is the manager of the
// loaded scenes, looked up again once the one it knew is gone.
class LobbyUIManager : public engine::Component {
 public:
  static LobbyUIManager* Instance(engine::Runtime& runtime);

  LobbyUIEvents* lobbyUIEvents = nullptr;
  GameSettingsSystem* gameSettings = nullptr;
  engine::GameObject* localNetworkMenu = nullptr;
  engine::GameObject* mainNetworkMenu = nullptr;
  engine::GameObject* steamCtrls = nullptr;
  engine::GameObject* mobileCtrls = nullptr;

  void ShowHideLobby(bool val);
  void ShowMainNetworkMenu(bool val);
  void ShowLocalNetworkMenu(bool val);
  void QuickPlay();
  void LocalPlay();
  void GameCenterPlay();
  void SteamPlay();
  void BlueToothPlay();
  void DelayLocalPlay();
  // The local game browser in place of the main network menu, listing local-network games.
  void OpenLocalGameBrowser();
  void HideLobbyOnKeyTable() {}

  std::string TypeName() const override { return "LobbyUIManager"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline LobbyUIManager* instance = nullptr;
};

// Lifts the lobby's cancel protection half a second after the main menu has started, once the
// scene change that set it is over.
class LobbyCancelActionAllower : public engine::Component {
 public:
  std::string TypeName() const override { return "LobbyCancelActionAllower"; }

 protected:
  void Start() override;
};
