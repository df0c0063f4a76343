// The skeleton, animation state and start-up settings that both skeleton components hold.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"

namespace engine {

class Runtime;

// Everything a skeleton component does apart from drawing: it makes the skeleton and its
// animation state from data, applies the initial skin and animation, and steps them by the frame
// time times its time scale. Until Initialize succeeds it is invalid and its skeleton and state
// are null; the initial skin and animation wait for it. The state lives inside the rig (a new
// Initialize makes the new one in the same place), so a step reaches it without a pointer.
class SkeletonRig {
 public:
  // Null data is logged and leaves the rig invalid. A second call starts again from the new data.
  bool Initialize(std::shared_ptr<const SkeletonData> data, Runtime& runtime);
  bool valid() const { return skeleton_ != nullptr; }
  Skeleton* skeleton() { return skeleton_.get(); }
  const Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() { return state_ ? &*state_ : nullptr; }
  const AnimationState* state() const { return state_ ? &*state_ : nullptr; }

  const std::string& initialSkinName() const { return initialSkin_; }
  // Also sets the skin (from the setup pose of the slots) when the rig is valid.
  void SetInitialSkinName(std::string skin);
  // The animation of track 0, or the one waiting for Initialize.
  std::string animationName() const;
  // Plays it on track 0 with `loop` unless it already plays there; empty clears track 0.
  void SetAnimationName(std::string_view animation);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale);

  // Clears every track and puts the skeleton into its setup pose.
  void ClearState();
  void Step(double dt);
  // Poses the skeleton from the tracks as they stand.
  void Pose();

 private:
  // What every step reads first, side by side; the skeleton is there exactly when the state is.
  std::unique_ptr<Skeleton> skeleton_;
  float timeScale_ = 1;
  bool loop_ = true;
  std::string initialSkin_;
  std::string pendingAnimation_;
  std::optional<AnimationState> state_;
};

}  // namespace engine
