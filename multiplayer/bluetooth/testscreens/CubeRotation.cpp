// The test cube's rotation.
#include "multiplayer/bluetooth/testscreens/CubeRotation.h"

#include <cmath>
#include <cstring>

#include "engine/core/Transform.h"

namespace {
// Holds a rotation as a quaternion and carries it between a drag, a radio message and a flat
// drawing. A rotation built from an axis and angle is multiplied onto others, Encode turns it into
// a message, and Decode turns a received message back or refuses it. ShowOn uses Rotate to find
// where the square's edges point and draws from that.
constexpr float kPi = 3.14159265358979f;
constexpr std::size_t kMessageSize = 16;
constexpr float kThinnest = 0.1f;  // a face seen edge-on still shows as a sliver
}  // namespace

CubeRotation CubeRotation::AxisAngle(engine::Vec3 axis, float degrees) {
  // Half the angle in radians: 90 degrees gives 90 * pi / 360, about 0.785.
  const float half = degrees * kPi / 360;
  const float len = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
  // A zero axis has no direction to normalise, so the result is the identity.
  if (len == 0) return {};
  const float s = std::sin(half) / len;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

// The product applies o first and then this rotation.
CubeRotation CubeRotation::operator*(const CubeRotation& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

engine::Vec3 CubeRotation::Rotate(engine::Vec3 v) const {
  const CubeRotation p{v.x, v.y, v.z, 0};
  // The conjugate undoes the rotation only at unit length; any other length would also scale v.
  const CubeRotation r = *this * p * CubeRotation{-x, -y, -z, w};
  return {r.x, r.y, r.z};
}

std::vector<std::uint8_t> CubeRotation::Encode() const {
  std::vector<std::uint8_t> out(kMessageSize);
  const float v[4] = {x, y, z, w};
  for (int i = 0; i < 4; ++i) {
    std::uint32_t bits;
    std::memcpy(&bits, &v[i], 4);
    // Shifting fixes the byte order whatever the host's: 1.0f, bits 0x3F800000, goes out as 00 00
    // 80 3F.
    for (int b = 0; b < 4; ++b) out[i * 4 + b] = static_cast<std::uint8_t>(bits >> (8 * b));
  }
  return out;
}

std::optional<CubeRotation> CubeRotation::Decode(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() != kMessageSize) return std::nullopt;
  float v[4];
  for (int i = 0; i < 4; ++i) {
    std::uint32_t bits = 0;
    for (int b = 0; b < 4; ++b) bits |= static_cast<std::uint32_t>(bytes[i * 4 + b]) << (8 * b);
    std::memcpy(&v[i], &bits, 4);
    // A NaN or infinity would survive the division below and spread into every later product.
    if (!std::isfinite(v[i])) return std::nullopt;
  }
  const float len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]);
  // Too short to give a reliable direction; longer values are rescaled to unit length, which
  // Rotate relies on.
  if (len < 1e-3f) return std::nullopt;
  return CubeRotation{v[0] / len, v[1] / len, v[2] / len, v[3] / len};
}

void CubeRotation::ShowOn(engine::Transform& cube) const {
  const engine::Vec3 right = Rotate({1, 0, 0});
  const engine::Vec3 up = Rotate({0, 1, 0});
  // The length left after dropping depth: a 60 degree yaw takes right to x = 0.5, so the width is
  // 0.5, while 90 degrees would give 0 and is held at 0.1.
  const float width = std::max(kThinnest, std::hypot(right.x, right.y));
  const float height = std::max(kThinnest, std::hypot(up.x, up.y));
  cube.SetLocalEulerAngles({0, 0, std::atan2(right.y, right.x) * 180 / kPi});
  cube.SetLocalScale({width, height, 1});
}
