// A pair of surprised eyes that pops out of an enemy cell where a plain shot hit a hidden ship.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class SkeletonAnimation;
class Transform;
}  // namespace engine
class SpineAnimationConfig;
struct SpineAnimationSettings;

struct SimpleEyesShipSounds {
  int shipSize = 1;
  std::shared_ptr<const engine::AudioClip> hitSound;
  std::shared_ptr<const engine::AudioClip> starsSound;
};

// One reused eyes skeleton of the battle scene. A pop moves it to the cell, dresses it as a
// random character (never the worried last one), grows it, settles it and shrinks it away,
// hiding the projectile's sprite meanwhile; at the eyes' first animation event it plays the
// sounds of that character's ship size. A new pop restarts it.
class SimpleEyes : public engine::Component {
 public:
  engine::SkeletonAnimation* _eyes = nullptr;
  const SpineAnimationConfig* _animationConfig = nullptr;
  engine::AudioSource* audioSource_1 = nullptr;
  engine::AudioSource* audioSource_2 = nullptr;
  std::vector<SimpleEyesShipSounds> simpleEyesShipSounds;

  void Play(engine::Vec3 pos, engine::Transform* objectToAppear, float delay);
  void PlayHit(float delay, engine::Transform* objectToAppear);

  // The character of the current pop; null before the first.
  const SpineAnimationSettings* current() const { return _random; }
  engine::Transform& eyesTransform() const;

  std::string TypeName() const override { return "SimpleEyes"; }

 private:
  void PlaySounds();

  const SpineAnimationSettings* _random = nullptr;
  engine::Subscription eventListener_;
};
