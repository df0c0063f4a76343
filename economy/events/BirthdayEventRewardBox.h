// One reward box of the birthday popup, and one item view of its reward row.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Status 2 (offered): the open box with its light turning; 0 (not yet): the closed box; 1
// (claimed): nothing shown; any other value changes nothing.
class BirthdayEventRewardBox final : public engine::Component {
 public:
  static constexpr float kLightTurn = -25, kLightStep = 0.5f;  // degrees per seconds

  engine::Handle<engine::Image> boxImage, light;
  engine::Handle<engine::Text> boxText;
  std::string claimBox_sprite, closedBox_sprite;

  void SetUpRewardBox(int boxStatus);
  void AnimateLight();

  std::string TypeName() const override { return "BirthdayEventRewardBox"; }

 protected:
  void OnDisable() override { lightSeq.Kill(); }

 private:
  engine::TweenHandle lightSeq;
};
