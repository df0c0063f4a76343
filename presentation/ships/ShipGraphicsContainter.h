// The two skeletons of one ship's graphics (body and eyes) and the tables that dress them.
#pragma once

#include <cstdint>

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
// skeletons animating only while the body was on screen in the last frame. It keeps the body's
// renderer (a skeleton's renderer is the one it found on waking, for good) and reads it again
// only when the render module's visibility stamp moved on, so a frame in which no ship came
// into view or left it costs each ship one comparison.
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
  // Reads the body's visibility and switches the skeletons to it.
  void FollowVisibility();
  engine::RenderSystem* render_ = nullptr;
  // The renderer of bodyOf_, once that skeleton has woken and found it.
  const engine::SkeletonAnimation* bodyOf_ = nullptr;
  const engine::SkeletonRenderer* bodyRenderer_ = nullptr;
  std::uint64_t seenAt_ = 0;  // the module's visibility stamp when bodyRenderer_ was read
  bool isShowingAnimation_ = true;
};

}  // namespace com::Common
