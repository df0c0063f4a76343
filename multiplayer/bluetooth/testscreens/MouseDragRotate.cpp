// Turning the test cube by dragging.
#include "multiplayer/bluetooth/testscreens/MouseDragRotate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEventTrigger.h"

// Turns pointer drags into cube rotations. Awake reuses or adds the trigger and hooks Drag to it
// through a handle, so an event after the component is gone does nothing.
void MouseDragRotate::Awake() {
  auto* trigger = gameObject().GetComponent<engine::UiEventTrigger>();
  if (!trigger) trigger = gameObject().AddComponent<engine::UiEventTrigger>();
  engine::Handle<MouseDragRotate> self(this);
  trigger->onDrag.Add([self](const engine::PointerEventData& e) {
    if (self) self->Drag(e);
  });
}

void MouseDragRotate::Drag(const engine::PointerEventData& event) {
  const CubeRotation yaw = CubeRotation::AxisAngle({0, -1, 0}, event.delta.x * rotationSpeed);
  const CubeRotation pitch = CubeRotation::AxisAngle({1, 0, 0}, event.delta.y * rotationSpeed);
  // The new turns multiply from the left, so they act about fixed axes however the cube already
  // lies.
  rotation_ = yaw * pitch * rotation_;
  rotation_.ShowOn(transform());
  OnMouseEvent.Raise(rotation_);
}

// Raises no OnMouseEvent, so a rotation that arrived is not sent out again as if dragged here.
void MouseDragRotate::SetRotation(const CubeRotation& r) {
  rotation_ = r;
  rotation_.ShowOn(transform());
}
