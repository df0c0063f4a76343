// The two skeletons of one ship's graphics (body and eyes) and the tables that dress them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class RenderSystem;
class SkeletonAnimation;
class SkeletonRenderer;
}  // namespace engine

class SpineAnimationConfig;
class SpineSkinConfig;

namespace com::Common {

// Holds a ship's body and eye skeletons with the character and skin tables they are dressed
// from. It puts the eyes just above the body and in front of it when enabled, and keeps both
// skeletons animating only while the body was on screen in the last frame, so a fleet off screen
// costs one visibility read per ship and frame.
class ShipGraphicsContainter : public engine::Component {
 public:
  const SpineAnimationConfig* AnimationConfig = nullptr;
  const SpineSkinConfig* SkinConfig = nullptr;
  int IdSkin = 0;
  engine::SkeletonAnimation* SkeletonAnimationEyes = nullptr;
  engine::SkeletonAnimation* SkeletonAnimationBody = nullptr;
  bool NeefOffcet = true;

  // Whether the body was drawn by some camera in the last rendered frame.
  bool IsVisable() const;
  bool isShowingAnimation() const { return isShowingAnimation_; }

  std::string TypeName() const override { return "ShipGraphicsContainter"; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::SkeletonRenderer* BodyRenderer() const;
  engine::RenderSystem* render_ = nullptr;
  bool isShowingAnimation_ = true;
};

}  // namespace com::Common
