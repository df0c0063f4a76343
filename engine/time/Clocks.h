// The three kinds of time of a runtime: frame time, device date-time, monotonic guard time.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/time/DateTime.h"

namespace engine {

// Frame time as components read it. Advanced only by Runtime::Step.
struct FrameClock {
  double deltaTime = 0;  // scaled
  double unscaledDeltaTime = 0;
  double time = 0;  // scaled seconds since start
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  double timeScale = 1;
  std::int64_t frameCount = 0;
};

// Where the outside world's time comes from. The window game reads the system clocks; tests and
// headless runs use a manual source that moves only with the frames (and when a test sets it).
class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // The device's local date and time now.
  virtual DateTime LocalNow() = 0;
  // Seconds on a clock that never goes back.
  virtual double MonotonicSeconds() = 0;
  // Called once per frame with the frame step; a manual source advances by it.
  virtual void OnFrame(double /*dt*/) {}
};

// Manual time: starts at a given date, advances with every frame; a test may set the date
// forward or backward (the monotonic clock is untouched by that, as on a real device).
class ManualTimeSource final : public TimeSource {
 public:
  explicit ManualTimeSource(DateTime start = DateTime(2026, 6, 1, 12, 0, 0)) : base_(start) {}
  DateTime LocalNow() override { return base_.AddTicks(std::llround(elapsed_ * TimeSpan::kTicksPerSecond)); }
  double MonotonicSeconds() override { return monotonic_; }
  // The date moves by the summed frame time, rounded once, so 1/30 s frames add up exactly.
  void OnFrame(double dt) override {
    elapsed_ += dt;
    monotonic_ += dt;
  }
  void SetNow(DateTime now) {
    base_ = now;
    elapsed_ = 0;
  }
  void AdvanceMonotonic(double seconds) { monotonic_ += seconds; }

 private:
  DateTime base_;
  double elapsed_ = 0;  // frame time since base_
  double monotonic_ = 0;
};

// The system's local time zone and steady clock.
class SystemTimeSource final : public TimeSource {
 public:
  DateTime LocalNow() override;
  double MonotonicSeconds() override;
};

// The device's date and time as game code reads it, read once per frame from the source.
class DeviceClock {
 public:
  explicit DeviceClock(TimeSource& source) : source_(&source), now_(source.LocalNow()) {}
  DateTime Now() const { return now_; }
  DateTime Today() const { return now_.Date(); }
  const CultureInfo& culture() const { return culture_; }
  void SetCulture(CultureInfo c) { culture_ = std::move(c); }
  void Refresh() { now_ = source_->LocalNow(); }

 private:
  TimeSource* source_;
  DateTime now_;
  CultureInfo culture_ = CultureInfo::Get("en-US");
};

// Seconds that only go forward, for short guards that a changed device clock must not freeze.
class MonotonicClock {
 public:
  explicit MonotonicClock(TimeSource& source) : source_(&source), now_(source.MonotonicSeconds()) {}
  double Seconds() const { return now_; }
  void Refresh() {
    double t = source_->MonotonicSeconds();
    if (t > now_) now_ = t;
  }

 private:
  TimeSource* source_;
  double now_;
};

}  // namespace engine
