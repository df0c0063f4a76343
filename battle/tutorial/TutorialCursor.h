// The animated hand of the lessons.
#pragma once

#include <array>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// A pointing hand with three ripples, in the board's world (sprites) or in the interface layer
// (images). The lessons move the cursor's own object; the press animation works on the hand and
// the ripples under it, so a move and a press run side by side. A press is the hand beating to
// 0.95 and back, 1 s each way, while the ripples grow out of it and fade, one after the other;
// both go on until stopped.
class TutorialCursor : public engine::Component {
 public:
  static constexpr float kPressScale = 0.95f;
  static constexpr float kPressHalf = 1;       // seconds
  static constexpr float kWaveScale = 0.6f;
  static constexpr float kWaveTime = 2.3f;     // seconds
  static constexpr float kWaveLead = 0.1f;     // seconds before the first ripple
  static constexpr std::array<float, 3> kWaveDelays{0, 0.76f, 1.53f};

  engine::GameObject* Hand = nullptr;
  std::array<engine::GameObject*, 3> Wave{};

  void AnimationPress();
  void Animate(engine::GameObject* wave, float delay);
  void StopAnimation();
  // The ripples shrink to nothing.
  void ResetWaves();
  // Shows or hides the whole cursor.
  void Show(bool show);
  // Stops every move of the cursor (completed when asked) and its press.
  void StopMoves(bool complete);

  std::string TypeName() const override { return "TutorialCursor"; }
};
