// A tween driver over any value with getter and setter (internal to the tween system).
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenDriver.h"

namespace engine::detail {

// The arithmetic a tweened value needs (Color has no operators of its own).
inline Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color operator*(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

// Whether an accessor is missing: an empty std::function (a lambda is always there).
template <class F>
bool Missing(const F& f) {
  if constexpr (std::is_constructible_v<bool, const F&>)
    return !static_cast<bool>(f);
  else
    return false;
}

// Drives a float, Vec2, Vec3 or Color through a getter and a setter. The exact start and end are
// written at shares 0 and 1, so a finished tween lands on its end value bit for bit. The engine's
// own motions give their lambdas as they are (every frame's write is then a direct call); values
// from elsewhere come as std::function.
template <class T, class Get = std::function<T()>, class Set = std::function<void(T)>>
class ValueDriver : public TweenDriver {
 public:
  ValueDriver(Get get, Set set, T given) : get_(std::move(get)), set_(std::move(set)), given_(given) {}

  void Capture() override {
    read_ = Missing(get_) ? T{} : get_();
    captured = true;
    Resolve();
  }
  void Resolve() override {
    const T other = relative ? read_ + given_ : given_;
    start_ = from ? other : read_;
    end_ = from ? read_ : other;
    delta_ = Delta(start_, end_);
  }
  void Apply(float share, int increments) override {
    if (Missing(set_)) return;
    if (increments == 0) {
      if (share == 0) return Write(start_);
      if (share == 1) return Write(end_);
    }
    Write(start_ + delta_ * (share + static_cast<float>(increments)));
  }

 protected:
  // The change from start to end (a rotation may take the shorter way).
  virtual T Delta(const T& start, const T& end) const { return end - start; }

 private:
  void Write(const T& value) { set_(value); }

  Get get_;
  Set set_;
  T given_;
  T read_{}, start_{}, end_{}, delta_{};
};

}  // namespace engine::detail
