// A path through points, walked at an even speed: straight segments or quadratic curves.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenKinds.h"

namespace engine {

// The path from a start point through the given points. Linear: straight segments to each point
// in turn. QuadraticBezier: the points come in pairs (control point, end point), each pair one
// curve from the previous end; a lone last point is a straight segment. At(share) walks the path
// by length, so an even share of time covers an even share of the way on every segment.
class TweenPath {
 public:
  TweenPath() = default;
  TweenPath(Vec3 start, const std::vector<Vec3>& points, PathType type);

  // The point at this share of the length (clamped to [0, 1]).
  Vec3 At(float share) const;
  Vec3 start() const { return start_; }
  Vec3 end() const { return end_; }
  float length() const { return length_; }

 private:
  struct Segment {
    Vec3 a, control, b;
    bool curved = false;
    float startLength = 0;       // length of the path before this segment
    std::vector<float> samples;  // curves: length from `a` at evenly spaced curve parameters
    float length = 0;
  };
  static Vec3 Point(const Segment& s, float u);

  Vec3 start_{}, end_{};
  std::vector<Segment> segments_;
  float length_ = 0;
};

}  // namespace engine
