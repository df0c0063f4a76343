// Shape geometry: the filled area of each shape kind, concave polygons, placement on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/Sprite.h"

namespace {

using engine::ShapeMesh;
using engine::SpriteCommand;
using engine::SpriteDef;
using engine::SpriteShape;
using engine::Vec2;

constexpr float kPi = 3.14159265f;

// The area covered by opaque triangles (the soft fringe fades out, so it is left out).
float OpaqueArea(const ShapeMesh& m) {
  float area = 0;
  const auto& v = m.vertices();
  const auto& i = m.indices();
  for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
    const auto &a = v[static_cast<std::size_t>(i[t])], &b = v[static_cast<std::size_t>(i[t + 1])],
               &c = v[static_cast<std::size_t>(i[t + 2])];
    if (a.color.a == 0 || b.color.a == 0 || c.color.a == 0) continue;
    area += std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
            2;
  }
  return area;
}

SpriteDef Shape(SpriteShape shape) {
  SpriteDef d;
  d.shape = shape;
  return d;
}

TEST(ShapeMeshArea, EachShapeFillsWhatItShould) {
  SpriteDef rounded = Shape(SpriteShape::RoundedRectangle);
  rounded.cornerRadius = 0.25f;  // 25 px corners on a 200 × 100 quad
  SpriteDef ring = Shape(SpriteShape::Ring);
  ring.thickness = 0.2f;  // 20 px of a 100 px disc... on the shorter side
  SpriteDef star = Shape(SpriteShape::Star);
  star.starPoints = 4;
  star.innerRatio = 0.5f;
  SpriteDef lShape = Shape(SpriteShape::Polygon);  // concave: an L
  lShape.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0}, {0, 0}, {0, 0.5f}, {-0.5f, 0.5f}};
  SpriteDef clockwise = lShape;  // the same L wound the other way
  clockwise.points.assign(lShape.points.rbegin(), lShape.points.rend());
  SpriteDef line = Shape(SpriteShape::Line);
  line.thickness = 0.1f;
  line.points = {{-0.5f, 0}, {0.5f, 0}};

  struct Case {
    const char* name;
    SpriteDef def;
    Vec2 size;
    float expected;
    float tolerance;  // relative
  };
  const float r = 25;
  const std::vector<Case> cases = {
      {"rectangle", Shape(SpriteShape::Rectangle), {200, 100}, 20000, 1e-4f},
      {"rounded rectangle", rounded, {200, 100}, 20000 - (4 - kPi) * r * r, 0.01f},
      {"circle", Shape(SpriteShape::Circle), {200, 100}, kPi * 100 * 50, 0.01f},
      {"ring", ring, {100, 100}, kPi * (50 * 50 - 30 * 30), 0.01f},
      // A 4-point star of outer radius R and inner R/2 is 8 triangles of R·R/2·sin 45°.
      {"star", star, {100, 100}, 8 * 0.5f * 50 * 25 * std::sin(kPi / 4), 1e-3f},
      {"concave polygon", lShape, {100, 100}, 7500, 1e-4f},
      {"clockwise polygon", clockwise, {100, 100}, 7500, 1e-4f},
      {"line", line, {200, 100}, 200 * 10, 1e-4f},
  };
  for (const Case& c : cases) {
    SpriteCommand cmd;
    cmd.sprite = &c.def;
    cmd.size = c.size;
    ShapeMesh mesh;
    mesh.Append(cmd);
    EXPECT_NEAR(OpaqueArea(mesh), c.expected, c.expected * c.tolerance) << c.name;
  }
}

TEST(ShapeMeshPlacement, PivotRotationAndFlipMoveTheQuad) {
  SpriteDef rect = Shape(SpriteShape::Rectangle);
  SpriteCommand cmd;
  cmd.sprite = &rect;
  cmd.size = {100, 20};
  cmd.position = {500, 300};
  cmd.pivot = {0, 0};  // bottom-left corner on the position
  cmd.rotation = 90;   // then turned a quarter to the left about it
  ShapeMesh mesh;
  mesh.Append(cmd);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const auto& v : mesh.vertices()) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
  }
  EXPECT_NEAR(minX, 480, 0.01);
  EXPECT_NEAR(maxX, 500, 0.01);
  EXPECT_NEAR(minY, 300, 0.01);
  EXPECT_NEAR(maxY, 400, 0.01);

  SpriteDef image = Shape(SpriteShape::Image);
  SpriteCommand flipped;
  flipped.sprite = &image;
  flipped.size = {10, 10};
  flipped.flipX = true;
  mesh.Clear();
  mesh.Append(flipped);
  // The vertex with the image's left edge (u = 0) is now on the right.
  for (const auto& v : mesh.vertices()) {
    if (v.uv.x == 0) {
      EXPECT_GT(v.position.x, 0);
    }
  }
}

TEST(ShapeMeshColour, TransparentOrEmptyCommandsAddNothing) {
  SpriteDef clear = Shape(SpriteShape::Circle);
  clear.color = {1, 1, 1, 0};
  SpriteCommand cmd;
  cmd.sprite = &clear;
  cmd.size = {10, 10};
  ShapeMesh mesh;
  mesh.Append(cmd);
  EXPECT_TRUE(mesh.empty());
  SpriteDef solid = Shape(SpriteShape::Circle);
  cmd.sprite = &solid;
  cmd.size = {0, 10};
  mesh.Append(cmd);
  EXPECT_TRUE(mesh.empty());
}

}  // namespace
