// What a tween writes: the typed half of a tweener (internal to the tween system).
#pragma once

namespace engine::detail {

// Reads the target's value when the tween starts, works out the start and end from the value
// given to the builder, and writes the value for a share of the change. `from` swaps the roles:
// the given value is the start and the value read is the end. `relative` makes the given value
// an offset from the value read.
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;

  bool relative = false;
  bool from = false;
  bool captured = false;

  // Reads the target's value now and works out start and end.
  virtual void Capture() = 0;
  // Works start and end out again from the value read (relative or from changed after Capture).
  virtual void Resolve() = 0;
  // Writes start + change × (share + increments); increments count the cycles an incremental
  // loop has already added.
  virtual void Apply(float share, int increments) = 0;
};

}  // namespace engine::detail
