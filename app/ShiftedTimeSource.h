// The device clock moved to another day, for the --date option.
#pragma once

#include <memory>

#include "engine/time/Clocks.h"

namespace app {

// Reads another source moved by whole days, so the device's date is the given day while its time
// of day and the monotonic clock run on unchanged.
class ShiftedTimeSource final : public engine::TimeSource {
 public:
  ShiftedTimeSource(std::unique_ptr<engine::TimeSource> inner, engine::DateTime day)
      : inner_(std::move(inner)), shift_(day.Date() - inner_->LocalNow().Date()) {}
  engine::DateTime LocalNow() override { return inner_->LocalNow() + shift_; }
  double MonotonicSeconds() override { return inner_->MonotonicSeconds(); }
  void OnFrame(double dt) override { inner_->OnFrame(dt); }

 private:
  std::unique_ptr<engine::TimeSource> inner_;
  engine::TimeSpan shift_;
};

}  // namespace app
