// The end-of-state int reset.
#include "presentation/ships/AnimatorResetIntAtEnd.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

// Reads the state name, parameter and value as the exit event arrives, not on waking; if no
// animator is found, it never listens.
void AnimatorResetIntAtEnd::Awake() {
  engine::Animator* animator = gameObject().GetComponent<engine::Animator>();
  if (!animator) return;
  Listen(animator->stateExited, [this, animator](const std::string& state, int) {
    if (state == stateName) animator->SetInteger(intVariableName, value);
  });
}
