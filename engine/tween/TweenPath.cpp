// Path geometry: segment lengths and the point at a share of the way.
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kCurveSamples = 24;  // chords per curve for its length table
}

// Chains the segments, `from` holding the point where the next one begins. Without points there
// are no segments and end_ stays at start.
TweenPath::TweenPath(Vec3 start, const std::vector<Vec3>& points, PathType type) : start_(start), end_(start) {
  Vec3 from = start;
  auto addLine = [&](Vec3 to) {
    Segment s;
    s.a = from;
    s.b = to;
    s.length = Distance(from, to);
    segments_.push_back(std::move(s));
    from = to;
  };
  if (type == PathType::QuadraticBezier) {
    std::size_t i = 0;
    // Points are taken in pairs, control then end; an odd one left over becomes a straight line.
    // Five points give two curves and a line.
    for (; i + 1 < points.size(); i += 2) {
      Segment s;
      s.a = from;
      s.control = points[i];
      s.b = points[i + 1];
      s.curved = true;
      // Entry k holds the length from the curve's start to parameter k / 24. Entry 0 stays 0 and
      // the entries never decrease, which the search in At relies on.
      s.samples.resize(kCurveSamples + 1);
      Vec3 prev = s.a;
      for (int k = 1; k <= kCurveSamples; ++k) {
        Vec3 p = Point(s, static_cast<float>(k) / kCurveSamples);
        s.samples[static_cast<std::size_t>(k)] = s.samples[static_cast<std::size_t>(k - 1)] + Distance(prev, p);
        prev = p;
      }
      s.length = s.samples.back();
      segments_.push_back(std::move(s));
      from = points[i + 1];
    }
    if (i < points.size()) addLine(points[i]);
  } else {
    for (Vec3 p : points) addLine(p);
  }
  // Lengths 2, 3 and 1 give start lengths 0, 2 and 5 and a total of 6.
  for (Segment& s : segments_) {
    s.startLength = length_;
    length_ += s.length;
  }
  end_ = from;
}

// On a curve u is the Bezier parameter, not a share of its length, so At converts through the
// table first.
Vec3 TweenPath::Point(const Segment& s, float u) {
  if (!s.curved) return Lerp(s.a, s.b, u);
  const float v = 1 - u;
  return s.a * (v * v) + s.control * (2 * v * u) + s.b * (u * u);
}

Vec3 TweenPath::At(float share) const {
  if (segments_.empty()) return start_;
  share = std::clamp(share, 0.f, 1.f);
  // Returns the stored end itself, so the last point is hit without rounding.
  if (share >= 1) return end_;
  if (length_ <= 0) return share > 0 ? end_ : start_;
  const float along = share * length_;
  // The segment holding `along`: the last one that starts at or before it.
  auto it = std::upper_bound(segments_.begin(), segments_.end(), along,
                             [](float v, const Segment& s) { return v < s.startLength; });
  const Segment& s = *(it == segments_.begin() ? it : it - 1);
  // A repeated point makes a segment of no length, which must not reach the division below.
  if (s.length <= 0) return s.b;
  const float into = std::clamp(along - s.startLength, 0.f, s.length);
  if (!s.curved) return Point(s, into / s.length);
  // Invert the length table: find the chord that holds `into` and interpolate its parameter.
  auto k = std::upper_bound(s.samples.begin(), s.samples.end(), into);
  // When `into` equals the whole length the search returns the end, so the index is held at the
  // last entry.
  std::size_t hi = std::min<std::size_t>(static_cast<std::size_t>(k - s.samples.begin()), s.samples.size() - 1);
  std::size_t lo = hi == 0 ? 0 : hi - 1;
  const float span = s.samples[hi] - s.samples[lo];
  const float f = span > 0 ? (into - s.samples[lo]) / span : 0;
  // Halfway between entries 6 and 7, lo is 6 and f is 0.5, so u is 6.5 / 24, about 0.27.
  const float u = (static_cast<float>(lo) + f) / kCurveSamples;
  return Point(s, u);
}

}  // namespace engine
