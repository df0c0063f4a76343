// The menu's wheel button: a spinning fill and, while a spin is available, a light sweep.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class RectTransform;
}

// While enabled the fill turns by −830 degrees in 1.5 s every 6.5 s. PlayLightAnimation starts
// the sweep once (0.35 s later: the light moves from the start to the end position in 1.5 s after
// a 3 s pause, over and over); StopLightAnimation stops it and hides the light.
class FortuneWheelButtonAnimations final : public engine::Component {
 public:
  static constexpr float kFillDelay = 5, kFillTurn = -830, kFillTime = 1.5f;
  static constexpr float kLightDelay = 0.35f, kLightPause = 3, kLightSweep = 1.5f;

  engine::Handle<engine::RectTransform> fortuneFill, light, startPos, endPos;

  void PlayFillAnimation();
  void StopFillAnimation();
  void PlayLightAnimation();
  void StopLightAnimation();
  bool lightIsPlaying() const { return lightIsPlaying_; }

  std::string TypeName() const override { return "FortuneWheelButtonAnimations"; }

 protected:
  void OnEnable() override { PlayFillAnimation(); }
  void OnDisable() override { StopFillAnimation(); }

 private:
  engine::TweenHandle lightSeq, fillSeq;
  bool lightIsPlaying_ = false;
};
