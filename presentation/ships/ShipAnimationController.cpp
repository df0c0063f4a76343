// The ship's reaction parameters on its animator graph.
#include "presentation/ships/ShipAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"

// Turns a requested reaction into parameter writes on the animator graph and reads the idle flag
// back from it. PlayAnimation does not test for idleness itself: ShipController asks
// CheckIfShipInIdleSate first, since a call in mid-reaction would raise a second flag beside the
// first.
void ShipAnimationController::PlayAnimation(ShipController::ShipState state, int animIndex) {
  if (!animator) return;
  animator->SetBool(kIdle, false);
  switch (state) {
    case ShipController::ShipState::Hit:
      animator->SetBool(kHit, true);
      break;
    case ShipController::ShipState::Click:
      animator->SetBool(kClick, true);
      break;
    case ShipController::ShipState::Out:
      animator->SetBool(kOut, true);
      break;
    case ShipController::ShipState::All:
      animator->SetBool(kAll, true);
      break;
    case ShipController::ShipState::Miss:
      animator->SetInteger(kMissIndex, animIndex);
      animator->SetBool(kMiss, true);
      break;
    case ShipController::ShipState::Idle:
      break;
  }
}

void ShipAnimationController::PlayIdleWithRandomStart() {
  if (!animator) return;
  const std::string state = animator->currentStateName();
  // Without a named current state there is nothing to restart.
  if (state.empty()) return;
  animator->Play(state, 0, runtime().random().Value());
}

// A missing animator has to answer true, or ShipController would refuse the reactions that its
// character could play alone.
bool ShipAnimationController::CheckIfShipInIdleSate() const { return !animator || animator->GetBool(kIdle); }
