// An outline around a UI graphic.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Makes the graphic on its object draw four shifted copies of itself in `effectColor` beneath it
// (diagonally by `effectDistance` screen pixels), which reads as an outline on text and shapes.
// The colour's alpha may go above 1 in tweens; what is drawn is clamped.
class Outline : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};
  bool useGraphicAlpha = true;

  std::string TypeName() const override { return "Outline"; }
};

}  // namespace engine
