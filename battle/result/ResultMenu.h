// The flow after a battle ends: the pause, the wait, the score popup, and leaving or playing on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BattleSystemNotofier;
class GameSettingsSystem;
class LobbySystemNotofier;
class ModalWindowCtrl;
class ScorePopUpController;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Handles the first end of the battle only (a loss reported after a win changes nothing): it
// stops the battle's input and opens the score popup 2 s after a win, or, after a loss, moves the
// camera to the loser's view from 3 s on (2 s in Bluetooth games) and opens it 4 s after the
// camera arrives. Each win of the run counts toward the menu's rate prompt.
class ResultMenu : public engine::Component {
 public:
  static constexpr float kWinDelay = 2;
  static constexpr float kLoseDelay = 3;
  static constexpr float kLoseDelayBluetooth = 2;
  static constexpr float kCameraMove = 2;
  static constexpr float kLosePopupDelay = 4;

  BattleSystemNotofier* m_battleSystemNotifier = nullptr;
  BattleSystemNotofier* m_enemySystemNotifier = nullptr;
  GameSettingsSystem* m_gameSettings = nullptr;
  LobbySystemNotofier* m_LobbySystem = nullptr;
  engine::Handle<ScorePopUpController> scorePopUpController;
  engine::GameObject* m_enemyExit = nullptr;
  engine::Handle<ModalWindowCtrl> m_playerRevenge;
  engine::Handle<ModalWindowCtrl> m_enemyRevenge;
  engine::GameObject* playerRevengeObject = nullptr;
  engine::GameObject* enemyRevengeObject = nullptr;
  engine::Handle<engine::GameObject> _shipPlacemntHolder;
  engine::Transform* _mainCamera = nullptr;
  engine::Transform* _onLoserPosition = nullptr;
  bool _connectionLost = false;
  bool endGameInitialized = false;

  void Win();
  void Loose();
  void Restart();
  void Exit();
  void RevengeRequest() { Revenge(); }
  void Revenge();
  void OnPlayerRevenge();
  void OnEnemyRevenge();
  void OnConnectionLost();
  void OnEndGamePlayerDisconnect();
  void InactivePlayer() {}

  std::string TypeName() const override { return "ResultMenu"; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void I_Win();
  void I_Lose();
  void LosePopup();
  void HidePlacement();
  bool LocalGame() const;
};
