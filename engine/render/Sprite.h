// Sprite definitions: the generated shapes (or image files) the game draws, by name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class SpriteShape { Rectangle, RoundedRectangle, Circle, Ring, Line, Polygon, Star, Image };

// How one named sprite looks. Shapes are drawn into the quad a renderer gives them, so every
// proportion is relative to that quad: corner radius and thickness are fractions of the quad's
// shorter side, polygon and line points are in quad units (-0.5 .. 0.5 on each axis, y up).
// `size` is the natural size (world units for world sprites, pixels for screen ones) used when a
// renderer does not set its own. When `imagePath` names an existing file the window back end
// draws that image instead of the shape, so an artist can replace a shape without touching code.
struct SpriteDef {
  std::string name;
  SpriteShape shape = SpriteShape::Rectangle;
  Vec2 size{1, 1};
  Color color = Color::White();
  float cornerRadius = 0;    // RoundedRectangle
  float thickness = 0.1f;    // Ring and Line
  int starPoints = 5;        // Star
  float innerRatio = 0.5f;   // Star: inner radius / outer radius
  std::vector<Vec2> points;  // Polygon outline (convex or star-shaped about the centre); Line path
  std::string imagePath;     // absolute once loaded; empty for a pure shape
  bool placeholder = false;  // stands in for a name the table does not have
};

const char* ToString(SpriteShape shape);
// False for an unknown name.
bool ParseSpriteShape(const std::string& text, SpriteShape& out);

}  // namespace engine
