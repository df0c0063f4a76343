// The turn state machine of one battle side.
#pragma once

#include <functional>
#include <vector>

#include "common/BattleSystemNotofier.h"

class GameSettingsSystem;

namespace engine {
class Logger;
}

namespace StateSystem {

// Told once when the battle starts.
class IStateSubscriber {
 public:
  virtual ~IStateSubscriber() = default;
  virtual void OnStartGame() = 0;
};

// Decides whose turn it is for one side, over its own hub and the opponent's. It starts the
// battle on the second ready event, applies the turn rule (a plain shot that hits keeps the turn,
// a miss or any special weapon passes it, a radar passes it when fired), follows the state the
// opponent reports (changes less than 1 s apart are ignored), takes the turn when the opponent's
// clock runs out (at most once per 5 s) and stays in a win or a loss. The short guards run on the
// monotonic clock, so a device clock that is set back does not freeze them.
// Subscriptions end with Dispose or with the machine; they may outlive either hub safely.
class StateController {
 public:
  using Clock = std::function<double()>;  // monotonic seconds

  StateController(BattleSystemNotofier& playerNotifier, BattleSystemNotofier& enemyNotifier,
                  const GameSettingsSystem& gameSettings, bool isHost, Clock clock, engine::Logger* log = nullptr);
  ~StateController();
  StateController(const StateController&) = delete;
  StateController& operator=(const StateController&) = delete;

  BattleStates State() const { return _state; }
  void AddSubscriber(IStateSubscriber* subscriber) { _subscribers.push_back(subscriber); }
  void RemoveSubscriber(IStateSubscriber* subscriber);

  void PlayerTurn();
  void EnemyTurn();
  // A move clock ran out.
  void TimeOut();
  void EnemyInactive() { PlayerTurn(); }
  void Dispose();

 private:
  void OnEnemyReady();
  void OnPlayerReady();
  void OnPlayerShootResult(int cellId, SHOOT_RESULT result, int type);
  void OnWin();
  void OnLoose();
  void SwichMove(bool playerMove);
  void OnPlayerShoot(int cellId, int type);
  void OnEnemyShootResult(int cellId, SHOOT_RESULT result, int type);
  void OnEnemyShoot(int cellId, int type);
  void OnEnemyStateChange(BattleStates value);
  void StartGame();
  bool Over() const { return _state == BattleStates::PlayerWin || _state == BattleStates::EnemyWin; }

  BattleSystemNotofier& _playerNotifier;
  BattleSystemNotofier& _enemyNotifier;
  BattleStates _state = BattleStates::PlacingShips;
  std::vector<IStateSubscriber*> _subscribers;
  const GameSettingsSystem& _gameSettings;
  bool _isPlayerReady = false;
  bool _isEnemyReady = false;
  bool _isHost;
  BattleStates _previousValue = BattleStates::PlayerReadyToPlay;
  double _lastChange;
  bool _isStarted = false;
  double _lastTimeOut;
  Clock _clock;
  engine::Logger* _log;
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace StateSystem
