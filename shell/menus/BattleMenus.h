// The battle's menu actions, its exit confirmation and the back key.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameSettingsSystem;
class LobbyManager;
class LobbySystemNotofier;
namespace platform {
class IDevice;
}

// The battle's buttons that leave for the main menu (through the scene loader) and pause or
// resume the battle. Leaving disconnects from the relay, bans the lobby's network start panel and
// lets the lobby manager (the one set here, else the one tagged "LobbyManager") stop its action.
class ButtonsActions : public engine::Component {
 public:
  engine::Handle<LobbyManager> Lobby;

  void LoadFirstSceme();
  void PauseTheGame();
  void ResumeGame();
  void ResumeGameWithDelay();

  std::string TypeName() const override { return "ButtonsActions"; }

 protected:
  void Awake() override;
};

// The exit confirmation of a battle: the battle is paused while it is enabled and resumed when it
// is disabled, whatever the pause was before. Exit() leaves a game against the computer for the
// main menu at once, without the loader; a network game is left through the lobby, which closes
// it and goes back to the menu.
class ExitMenu : public engine::Component {
 public:
  GameSettingsSystem* m_gameSettings = nullptr;
  LobbySystemNotofier* m_LobbySys = nullptr;

  void Exit();
  std::string TypeName() const override { return "ExitMenu"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// The system's back key (Escape in the window) sends the game to the background; it keeps running.
class AndroidBackButton : public engine::Component {
 public:
  std::string TypeName() const override { return "AndroidBackButton"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Update() override;

 private:
  platform::IDevice* device_ = nullptr;
};
