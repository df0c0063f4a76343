// The start-of-state bool reset.
#include "presentation/ships/AnimatorResetBoolAtStart.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

// Tests the entered state's name at event time against the current field, so later edits to the
// fields count; a missing animator means no subscription.
void AnimatorResetBoolAtStart::Awake() {
  engine::Animator* animator = gameObject().GetComponent<engine::Animator>();
  if (!animator) return;
  Listen(animator->stateEntered, [this, animator](const std::string& state, int) {
    if (state == stateName) animator->SetBool(boolVariableName, value);
  });
}
