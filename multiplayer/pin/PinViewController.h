// The pin popups: choose to create or join, show a created pin, type one in.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}
class GameSettingsSystem;
class LobbySystemNotofier;
class LobbyUIEvents;
class NetworkSelectionUI;
class PinView;
namespace UserStats::Common {
class UserStatsHandler;
}

// Opens the choice popup on the menu's local-play button. Creating draws a six-digit pin (100000 to
// 999998), shows it spaced out and creates the relay room of that name; the create popup stays up
// until another player is seen in the room, then the create-match wait opens and every pin popup
// closes. Joining shows the entry popup (its entry takes the keyboard at once). The lobby's cancel
// closes all three. `Instance` is the controller of the loaded main menu.
class PinViewController : public engine::Component {
 public:
  static constexpr int kFirstPin = 100000;
  static constexpr int kPinsEnd = 999999;  // excluded

  static inline PinViewController* Instance = nullptr;

  PinView* Choose = nullptr;
  PinView* Create = nullptr;
  PinView* Connect = nullptr;
  engine::Text* CreatePinCode = nullptr;
  NetworkSelectionUI* NetworkSelectionUi = nullptr;
  UserStats::Common::UserStatsHandler* _userStats = nullptr;
  LobbySystemNotofier* m_lobbyNotifier = nullptr;
  GameSettingsSystem* m_gameSettings = nullptr;
  LobbyUIEvents* lobbyUIEvents = nullptr;

  void OnChoseMode();
  void OnChooseCreateGame();
  void CreatePin(const std::string& pin);
  void OnChooseConnectGame();
  void OnConnectWithPin(const std::string& pin);
  void Disconnect();
  void OnCancel();
  bool isToCreatePin() const { return _isToCreatePin; }
  // Six digits with single blanks between them.
  static std::string Spaced(const std::string& pin);

  std::string TypeName() const override { return "PinViewController"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool _isToCreatePin = false;
};
