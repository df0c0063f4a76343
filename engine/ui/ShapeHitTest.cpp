// Point-in-shape tests against the outlines the renderer fills.
#include "engine/ui/ShapeHitTest.h"

#include <algorithm>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
// Even-odd test: a ray from `p` towards +x flips `inside` at each edge it crosses, so an odd
// number of crossings means inside.
bool InsidePolygon(const std::vector<Vec2>& poly, Vec2 p) {
  bool inside = false;
  // `j` trails `i` and starts at the last point, which adds the closing edge.
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 a = poly[i], b = poly[j];
    // The strict comparison on both ends counts a vertex shared by two edges once and skips
    // horizontal edges, so the division never sees `b.y == a.y`.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool InsideEllipse(float rx, float ry, Vec2 p) {
  // An ellipse without area contains nothing, so a ring whose band reaches the centre has no hole.
  if (rx <= 0 || ry <= 0) return false;
  const float x = p.x / rx, y = p.y / ry;
  return x * x + y * y <= 1;
}
}  // namespace

float ShapeOpacityAt(const SpriteDef* sprite, Vec2 quadSize, Vec2 p) {
  const float hw = quadSize.x / 2, hh = quadSize.y / 2;
  if (quadSize.x <= 0 || quadSize.y <= 0 || std::abs(p.x) > hw || std::abs(p.y) > hh) return 0;
  if (!sprite) return 1;
  const float alpha = std::clamp(sprite->color.a, 0.f, 1.f);
  switch (sprite->shape) {
    case SpriteShape::Rectangle:
    case SpriteShape::Image:
    case SpriteShape::Line:
      return alpha;
    case SpriteShape::Circle:
      return InsideEllipse(hw, hh, p) ? alpha : 0;
    case SpriteShape::Ring: {
      // The band is a fraction of the shorter side: thickness 0.1 on a 200 × 100 quad gives 10
      // pixels, leaving a hole with radii 90 and 40.
      const float band = sprite->thickness * std::min(quadSize.x, quadSize.y);
      return InsideEllipse(hw, hh, p) && !InsideEllipse(hw - band, hh - band, p) ? alpha : 0;
    }
    case SpriteShape::RoundedRectangle:
    case SpriteShape::Polygon:
    case SpriteShape::Star: {
      SpriteCommand probe;
      probe.sprite = sprite;
      probe.size = quadSize;
      const std::vector<Vec2> outline = ShapeMesh::Outline(probe);
      return outline.size() >= 3 && InsidePolygon(outline, p) ? alpha : 0;
    }
  }
  return alpha;
}

}  // namespace engine
