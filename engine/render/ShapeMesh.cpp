// Shape outlines, fills, fringes and polylines for sprite commands.
#include "engine/render/ShapeMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// Turns a sprite command into an outline in local pixels about the quad's centre, then into
// triangles whose corners are placed on screen as they are pushed. Append picks the route by
// shape: filled shapes go through Outline and FillOutline, while images, rings and lines push
// their own triangles. Vertices and indices pile up over calls until Clear, and an index counts
// from the start of the whole vertex list. Outlines run counter-clockwise, which both ear clipping
// and the fringe's outward direction rely on.
constexpr float kPi = 3.14159265358979323846f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Sums the cross products of neighbouring corners and halves them; the result is positive for
// counter-clockwise order. The square (0,0), (1,0), (1,1), (0,1) gives (0 + 1 + 1 + 0) / 2 = 1,
// and -1 when listed backwards.
float SignedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
  return a / 2;
}

// A vector too short to have a direction becomes zero, so repeated outline points do not divide by
// zero.
Vec2 Normalised(Vec2 v) {
  float l = v.Length();
  return l > 1e-6f ? v / l : Vec2{0, 0};
}

// Enough segments that a curve of this radius looks round, few enough to stay cheap.
int Segments(float radius, int lo, int hi) { return std::clamp(static_cast<int>(std::ceil(radius * 0.6f)), lo, hi); }

std::vector<Vec2> Ellipse(float rx, float ry) {
  // The larger radius sets the count, within 16..96: a radius of 10 needs about 6 and gets 16, a
  // radius of 200 needs about 120 and gets 96.
  int n = Segments(std::max(rx, ry), 16, 96);
  std::vector<Vec2> out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({rx * std::cos(a), ry * std::sin(a)});
  }
  return out;
}

// Expects a counter-clockwise triangle; a point on an edge counts as inside.
bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Ear clipping of a simple counter-clockwise polygon; indices into `p`.
std::vector<int> Triangulate(const std::vector<Vec2>& p) {
  std::vector<int> left(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) left[i] = static_cast<int>(i);
  std::vector<int> tris;
  // A pass of the loop below removes one corner or ends it, so the guard is only a backstop
  // against endless looping.
  std::size_t guard = p.size() * p.size() + 8;
  while (left.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (std::size_t i = 0; i < left.size(); ++i) {
      int ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
      Vec2 a = p[static_cast<std::size_t>(ia)], b = p[static_cast<std::size_t>(ib)],
           c = p[static_cast<std::size_t>(ic)];
      // A straight corner gives zero and is passed over too, as its ear would have no area.
      if (Cross(b - a, c - b) <= 0) continue;  // reflex corner
      bool inside = false;
      for (int j : left)
        if (j != ia && j != ib && j != ic && PointInTriangle(p[static_cast<std::size_t>(j)], a, b, c)) {
          inside = true;
          break;
        }
      if (inside) continue;
      tris.insert(tris.end(), {ia, ib, ic});
      // Cutting the ear joins its two neighbours, which can change whether they are ears, so the
      // scan starts again from the first corner.
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not simple: fill what is left as a fan rather than loop
  }
  // This also makes the last triangle of a normal run: a square loses one ear above and its
  // remaining three corners become one triangle here.
  for (std::size_t i = 1; i + 1 < left.size(); ++i) tris.insert(tris.end(), {left[0], left[i], left[i + 1]});
  return tris;
}

}  // namespace

// Where the quad goes: local pixels about the quad's centre → screen pixels.
struct ShapeMesh::Placement {
  Vec2 offset;  // quad centre relative to the pivot point
  Vec2 position;
  float cs = 1, sn = 0;
  float fx = 1, fy = 1;
  // The order matters: the flip mirrors the quad about its own centre, the offset then moves the
  // pivot to the origin, and so the rotation turns about the pivot before the move to the screen
  // position.
  Vec2 Apply(Vec2 local) const {
    Vec2 p{local.x * fx + offset.x, local.y * fy + offset.y};
    return {position.x + p.x * cs - p.y * sn, position.y + p.x * sn + p.y * cs};
  }
};

void ShapeMesh::Clear() {
  vertices_.clear();
  indices_.clear();
}

// The returned index is what the index list stores; it stays valid until Clear.
int ShapeMesh::Push(Vec2 local, Color color, const Placement& place, Vec2 uv) {
  vertices_.push_back({place.Apply(local), color, uv});
  return static_cast<int>(vertices_.size() - 1);
}

std::vector<Vec2> ShapeMesh::Outline(const SpriteCommand& cmd) {
  const float w = cmd.size.x, h = cmd.size.y, hw = w / 2, hh = h / 2;
  const SpriteDef* s = cmd.sprite;
  SpriteShape shape = s ? s->shape : SpriteShape::Rectangle;
  std::vector<Vec2> out;
  switch (shape) {
    case SpriteShape::RoundedRectangle: {
      // A fraction of 0.25 on a 100 × 40 quad gives a radius of 10. The cap at half the shorter
      // side keeps neighbouring arcs from overlapping.
      float r = std::min(s->cornerRadius * std::min(w, h), std::min(hw, hh));
      if (r < 0.5f) return {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
      int n = Segments(r, 3, 16);
      // Centres go counter-clockwise from the bottom right to match the start angles: the first
      // arc sweeps -90 to 0 degrees, the next 0 to 90. Both ends of an arc are included, so the
      // straight sides arise from joining one arc to the next.
      const Vec2 centres[4] = {{hw - r, -hh + r}, {hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}};
      for (int c = 0; c < 4; ++c) {
        float start = -kPi / 2 + static_cast<float>(c) * kPi / 2;
        for (int i = 0; i <= n; ++i) {
          float a = start + (kPi / 2) * static_cast<float>(i) / static_cast<float>(n);
          out.push_back({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
        }
      }
      return out;
    }
    case SpriteShape::Circle:
    case SpriteShape::Ring:
      return Ellipse(hw, hh);
    case SpriteShape::Star: {
      int n = std::max(3, s->starPoints);
      // Corners alternate between outer and inner radius, starting at the top: five points give
      // ten corners, 36 degrees apart.
      for (int i = 0; i < 2 * n; ++i) {
        float a = kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(n);
        float k = (i % 2 == 0) ? 1.f : s->innerRatio;
        out.push_back({hw * k * std::cos(a), hh * k * std::sin(a)});
      }
      return out;
    }
    case SpriteShape::Polygon:
      for (Vec2 p : s->points) out.push_back({p.x * w, p.y * h});
      // Points may be listed in either direction; clockwise ones are turned round here because
      // Triangulate would find no ears in them.
      if (SignedArea(out) < 0) std::reverse(out.begin(), out.end());
      return out;
    case SpriteShape::Line:
    case SpriteShape::Rectangle:
    case SpriteShape::Image:
      break;
  }
  return {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
}

void ShapeMesh::Append(const SpriteCommand& cmd, float feather) {
  if (cmd.size.x <= 0 || cmd.size.y <= 0) return;
  Color color = cmd.FinalColor();
  if (color.a <= 0) return;
  Placement place;
  // With the pivot at (0, 0), a 100 × 40 quad has its centre at (50, 20) from the pivot; a pivot
  // of (0.5, 0.5) gives no offset.
  place.offset = {(0.5f - cmd.pivot.x) * cmd.size.x, (0.5f - cmd.pivot.y) * cmd.size.y};
  place.position = cmd.position;
  place.cs = std::cos(cmd.rotation * kDegToRad);
  place.sn = std::sin(cmd.rotation * kDegToRad);
  place.fx = cmd.flipX ? -1.f : 1.f;
  place.fy = cmd.flipY ? -1.f : 1.f;
  // A mirrored quad reverses the winding; fringes are computed before placement, so it is harmless.
  const SpriteShape shape = cmd.sprite ? cmd.sprite->shape : SpriteShape::Rectangle;
  // The fringe is added outside the shape, so it would visibly swell a tiny one. With a feather of
  // 1, shapes under 4 pixels on the shorter side go without.
  const bool smallShape = std::min(cmd.size.x, cmd.size.y) < 4 * feather;
  const float edge = smallShape ? 0 : feather;

  switch (shape) {
    case SpriteShape::Image: {
      float hw = cmd.size.x / 2, hh = cmd.size.y / 2;
      // Flips are applied by the placement; uv follow the unflipped quad (v = 0 at the top).
      int a = Push({-hw, -hh}, color, place, {0, 1});
      int b = Push({hw, -hh}, color, place, {1, 1});
      int c = Push({hw, hh}, color, place, {1, 0});
      int d = Push({-hw, hh}, color, place, {0, 0});
      indices_.insert(indices_.end(), {a, b, c, a, c, d});
      return;
    }
    case SpriteShape::Rectangle:
      // Axis-aligned rectangles land on whole pixels; only a turned one needs the soft edge.
      FillOutline(Outline(cmd), color, place, true, std::fmod(std::abs(cmd.rotation), 90.f) > 0.01f ? edge : 0);
      return;
    case SpriteShape::Ring:
      Ring(cmd, color, place, edge);
      return;
    case SpriteShape::Line:
      Polyline(cmd, color, place);
      return;
    case SpriteShape::Polygon:
      FillOutline(Outline(cmd), color, place, false, edge);
      return;
    case SpriteShape::RoundedRectangle:
    case SpriteShape::Circle:
    case SpriteShape::Star:
      // A star is not convex but every point of it sees the centre, so a fan from the centre fills it.
      FillOutline(Outline(cmd), color, place, true, edge);
      return;
  }
}

void ShapeMesh::FillOutline(const std::vector<Vec2>& outline, Color color, const Placement& place, bool fan,
                            float feather) {
  if (outline.size() < 3) return;
  std::vector<int> edge;
  edge.reserve(outline.size());
  // Corners are pushed in outline order, so edge[i] is the vertex of outline[i]; the fill and
  // Fringe share these vertices and leave no seam.
  for (Vec2 p : outline) edge.push_back(Push(p, color, place));
  if (fan) {
    int centre = Push({0, 0}, color, place);
    for (std::size_t i = 0; i < edge.size(); ++i)
      indices_.insert(indices_.end(), {centre, edge[i], edge[(i + 1) % edge.size()]});
  } else {
    // Triangulate answers with positions in the outline, which `edge` maps to positions in the
    // mesh.
    for (int i : Triangulate(outline)) indices_.push_back(edge[static_cast<std::size_t>(i)]);
  }
  if (feather > 0) Fringe(outline, edge, color, place, feather);
}

void ShapeMesh::Fringe(const std::vector<Vec2>& outline, const std::vector<int>& edge, Color color,
                       const Placement& place, float width) {
  // `width` > 0 pushes outwards from a counter-clockwise outline, < 0 inwards.
  Color clear = color;
  // Only alpha drops to zero; keeping the colour channels lets the edge fade without shifting in
  // hue.
  clear.a = 0;
  const std::size_t n = outline.size();
  std::vector<int> outer(n);
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 prev = outline[(i + n - 1) % n], cur = outline[i], next = outline[(i + 1) % n];
    Vec2 e1 = Normalised(cur - prev), e2 = Normalised(next - cur);
    // Turning an edge direction clockwise gives the outward side of a counter-clockwise outline: a
    // bottom edge running (1, 0) gets the normal (0, -1).
    Vec2 n1{e1.y, -e1.x}, n2{e2.y, -e2.x};
    Vec2 normal = Normalised(n1 + n2);
    // At a right angle d is about 0.71, so the corner moves out 1.41 widths and the fringe stays
    // one width from both edges. The floor of 0.35 limits the spike at sharp points to about 2.86
    // widths.
    float d = std::max(0.35f, normal.x * n1.x + normal.y * n1.y);  // mitre, capped at sharp points
    outer[i] = Push(cur + normal * (width / d), clear, place);
  }
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t j = (i + 1) % n;
    indices_.insert(indices_.end(), {edge[i], outer[i], outer[j], edge[i], outer[j], edge[j]});
  }
}

void ShapeMesh::Ring(const SpriteCommand& cmd, Color color, const Placement& place, float feather) {
  // The sprite is set here, since Append treats a command without one as a Rectangle; the same
  // holds in Polyline.
  const SpriteDef& s = *cmd.sprite;
  float hw = cmd.size.x / 2, hh = cmd.size.y / 2;
  // A thickness of 0.1 on a 100 × 60 quad gives a band of 6 pixels. The cap stops the inner edge
  // from crossing the centre.
  float t = std::min(s.thickness * std::min(cmd.size.x, cmd.size.y), std::min(hw, hh));
  std::vector<Vec2> outerPts = Ellipse(hw, hh);
  std::vector<int> outer, inner;
  std::vector<Vec2> innerPts;
  for (Vec2 p : outerPts) {
    // Each axis shrinks by its own ratio, so the band is t wide where it meets both axes of an
    // ellipse. The divisions rely on Append having turned away sizes of zero or less.
    Vec2 q{p.x * (hw - t) / hw, p.y * (hh - t) / hh};
    innerPts.push_back(q);
    outer.push_back(Push(p, color, place));
    inner.push_back(Push(q, color, place));
  }
  const std::size_t n = outer.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t j = (i + 1) % n;
    indices_.insert(indices_.end(), {inner[i], outer[i], outer[j], inner[i], outer[j], inner[j]});
  }
  if (feather > 0) {
    Fringe(outerPts, outer, color, place, feather);
    // The negative width fades into the hole. A band of two feathers or less gets only the outer
    // fringe.
    if (t > 2 * feather) Fringe(innerPts, inner, color, place, -feather);
  }
}

void ShapeMesh::Polyline(const SpriteCommand& cmd, Color color, const Placement& place) {
  const SpriteDef& s = *cmd.sprite;
  float w = cmd.size.x, h = cmd.size.y;
  // Half the line's width, at least half a pixel, so a line is never thinner than one pixel.
  float half = std::max(0.5f, s.thickness * std::min(w, h) / 2);
  std::vector<Vec2> pts;
  for (Vec2 p : s.points) pts.push_back({p.x * w, p.y * h});
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    Vec2 d = Normalised(pts[i + 1] - pts[i]);
    // The normal points to the left of the direction of travel, so a, b, c, e run
    // counter-clockwise round the segment's quad.
    Vec2 n{-d.y * half, d.x * half};
    int a = Push(pts[i] - n, color, place), b = Push(pts[i + 1] - n, color, place);
    int c = Push(pts[i + 1] + n, color, place), e = Push(pts[i] + n, color, place);
    indices_.insert(indices_.end(), {a, b, c, a, c, e});
  }
  // Round joints so a bent line has no notches.
  if (pts.size() > 2 && half >= 1.5f) {
    int seg = Segments(half, 8, 16);
    // Only inner points get a disc; the two ends of the line stay cut off square.
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
      int centre = Push(pts[i], color, place);
      int first = -1, prev = -1;
      for (int k = 0; k < seg; ++k) {
        float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(seg);
        int v = Push(pts[i] + Vec2{std::cos(a), std::sin(a)} * half, color, place);
        if (prev >= 0) indices_.insert(indices_.end(), {centre, prev, v});
        if (first < 0) first = v;
        prev = v;
      }
      // The loop joins each rim vertex to the one before it, so this last triangle closes the disc
      // back to the first.
      indices_.insert(indices_.end(), {centre, prev, first});
    }
  }
}

}  // namespace engine
