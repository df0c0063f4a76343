// A check scene for the window back end: every shape kind and a line of text at known places.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace scenes {

inline constexpr const char* kShapesTestScene = "ShapesTest";

// A place in the scene's picture and the colour expected there, in screenshot pixels (origin at
// the top left, as image files have it).
struct ShapesTestProbe {
  std::string what;
  int x = 0;
  int y = 0;
  engine::Color expected;
};

// What the scene draws, so the window check and the scene cannot drift apart.
struct ShapesTestLayout {
  engine::Color background;
  std::vector<ShapesTestProbe> probes;
  std::string text;
  engine::Color textColor;
  // The text's box in screenshot pixels (top-left origin).
  int textLeft = 0, textTop = 0, textWidth = 0, textHeight = 0;
};
const ShapesTestLayout& GetShapesTestLayout();

// One sprite of each shape (and a BMP image) in plain colours on the camera's background, a
// screen-space panel over a world sprite, and a line of text on the panel.
void BuildShapesTestScene(engine::Runtime& runtime, engine::Scene& scene);

}  // namespace scenes
