// The birthday gift's first stage: the festive box opening.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

// Flags drop in (0.75 s each), the box rises (1 s, then up to 50 in 0.5 s), the balloons fly to
// their points (1.5 s), the lid lifts (0.5 s) under growing rays, and the lid shakes until the
// player presses the collect button (shown 0.5 s into the shake); then a white blink (0.2 s)
// hands over to the finish action.
class BirthdayEventAnimation final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> particles, collectButon, blink;
  engine::Handle<engine::RectTransform> flagLeft, flagRight, box, boTopPart;
  std::vector<engine::Handle<engine::RectTransform>> ballonPoints, ballonsToAnimate;
  engine::Handle<engine::Image> ballonsRows, godRays, topLights;
  std::function<void()> OnBirthdayBoxClaimed;

  void BirthdayAnimation();
  void PlayBirthdayEventAnimation(std::function<void()> action);
  void LoopTopBoxPartAnim();
  void BirthdayBoxClaimedAnimation();
  bool shaking() const { return lidSeq.IsActive(); }

  std::string TypeName() const override { return "BirthdayEventAnimation"; }

 private:
  engine::TweenHandle mainSeq, lidSeq, blinkSeq;
};
