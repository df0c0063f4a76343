// A 2D affine transform: the pose of a bone, an attachment or a whole skeleton.
#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// Maps (x, y) to (a·x + b·y + tx, c·x + d·y + ty). Composed parent-first: parent * child.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scale, then rotate (degrees, counter-clockwise), then translate.
  static Affine2 FromPose(float x, float y, float rotationDegrees, float scaleX, float scaleY) {
    const float r = rotationDegrees * kDegToRad;
    // Most poses are not turned: cos(±0) is 1 and sin(±0) is ±0 exactly, so no call is needed.
    const float cs = r == 0 ? 1.0f : std::cos(r), sn = r == 0 ? r : std::sin(r);
    return {cs * scaleX, -sn * scaleY, sn * scaleX, cs * scaleY, x, y};
  }

  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
            c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }

  // The nearest rotation and scale without shear, for drawing as a rotated quad.
  float rotation() const { return std::atan2(c, a) / kDegToRad; }
  float scaleX() const { return std::sqrt(a * a + c * c); }
  float scaleY() const {
    const float sx = scaleX();
    return sx > 0 ? (a * d - b * c) / sx : std::sqrt(b * b + d * d);
  }
};

}  // namespace engine
