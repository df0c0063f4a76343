// A tween driver over any value with getter and setter (internal to the tween system).
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenDriver.h"

namespace engine::detail {

// The arithmetic a tweened value needs (Color has no operators of its own).
inline Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color operator*(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

// Drives a float, Vec2, Vec3 or Color through a getter and a setter. The exact start and end are
// written at shares 0 and 1, so a finished tween lands on its end value bit for bit.
template <class T>
class ValueDriver : public TweenDriver {
 public:
  ValueDriver(std::function<T()> get, std::function<void(T)> set, T given)
      : get_(std::move(get)), set_(std::move(set)), given_(given) {}

  void Capture() override {
    read_ = get_ ? get_() : T{};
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
    if (!set_) return;
    if (increments == 0) {
      if (share == 0) return set_(start_);
      if (share == 1) return set_(end_);
    }
    set_(start_ + delta_ * (share + static_cast<float>(increments)));
  }

 protected:
  // The change from start to end (a rotation may take the shorter way).
  virtual T Delta(const T& start, const T& end) const { return end - start; }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T given_;
  T read_{}, start_{}, end_{}, delta_{};
};

}  // namespace engine::detail
