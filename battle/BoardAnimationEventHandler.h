// The turn-animation gate: closed while the boards turn for a new turn.
#pragma once

#include "common/BattleTypes.h"
#include "engine/core/Component.h"

// While the board turn-switch sequence rearranges the boards nobody may shoot; the gate carries
// that (IsAnimating) and tells listeners just before and just after the sequence for each side's
// turn. Instance is the gate of the current battle scene: set when a gate wakes (a later gate
// replaces an earlier one) and cleared when that gate goes, so no one reaches a destroyed gate.
class BoardAnimationEventHandler : public engine::Component {
 public:
  static inline BoardAnimationEventHandler* Instance = nullptr;

  SimpeEvent OnPlayerTurnAfterAnimation;
  SimpeEvent OnEnemyTurnAfterAnimation;
  SimpeEvent OnPlayerTurnBeforeAnimation;
  SimpeEvent OnEnemyTurnBeforeAnimation;
  bool IsAnimating = false;

  // `value` is the player side's new state.
  void BoardAnimationStarted(BattleStates value);
  void BoardAnimationFinished(BattleStates value);

  ~BoardAnimationEventHandler() override;

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override;
};
