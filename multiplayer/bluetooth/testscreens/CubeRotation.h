// The test cube's rotation and its 16-byte message.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

// A rotation as a unit quaternion. On the link it is 16 bytes: x, y, z and w as 32-bit
// little-endian floats at offsets 0, 4, 8 and 12; anything else is no cube message.
struct CubeRotation {
  float x = 0, y = 0, z = 0, w = 1;

  static CubeRotation Identity() { return {}; }
  static CubeRotation AxisAngle(engine::Vec3 axis, float degrees);
  bool IsIdentity() const { return x == 0 && y == 0 && z == 0 && w == 1; }
  CubeRotation operator*(const CubeRotation& o) const;
  engine::Vec3 Rotate(engine::Vec3 v) const;

  std::vector<std::uint8_t> Encode() const;
  static std::optional<CubeRotation> Decode(const std::vector<std::uint8_t>& bytes);

  // Draws the cube's turn on a flat screen: the turned front face's outline, as a tilt and a
  // squash of the square.
  void ShowOn(engine::Transform& cube) const;
};
