// When the battle's hints show: the idle shot hint of the player's turn and the enemy-turn hint.
#pragma once

#include <vector>

#include "common/BattleTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

class BattleController;
class BattleSystemNotofier;
class HindHandler;
namespace engine {
class Text;
}

// Sits on the player's battle driver and listens to its hub. Once the player's turn has begun,
// an idle counter ticks once a second and shows `Hint` at the 16th tick, 16 s after it started;
// every start replaces the running counter. A hit, a sinking or the computer's miss starts it
// afresh, any shot result or the enemy's turn hides the hint, and a win or a loss stops hints for
// the rest of the battle. During placement nothing counts.
// The enemy-turn hint (`HintEnemy`, network games) shows 3 s into an enemy's turn, once per arming
// by StartToShowEnemyHint; a player's turn always hides it. The "used up" flag is shared by every
// controller of the process, across battles. In a game against the computer both hints are hidden
// when the controller is enabled.
class HindController : public engine::Component {
 public:
  HindHandler* Hint = nullptr;
  HindHandler* HintEnemy = nullptr;
  engine::Text* timeTxt = nullptr;  // kept for the scene's layout; never read

  // Arms the enemy-turn hint: it may show once more.
  void StartToShowEnemyHint();
  // The delayed step of an enemy's turn: shows the armed enemy-turn hint once.
  void SetToTrueShow();

  // The process-wide "enemy-turn hint used up" flag.
  static bool ShowHintOnce() { return _showHintOnce; }
  bool counting() const { return _counter.IsRunning(); }

  std::string TypeName() const override { return "HindController"; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscrive();
  void StartToCalculateToShowHint();
  engine::Routine IShowHintDetecter();
  void ShowHint();
  void StopAll();

  void OnPlayerShootResult(SHOOT_RESULT result);
  void EnemyPlayerSink();
  void OnEnemyShootResult(SHOOT_RESULT result);
  void OnPlayerMove();
  void OnPlayerStateChange(BattleStates value);
  void DontShowHintEver();

  BattleSystemNotofier* _notifiere = nullptr;
  engine::RoutineHandle _counter;
  bool _isHintValid = true;
  bool _isToShowEnemyHint = false;  // never read
  BattleController* _battleController = nullptr;
  BattleStates _currentState = BattleStates::PlacingShips;
  static inline bool _showHintOnce = false;
  bool _wasFirstMove = false;
  bool _canShowHint = false;
  std::vector<engine::Subscription> _subscriptions;
};
