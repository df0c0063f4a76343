// The ship graphics container: eye placement and the on-screen switch of the skeletons.
#include "presentation/ships/ShipGraphicsContainter.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace com::Common {

engine::SkeletonRenderer* ShipGraphicsContainter::BodyRenderer() const {
  if (!SkeletonAnimationBody) return nullptr;
  if (auto* r = SkeletonAnimationBody->renderer()) return r;
  return SkeletonAnimationBody->gameObject().GetComponent<engine::SkeletonRenderer>();
}

bool ShipGraphicsContainter::IsVisable() const {
  engine::SkeletonRenderer* r = BodyRenderer();
  return r && r->isVisible();
}

void ShipGraphicsContainter::OnEnable() {
  isShowingAnimation_ = true;
  seenAt_ = 0;  // the switch may now differ from the answer read last
  if (NeefOffcet && SkeletonAnimationEyes && SkeletonAnimationBody) {
    engine::Transform& eyes = SkeletonAnimationEyes->transform();
    float scale = eyes.lossyScale().x;
    eyes.SetPosition(SkeletonAnimationBody->transform().position() + engine::Vec3{0, 0.33f, -2} * scale);
    eyes.SetLocalScale({0.8f, 0.8f, 0.8f});
  }
}

void ShipGraphicsContainter::Update() {
  // The switch follows the answer read last, which holds while the module's stamp does. (A kept
  // stamp means the module, its first frame and this body's renderer were all there.)
  if (seenAt_ != 0 && SkeletonAnimationBody == bodyOf_ && seenAt_ == render_->visibilityStamp()) return;
  FollowVisibility();
}

void ShipGraphicsContainter::FollowVisibility() {
  if (!SkeletonAnimationBody) return;
  // Before the first drawn frame nothing is visible yet; freezing then would keep the skeleton
  // unposed, and an unposed skeleton has no bounds to be seen by. The module, once there, lives
  // as long as the runtime.
  if (!render_) render_ = runtime().FindModule<engine::RenderSystem>();
  if (!render_ || render_->framesRendered() == 0) return;
  // IsVisable, asked of the module at hand, of the renderer kept for this body.
  if (SkeletonAnimationBody != bodyOf_ || !bodyRenderer_) {
    bodyOf_ = SkeletonAnimationBody;
    bodyRenderer_ = SkeletonAnimationBody->renderer();
  }
  const engine::SkeletonRenderer* body = bodyRenderer_ ? bodyRenderer_ : BodyRenderer();
  const bool visible = body && render_->WasVisible(*body);
  seenAt_ = bodyRenderer_ ? render_->visibilityStamp() : 0;
  if (visible == isShowingAnimation_) return;
  isShowingAnimation_ = visible;
  SkeletonAnimationBody->SetEnabled(visible);
  if (SkeletonAnimationEyes) SkeletonAnimationEyes->SetEnabled(visible);
}

}  // namespace com::Common
