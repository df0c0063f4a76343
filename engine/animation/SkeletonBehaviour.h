// The API both skeleton components share, over the component base each draws through.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/SkeletonRig.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {

// Gives a component a skeleton that animates in Update by the frame's game time times
// timeScale; disabling the component freezes it where it is. The skeleton's own colour (alpha
// included) tints every attachment and is what colour and alpha tweens move. Data given at
// construction is taken on Awake; Initialize takes it at once. A template because the world
// variant is a plain component (its renderer is a component of its own, which goes on drawing
// while the animation is frozen) and the UI variant a graphic; the work is in SkeletonRig.
template <class Base>
class SkeletonBehaviour : public Base {
 public:
  SkeletonBehaviour() = default;
  explicit SkeletonBehaviour(std::shared_ptr<const SkeletonData> data) : pending_(std::move(data)) {}

  bool Initialize(std::shared_ptr<const SkeletonData> data) {
    return rig_.Initialize(std::move(data), this->runtime());
  }
  bool valid() const { return rig_.valid(); }
  // Null until initialised.
  Skeleton* skeleton() { return rig_.skeleton(); }
  const Skeleton* skeleton() const { return rig_.skeleton(); }
  AnimationState* state() { return rig_.state(); }

  const std::string& initialSkinName() const { return rig_.initialSkinName(); }
  void SetInitialSkinName(std::string skin) { rig_.SetInitialSkinName(std::move(skin)); }
  std::string animationName() const { return rig_.animationName(); }
  void SetAnimationName(std::string_view animation) { rig_.SetAnimationName(animation); }
  bool loop() const { return rig_.loop(); }
  void SetLoop(bool loop) { rig_.SetLoop(loop); }
  float timeScale() const { return rig_.timeScale(); }
  void SetTimeScale(float scale) { rig_.SetTimeScale(scale); }

  Color skeletonColor() const { return rig_.skeleton() ? rig_.skeleton()->color : Color::White(); }
  void SetSkeletonColor(Color c) {
    if (Skeleton* s = rig_.skeleton()) s->color = c;
  }
  float alpha() const { return skeletonColor().a; }
  void SetAlpha(float a) {
    if (Skeleton* s = rig_.skeleton()) s->color.a = a;
  }
  void ClearState() { rig_.ClearState(); }

 protected:
  void Awake() override {
    Base::Awake();
    if (pending_) rig_.Initialize(std::move(pending_), this->runtime());
  }
  void Update() override { rig_.Step(this->runtime().time().deltaTime); }

  SkeletonRig rig_;

 private:
  std::shared_ptr<const SkeletonData> pending_;
};

}  // namespace engine
