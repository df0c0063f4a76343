// The light that sweeps across the golden bomb button.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
}

// While the golden bomb button holds a golden bomb, a light sweeps across its face: 0.35 s after
// the shine is switched on it starts at startPos and, in an endless loop, waits 2.5 s and moves to
// endPos over 1.5 s. Switching it off stops the loop, puts the light back and hides it, and cancels
// a start still waiting. It follows the component's enabling and disabling.
class BombButtonReflec : public engine::Component {
 public:
  static constexpr float kStartDelay = 0.35f;
  static constexpr float kPause = 2.5f;
  static constexpr float kSweep = 1.5f;

  engine::RectTransform* light = nullptr;
  engine::RectTransform* startPos = nullptr;
  engine::RectTransform* endPos = nullptr;
  engine::Sequence lightSeq;
  bool blockAnimation = false;

  void EnableAnimation();
  void DisableAnimation();

  std::string TypeName() const override { return "BombButtonReflec"; }

 protected:
  void OnEnable() override { EnableAnimation(); }
  void OnDisable() override { DisableAnimation(); }

 private:
  engine::Routine StartAfterDelay();
  void PutLightAtStart();
};
