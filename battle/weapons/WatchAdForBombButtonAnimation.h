// The advert slot of the side panel that opens the golden-bomb offer.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

// While the slot is enabled its icon pulses (to 0.85 and back, 0.5 s each way) and the light
// behind it turns endlessly by -25 degrees every 0.5 s; both loops start afresh whenever the slot
// is enabled and stop when it is disabled.
class WatchAdForBombButtonAnimation : public engine::Component {
 public:
  static constexpr float kPulseScale = 0.85f;
  static constexpr float kHalfBeat = 0.5f;  // seconds
  static constexpr float kTurn = -25;       // degrees per half beat

  engine::Transform* icon = nullptr;
  engine::Transform* light = nullptr;

  std::string TypeName() const override { return "WatchAdForBombButtonAnimation"; }

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  void Stop();
  engine::TweenHandle iconLoop_;
  engine::TweenHandle lightLoop_;
};
