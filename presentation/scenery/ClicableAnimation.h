// The base of the menu props that react to a tap: one reaction every two seconds at most.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/physics/ColliderPressHandler.h"
#include "shell/SoundType.h"

class ClicableHandler;

// A prop of the menu scenery with a 2D collider. A press that began on the collider and is
// released starts the prop's reaction (OnClick, then its sound) unless the prop is busy, not
// enabled for taps, or the pointer lies over the user interface: the scenery sits behind the
// menu's buttons and never takes a press meant for one. A reaction keeps the prop busy for
// `_animationTime` seconds, during which UpdateAnimation sees the seconds left. A prop that
// starts with `_enableClicableAnimation` off turns itself off and drops its colliders.
class ClicableAnimation : public engine::ColliderPressHandler {
 public:
  static constexpr float _animationTime = 2;  // seconds a prop stays busy after a tap

  SoundType ClickSound = SoundType::ClickOnAnimatedObject;
  bool _enableClicableAnimation = true;
  std::string IdClicable;
  engine::Handle<::ClicableHandler> ClicableHandler;

  // Ends the busy window now.
  void FinishedAnimation() { _currentAnimationTime = 0; }
  bool isAnimating() const { return _isAnimating; }

 protected:
  void Start() override;
  void Update() override;
  void OnMouseUp() override;

  virtual void OnClick() = 0;
  virtual void UpdateAnimation(float /*currentTime*/) {}
  virtual void PlaySound();

  bool _isAnimating = false;
  float _currentAnimationTime = 0;
};
