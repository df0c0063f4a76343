// The end-of-state bool reset.
#include "presentation/ships/AnimatorResetBoolAtEnd.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

// Compares names when the exit event fires, so the public fields may still change after waking;
// without an animator nothing is subscribed.
void AnimatorResetBoolAtEnd::Awake() {
  engine::Animator* animator = gameObject().GetComponent<engine::Animator>();
  if (!animator) return;
  Listen(animator->stateExited, [this, animator](const std::string& state, int) {
    if (state == stateName) animator->SetBool(boolVariableName, value);
  });
}
