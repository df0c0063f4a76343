// The floating points text over the board.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}

// A copy of the points text template: placed over a cell, it pops in, settles, then rises while
// it shrinks and fades, and destroys itself (1.6 s in all).
class BoardAnimationText : public engine::Component {
 public:
  static constexpr float kLifetime = 1.6f;

  engine::Text* Text = nullptr;
  engine::Vec3 _offset{0, 0.4f, 0};
  // How far the text rises as it fades (a copy on a screen canvas scales both to pixels).
  float _rise = 2;

  void StartAnimation(const std::string& txt, engine::Vec3 pos);

  std::string TypeName() const override { return "BoardAnimationText"; }
};
