// The countdowns of a network battle: the placement time, then each side's move clock.
#pragma once

#include <string>

#include "engine/core/Component.h"

class BattleSystemNotofier;
class GameSettingsSystem;
class TimerView;
class BoardAnimationEventHandler;

// Drives the player's and the opponent's countdown view. During ship placement the player's view
// counts the placement time down (the placement screen may also hand it a text); once the player
// is ready and until the opponent is, both views stay out of sight; in the battle each view shows
// its side's move clock (the hubs' CurrentTime, kept by the network managers), and the view of
// the side to move comes into view only when the turn animation has ended (the gate's
// after-events). In a game against the computer both views go out of sight at start and stay so,
// while the texts still change. The gate subscriptions end with this component.
class TimerHandler : public engine::Component {
 public:
  TimerView* PlayerView = nullptr;
  TimerView* EnemyView = nullptr;
  BattleSystemNotofier* PlayerNotifier = nullptr;
  BattleSystemNotofier* EnemyNotifier = nullptr;
  ::GameSettingsSystem* GameSettingsSystem = nullptr;
  // The gate whose after-events switch the views; the scene's gate (its Instance) when unset.
  BoardAnimationEventHandler* Gate = nullptr;

  // Shows a text on the player's view (the placement screen's countdown).
  void UpdateWaitTime(const std::string& time);
  void OnPlayerAnimation();
  void OnPlayerTurnAfterAnimation();
  void OnEnemyTurnAfterAnimation();

  // The placement time left, in seconds.
  float waitTime() const { return _waitTime; }

  std::string TypeName() const override { return "TimerHandler"; }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool NetworkGame() const;

  float _waitTime = 40;
};
