// The light that sweeps over the menu's quest button while a finished quest waits.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class RectTransform;
}

// Listens, while enabled, to the quest engine's ready signal: 0.35 s after it (unless the quest
// popup opened meanwhile) the light sweeps from the start to the end position every 2.5 s (a
// 1.5 s pause, a 1 s sweep). Opening the popup stops it; closing the popup lets the next ready
// signal start it again.
class QuestButtonLightAnimation final : public engine::Component {
 public:
  static constexpr float kStartDelay = 0.35f, kPause = 1.5f, kSweep = 1.f;  // seconds

  engine::Handle<engine::RectTransform> light, startPos, endPos;

  void LightAnimation();
  void DisableAnimation();
  void EnableAnimation() { questPopUpIsOpen = false; }
  bool isSweeping() const;

  std::string TypeName() const override { return "QuestButtonLightAnimation"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::TweenHandle lightSeq;
  bool questPopUpIsOpen = false;
};
