// Easing curves: how a tween's progress maps to the share of its change applied.
#pragma once

namespace engine {

// The standard set of easing curves. In* start slow, Out* end slow, InOut* do both; Back
// overshoots, Elastic oscillates, Bounce bounces off the end.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Every curve, in declaration order (for tables and tests).
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

namespace detail {
// Every curve, worked out in full (what EaseValue does for the curves it does not inline).
float EaseCurve(Ease ease, float t);
}  // namespace detail

// The eased share for progress t in [0, 1] (clamped). Every curve gives exactly 0 at 0 and exactly
// 1 at 1, so a finished tween lands on its end value; Back and Elastic leave [0, 1] in between.
// Every running tween asks each frame, most of them with the default curve: that one and Linear
// are worked out here, in the very operations of EaseCurve, so the shares are the same floats.
inline float EaseValue(Ease ease, float t) {
  if (t > 0 && t < 1) {
    if (ease == Ease::OutQuad) {
      const float u = 1 - t;
      return 1 - u * u;
    }
    if (ease == Ease::Linear) return t;
  }
  return detail::EaseCurve(ease, t);
}

// The curve's name as written above ("OutQuad"), for log lines.
const char* EaseName(Ease ease);

}  // namespace engine
