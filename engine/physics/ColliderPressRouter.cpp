// Press, drag, release and click on scene colliders through the main camera.
#include "engine/physics/ColliderPressRouter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/ColliderPressHandler.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

ColliderPressRouter::ColliderPressRouter(Runtime& runtime)
    : runtime_(runtime), input_(runtime.Module<Input>()), physics_(runtime.Module<Physics>()) {
  step_ = input_.worldPhase.Subscribe([this] { Step(); });
}

// Used for both the press and the release, so a pointer over the UI, or no main camera, gives null
// at either end.
BoxCollider2D* ColliderPressRouter::ColliderUnderPointer() const {
  if (input_.pointerOverUi()) return nullptr;
  Camera* camera = Camera::main(runtime_);
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay(input_.pointerPosition());
  // A layer must be in both masks: one the camera doesn't draw can't be pressed, nor can the
  // ignore-raycast layer.
  auto hit = physics_.Raycast(ray, Physics::kInfinity, camera->cullingMask & Physics::kDefaultRaycastLayers);
  return hit ? hit->collider : nullptr;
}

template <class F>
void ColliderPressRouter::Notify(BoxCollider2D& collider, const char* what, F&& call) {
  // The handler list is taken before calling: a handler may add components to its object.
  auto handlers = collider.gameObject().GetComponents<ColliderPressHandler>();
  // The state is tested just before each call, since an earlier handler may have disabled or
  // destroyed a later one.
  for (ColliderPressHandler* h : handlers)
    if (!h->IsDestroyRequested() && h->isActiveAndEnabled()) runtime_.SafeCall(*h, what, [&] { call(*h); });
}

// The pointer is already held in the frame of the press, so the press branch must come first and
// return; drags then start one frame later.
void ColliderPressRouter::Step() {
  if (input_.pointerPressed()) {
    // A press over nothing stores null, so its drag and release reach nobody, even if the pointer
    // later moves onto a collider.
    pressed_ = ColliderUnderPointer();
    if (BoxCollider2D* c = pressed_.get()) Notify(*c, "OnMouseDown", [](ColliderPressHandler& h) { h.OnMouseDown(); });
    return;
  }
  if (input_.pointerHeld()) {
    if (BoxCollider2D* c = pressed_.get()) Notify(*c, "OnMouseDrag", [](ColliderPressHandler& h) { h.OnMouseDrag(); });
    return;
  }
  if (input_.pointerReleased()) {
    BoxCollider2D* c = pressed_.get();
    // Cleared before the callbacks, so pressed() is already null while they run.
    pressed_.reset();
    if (!c) return;
    // Decided before OnMouseUp runs, because a handler may move or disable things and change what
    // lies under the pointer.
    const bool overSame = ColliderUnderPointer() == c;
    Notify(*c, "OnMouseUp", [](ColliderPressHandler& h) { h.OnMouseUp(); });
    if (overSame) Notify(*c, "OnMouseUpAsButton", [](ColliderPressHandler& h) { h.OnMouseUpAsButton(); });
  }
}

}  // namespace engine
