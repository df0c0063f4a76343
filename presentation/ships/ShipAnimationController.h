// Starts a ship's reactions on its keyframe animator by setting the graph's parameters.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "presentation/ships/ShipController.h"

namespace engine {
class Animator;
}

// The ship's side of its animator graph. A reaction clears "isIdle" and raises the reaction's
// own flag (a miss sets "missIndex" first, so the graph reads the index with the flag); the graph
// plays the reaction and its state behaviours put "isIdle" back and lower the flag when the state
// ends. Whether the ship idles is therefore read from the animator, which is the only place that
// knows when a reaction is over. Without an animator every call does nothing and the ship counts
// as idle.
class ShipAnimationController : public engine::Component {
 public:
  static constexpr const char* kIdle = "isIdle";
  static constexpr const char* kHit = "isHit";
  static constexpr const char* kClick = "isClick";
  static constexpr const char* kOut = "isOut";
  static constexpr const char* kAll = "isAll";
  static constexpr const char* kMiss = "isMiss";
  static constexpr const char* kMissIndex = "missIndex";

  engine::Animator* animator = nullptr;

  void PlayAnimation(ShipController::ShipState state, int animIndex);
  // Restarts the current state at a random point, so a fleet made at once does not idle in step.
  void PlayIdleWithRandomStart();
  bool CheckIfShipInIdleSate() const;

  std::string TypeName() const override { return "ShipAnimationController"; }
};
