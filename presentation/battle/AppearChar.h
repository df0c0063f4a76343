// A menu character that peeks out at a random spot when a prop is squashed.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}
class SpineAnimationController;

// Pops its character up to one of its spots, lets it laugh and hides it again (4 s in all).
// Only outside the battle scene, only when enabled for it, and never while it already runs.
class AppearChar : public engine::Component {
 public:
  std::vector<engine::Transform*> PositionsToGo;
  SpineAnimationController* AnimatedObj = nullptr;
  bool NeetToAnimate = true;

  void Appear();
  bool isAnimating() const { return _isAnimating; }

  std::string TypeName() const override { return "AppearChar"; }

 protected:
  // A disable ends the routine; let the next squash start afresh.
  void OnDisable() override { _isAnimating = false; }

 private:
  engine::Routine Run();

  bool _isAnimating = false;
};
