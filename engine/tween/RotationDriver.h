// Euler-angle tweens that may take the shorter way round (internal to the tween system).
#pragma once

#include <cmath>

#include "engine/tween/TweenKinds.h"
#include "engine/tween/ValueDriver.h"

namespace engine::detail {

// A Vec3 of Euler angles in degrees. In Shortest mode each axis turns by the change folded into
// [-180, 180], while the end is still written as given; relative turns are always as given.
class RotationDriver final : public ValueDriver<Vec3> {
 public:
  RotationDriver(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 given, RotateMode mode)
      : ValueDriver<Vec3>(std::move(get), std::move(set), given), mode_(mode) {}

 protected:
  Vec3 Delta(const Vec3& start, const Vec3& end) const override {
    const Vec3 d = end - start;
    if (mode_ != RotateMode::Shortest || relative) return d;
    return {Fold(d.x), Fold(d.y), Fold(d.z)};
  }

 private:
  static float Fold(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
  }
  RotateMode mode_;
};

}  // namespace engine::detail
