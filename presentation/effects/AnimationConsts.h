// Shared timings of the battle visuals.
#pragma once

namespace Common {

// Timings the battle core and the visuals must agree on, kept in one place.
struct AnimationConsts {
  // Seconds between the sinking of an own ship and the moment its graphics burst and switch off.
  static constexpr float ShipSinkAnimation = 3.f;

  AnimationConsts() = delete;
};

}  // namespace Common
