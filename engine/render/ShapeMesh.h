// Triangles for a sprite command's shape, ready for a back end that draws coloured geometry.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct SpriteCommand;

struct MeshVertex {
  Vec2 position;  // screen pixels, y up
  Color color;
  Vec2 uv;  // image sprites only: 0..1 with v = 0 at the image's top row
};

// Turns sprite commands into indexed triangles in screen pixels. Filled shapes get a thin outer
// fringe fading to transparent (`feather` pixels wide) so curved and rotated edges look smooth
// without multisampling. Polygons may be concave (they are ear-clipped); the window back end feeds
// the result to SDL_RenderGeometry, and headless tests can check the geometry without a window.
class ShapeMesh {
 public:
  // Appends the triangles of one command. Image sprites give a textured quad (uv set).
  void Append(const SpriteCommand& command, float feather = 1.f);
  void Clear();

  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  bool empty() const { return indices_.empty(); }

  // The outline the shape is filled from, in quad pixels about the quad's centre (counter-clockwise).
  static std::vector<Vec2> Outline(const SpriteCommand& command);

 private:
  struct Placement;
  int Push(Vec2 local, Color color, const Placement& place, Vec2 uv = {0, 0});
  void FillOutline(const std::vector<Vec2>& outline, Color color, const Placement& place, bool fan, float feather);
  void Fringe(const std::vector<Vec2>& outline, const std::vector<int>& edge, Color color, const Placement& place,
              float width);
  void Ring(const SpriteCommand& command, Color color, const Placement& place, float feather);
  void Polyline(const SpriteCommand& command, Color color, const Placement& place);

  std::vector<MeshVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
