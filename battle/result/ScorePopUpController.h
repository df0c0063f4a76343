// The score popup at the end of a battle.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameSettingsSystem;
class ModalWindowCtrl;
class ButtonsActions;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The buttons of one platform: the holder, and the set shown in network and in local games.
struct WinLoseButtons {
  int gamePlatform = 1;  // ScorePopUpController::GamePlatform
  engine::GameObject* buttonHolder = nullptr;
  engine::GameObject* endGameMultiplayerButton = nullptr;
  engine::GameObject* endGameSingleplayerButton = nullptr;
};

// Shows the win or loss badge with the points and coins counted up, the video button that
// multiplies the coins and the buttons to leave; after a watched video a game against the
// computer goes back to the menu by itself and a network game offers the rematch.
class ScorePopUpController : public engine::Component {
 public:
  enum class GameStatus { Win = 0, Lose = 1 };
  enum class GamePlatform { Steam = 0, Mobile = 1 };
  static constexpr float kAfterVideo = 2.25f;

  GameSettingsSystem* gameSettings = nullptr;
  engine::GameObject* scoreFade = nullptr;
  engine::GameObject* scorePopUp = nullptr;
  engine::GameObject* winCake = nullptr;
  engine::GameObject* loseCake = nullptr;
  engine::Handle<ButtonsActions> closePopUpButton;
  engine::GameObject* revengeModule = nullptr;
  engine::GameObject* opponentDisconnect = nullptr;
  engine::GameObject* adButton = nullptr;
  engine::Text* adMultiText = nullptr;
  engine::Handle<ModalWindowCtrl> choseRevenge;
  std::vector<WinLoseButtons> winLoseButtons;
  WinLoseButtons winLosePlatformButtons;

  void ShowScorePanel(GameStatus status);
  void HideScorePanel();
  void AdWatched();
  void ShowRevangeRequest();
  void OnEndGamePlayerDisconnect();

  bool shown() const;
  std::string TypeName() const override { return "ScorePopUpController"; }

 protected:
  void Start() override;

 private:
  bool LocalGame() const;
};
