// Path tweens: the path is laid out from where the target stands when the tween starts.
#include "engine/tween/PathDriver.h"

namespace engine::detail {

PathDriver::PathDriver(std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> points,
                       PathType type)
    : get_(std::move(get)), set_(std::move(set)), points_(std::move(points)), type_(type) {}

void PathDriver::Capture() {
  read_ = get_ ? get_() : Vec3{};
  captured = true;
  Resolve();
}

void PathDriver::Resolve() {
  std::vector<Vec3> points = points_;
  if (relative)
    for (Vec3& p : points) p = p + read_;
  path_ = TweenPath(read_, points, type_);
}

void PathDriver::Apply(float share, int increments) {
  if (!set_) return;
  Vec3 p = path_.At(share);
  if (increments != 0) p = p + (path_.end() - path_.start()) * static_cast<float>(increments);
  set_(p);
}

}  // namespace engine::detail
