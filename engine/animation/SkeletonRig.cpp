// Start-up and stepping shared by the skeleton components.
#include "engine/animation/SkeletonRig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace engine {

// Ties a skeleton to its animation state through start-up, settings and stepping. Initialize makes
// both from the same data, or drops both on null data, and the other methods rely on that when
// they test one and use the other. The frame source holds a reference to the runtime, so the
// runtime must outlive the state.
bool SkeletonRig::Initialize(std::shared_ptr<const SkeletonData> data, Runtime& runtime) {
  if (!data) {
    runtime.log().Error("Skeleton component initialised without skeleton data");
    skeleton_.reset();
    state_.reset();
    return false;
  }
  // Read before the state is replaced below: a second call carries on with the animation track 0
  // holds now, a first call with the waiting one.
  const std::string animation = animationName();
  skeleton_ = std::make_unique<Skeleton>(data, &runtime.log());
  state_.emplace(data, &runtime.log());
  state_->SetFrameSource([&runtime] { return runtime.requestFrame(); });
  if (!initialSkin_.empty()) skeleton_->SetSkin(initialSkin_);
  pendingAnimation_.clear();
  if (!animation.empty()) state_->SetAnimation(0, animation, loop_);
  Pose();
  return true;
}

void SkeletonRig::SetInitialSkinName(std::string skin) {
  initialSkin_ = std::move(skin);
  if (!skeleton_) return;
  if (skeleton_->SetSkin(initialSkin_)) skeleton_->SetSlotsToSetupPose();
}

std::string SkeletonRig::animationName() const {
  if (!state_) return pendingAnimation_;
  std::shared_ptr<TrackEntry> e = state_->GetCurrent(0);
  return e ? e->animationName() : std::string();
}

void SkeletonRig::SetAnimationName(std::string_view animation) {
  if (!state_) {
    pendingAnimation_ = std::string(animation);
    return;
  }
  if (animation.empty()) {
    state_->ClearTrack(0);
    return;
  }
  std::shared_ptr<TrackEntry> e = state_->GetCurrent(0);
  // Setting the name that is already current leaves it at its place instead of starting it over.
  if (e && e->animationName() == animation) return;
  state_->SetAnimation(0, animation, loop_);
}

void SkeletonRig::SetTimeScale(float scale) { timeScale_ = std::isfinite(scale) ? std::max(0.0f, scale) : 0.0f; }

void SkeletonRig::ClearState() {
  if (!state_) return;
  state_->ClearTracks();
  skeleton_->SetToSetupPose();
  skeleton_->UpdateWorldTransform();
}

void SkeletonRig::Step(double dt) {
  if (skeleton_) state_->Step(static_cast<float>(dt * timeScale_), *skeleton_);
}

void SkeletonRig::Pose() {
  if (!state_) return;
  skeleton_->PoseBonesLater(nullptr);
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

}  // namespace engine
