// Tweens that walk a position along a path (internal to the tween system).
#pragma once

#include <functional>
#include <vector>

#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenPath.h"

namespace engine::detail {

// Builds the path from the position read at the start; relative points are offsets from it.
// An incremental loop goes on from the path's end, shifted by the whole path each cycle. A path
// has no From form: it is ignored.
class PathDriver final : public TweenDriver {
 public:
  PathDriver(std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> points, PathType type);

  void Capture() override;
  void Resolve() override;
  void Apply(float share, int increments) override;

 private:
  std::function<Vec3()> get_;
  std::function<void(Vec3)> set_;
  std::vector<Vec3> points_;
  PathType type_;
  Vec3 read_{};
  TweenPath path_;
};

}  // namespace engine::detail
