// The fortune wheel popup's motion: god rays, chasing rim lights, the spin.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// The spin turns the sector disc to (16 − 2s) × (−22.5) − 22.5 − 1800 degrees in 3.5 s (out-
// circular, through full turns), which leaves sector s at 45s − 22.5 degrees under the pointer;
// the rim lights chase while it turns. Each animation is one sequence, killed before it starts
// again.
class FortuneWheelAnimations final : public engine::Component {
 public:
  static constexpr float kSpinTime = 3.5f;
  static constexpr float kRayTurn = 25, kRayStep = 0.5f;  // degrees per step of seconds
  static constexpr float kLightStep = 0.35f;              // seconds per rim light
  static float StopAngle(int sector) { return (16 - 2 * sector) * -22.5f - 22.5f - 1800; }

  std::vector<engine::Handle<engine::Image>> fortuneLights;
  engine::Handle<engine::RectTransform> godRays, wheelSections;
  int targetSector = 0;
  std::function<void()> OnSpinFinished;

  void AnimateGodRays();
  void StopGodRays();
  void AnimateWheelLights();
  void StopWheelLights();
  void AnimateWheelSections();
  void AnimateWheelReward(int sector, std::function<void()> callback);

  std::string TypeName() const override { return "FortuneWheelAnimations"; }

 private:
  engine::TweenHandle raysSeq, lightsSeq, sectionsSeq;
};
