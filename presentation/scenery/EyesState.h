// The three looks of the scenery's pop-up eyes: idle, happy and hiding.
#pragma once

#include <string>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "presentation/ships/SpineAnimationConfig.h"

namespace scenery {

enum class EyesLook { Idle, Happy, Hide };

// The scenery's eyes wear the character of the one-cell ship, whatever the player chose.
inline const SpineAnimationSettings* SceneryCharacter(const SpineAnimationConfig* config) {
  return config && config->size() > 0 ? &config->GetSkinForShip(1) : nullptr;
}

// Puts on the character's eye skin and loops the look's animation (world or UI skeleton alike).
template <class SkeletonComponent>
void SetEyesLook(SkeletonComponent* eyes, const SpineAnimationConfig* config, EyesLook look) {
  const SpineAnimationSettings* character = SceneryCharacter(config);
  if (!eyes || !character) return;
  if (!eyes->valid())
    if (auto data = config->Skeleton(character->Eyes.AssetData)) eyes->Initialize(data);
  if (!eyes->state()) return;
  const SpineAnimationStateNames& names = character->Eyes.States;
  const std::string& animation = look == EyesLook::Idle ? names.Idle : look == EyesLook::Happy ? names.Miss : names.Out;
  if (engine::Skeleton* skeleton = eyes->skeleton()) skeleton->SetSkin(character->Eyes.AnimationSkinName);
  eyes->SetAnimationName(animation);
  eyes->state()->SetAnimation(0, animation, true);
}

}  // namespace scenery
