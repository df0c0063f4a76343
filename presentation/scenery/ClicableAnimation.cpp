// Taps on the menu props.
#include "presentation/scenery/ClicableAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "presentation/scenery/ClicableHandler.h"
#include "shell/MusicManager.h"

// Runs the tap cycle shared by the props: OnMouseUp admits a press and fills the countdown, Update
// drains it and feeds the seconds left to UpdateAnimation, and the busy flag drops only when the
// countdown is spent. That flag, not the countdown, is what refuses further taps.
void ClicableAnimation::Start() {
  if (_enableClicableAnimation) return;
  SetEnabled(false);
  for (engine::BoxCollider2D* collider : gameObject().GetComponents<engine::BoxCollider2D>())
    runtime().Destroy(collider);
}

void ClicableAnimation::Update() {
  if (_currentAnimationTime > 0) {
    _currentAnimationTime -= static_cast<float>(runtime().time().deltaTime);
    UpdateAnimation(_currentAnimationTime);
    return;
  }
  // The frame that crosses zero returns above, so the prop is freed one frame later and
  // UpdateAnimation can see a value just below zero, such as 0.010 - 0.016 = -0.006.
  _isAnimating = false;
}

void ClicableAnimation::OnMouseUp() {
  engine::ColliderPressHandler::OnMouseUp();
  if (_isAnimating || !_enableClicableAnimation || !enabled()) return;
  if (runtime().Module<engine::Input>().pointerOverUi()) return;
  _isAnimating = true;
  if (::ClicableHandler* handler = ClicableHandler.get()) handler->OnClick(IdClicable);
  OnClick();
  PlaySound();
  // Filled after the hooks, so a FinishedAnimation call made inside OnClick is overwritten here.
  _currentAnimationTime = _animationTime;
}

void ClicableAnimation::PlaySound() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(ClickSound, 0);
}
