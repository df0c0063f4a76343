// Names of the sprite shapes as the sprite table writes them.
#include "engine/render/Sprite.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// One table of pairs serves both directions, so a name from ToString parses back to the same
// shape. Names match exactly, case included. A new shape needs a row here and a larger array size.
constexpr std::array<std::pair<SpriteShape, const char*>, 8> kShapeNames{{
    {SpriteShape::Rectangle, "Rectangle"},
    {SpriteShape::RoundedRectangle, "RoundedRectangle"},
    {SpriteShape::Circle, "Circle"},
    {SpriteShape::Ring, "Ring"},
    {SpriteShape::Line, "Line"},
    {SpriteShape::Polygon, "Polygon"},
    {SpriteShape::Star, "Star"},
    {SpriteShape::Image, "Image"},
}};
}  // namespace

const char* ToString(SpriteShape shape) {
  for (const auto& [s, name] : kShapeNames)
    if (s == shape) return name;
  // Reached only by a value without a row.
  return "Rectangle";
}

bool ParseSpriteShape(const std::string& text, SpriteShape& out) {
  for (const auto& [s, name] : kShapeNames) {
    if (text == name) {
      out = s;
      return true;
    }
  }
  // `out` keeps its old value on failure.
  return false;
}

}  // namespace engine
