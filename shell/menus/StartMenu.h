// The main menu: a game against the computer, the network menu, quitting.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameSettingsSystem;
class LobbySystemNotofier;
class SpineAnimationConfig;
namespace engine {
class CanvasGroup;
}
namespace com::Graphics::UI::AdsView {
class StartGamePopupForAds;
}
namespace UserStats::Common {
class UserStatsHandler;
}

// The menu of the "Start" scene. The play button's call waits 0.2 s (a delayed call by name, so
// a second tap within that time queues a second one), gives the computer a skin other than the
// player's, marks the match as local and loads "Game" through the scene loader unless the battle
// is already the active scene. The network button's call (0.2 s later too) marks the match as a
// network one, lets the lobby show its network menu again and opens it. StartFromAds runs the pre-match advert step first when the ad
// timer says one is due, without waiting for it. `Instance` is the menu while it exists.
class StartMenu : public engine::Component {
 public:
  static StartMenu* Instance(engine::Runtime& runtime);

  UserStats::Common::UserStatsHandler* _userStats = nullptr;
  GameSettingsSystem* m_gameSettings = nullptr;
  LobbySystemNotofier* _lobbySystemNotofier = nullptr;
  const SpineAnimationConfig* _animationConfig = nullptr;
  engine::CanvasGroup* _canvasGroup = nullptr;
  // The pre-match advertising step; when unset, the one found in the loaded scenes.
  engine::Handle<com::Graphics::UI::AdsView::StartGamePopupForAds> AdPopup;

  void StartGame();
  void I_StartGame();
  void LoadStartGame();
  void StartNetGame();
  void I_StartNetGame();
  void ShowHideMenu(bool val);
  void StartFromAds(const std::function<void()>& loadLoagic);
  void Exit();

  std::string TypeName() const override { return "StartMenu"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline StartMenu* instance = nullptr;
};
