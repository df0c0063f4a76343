// The decorative eyes' random character and animation.
#include "presentation/ships/ShipMarkController.h"

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Runtime.h"
#include "presentation/ships/SpineAnimationConfig.h"

// Makes two independent random picks as the component wakes, first an eye skin and then an
// animation. A missing or empty character table skips just the skin, an empty animation list just
// the animation, and without an eye skeleton neither happens.
void ShipMarkController::Awake() {
  if (!SkeletonAnimationEyes) return;
  engine::Random& random = runtime().random();
  if (AnimationConfig && AnimationConfig->size() > 0) {
    // The upper bound is left out, so a table of 5 gives 0 to 4; the size test above rules out an
    // empty range.
    const int i = random.Range(0, AnimationConfig->size());
    SkeletonAnimationEyes->SetInitialSkinName(
        AnimationConfig->Characters[static_cast<std::size_t>(i)].Eyes.AnimationSkinName);
  }
  if (AnimationsToUse.empty()) return;
  const int j = random.Range(0, static_cast<int>(AnimationsToUse.size()));
  const std::string& animation = AnimationsToUse[static_cast<std::size_t>(j)];
  // Handles either wake order: a skeleton that already has its state switches at once on track 0,
  // otherwise the pick is stored for its start.
  if (engine::AnimationState* state = SkeletonAnimationEyes->state()) {
    state->SetAnimation(0, animation, true);
  } else {
    // Not initialised yet: the skeleton starts with this animation, looping.
    SkeletonAnimationEyes->SetLoop(true);
    SkeletonAnimationEyes->SetAnimationName(animation);
  }
}
