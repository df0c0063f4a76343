// The win and loss badges of the score popup.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

// Animates a badge each time its object is shown: the light fades in and keeps turning, the back
// plate pops to size, the text plate bounces in, and 0.4 s later the win sound plays (both badges
// play it; the result screen plays the loss sound as it opens a lost battle's popup).
class WinPopup : public engine::Component {
 public:
  static constexpr float kLightTurn = 10;  // degrees per second
  static constexpr float kSoundDelay = 0.4f;

  engine::GameObject* _particleOnWin = nullptr;  // the win badge's sparkles; null on the loss badge
  engine::Image* _light1 = nullptr;
  engine::Transform* _backImage = nullptr;
  engine::GameObject* _textBaget = nullptr;
  bool _canRotate = false;

  std::string TypeName() const override { return "WinPopup"; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine WaitForAnimation();
};

// The same badge without the sparkles.
class LosePopup : public WinPopup {
 public:
  std::string TypeName() const override { return "LosePopup"; }
};
