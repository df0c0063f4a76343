// Turns the test cube by dragging it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "multiplayer/bluetooth/testscreens/CubeRotation.h"

namespace engine {
struct PointerEventData;
}

// On the Bluetooth link test's cube: while the pointer drags it, the cube turns about the downward
// axis by the horizontal movement times rotationSpeed (degrees) and about the right axis by the
// vertical movement times rotationSpeed, and OnMouseEvent carries the new rotation.
class MouseDragRotate : public engine::Component {
 public:
  float rotationSpeed = 1;
  engine::Event<const CubeRotation&> OnMouseEvent;

  const CubeRotation& rotation() const { return rotation_; }
  // Shows a rotation the other device sent.
  void SetRotation(const CubeRotation& r);
  void Drag(const engine::PointerEventData& event);

  std::string TypeName() const override { return "MouseDragRotate"; }

 protected:
  void Awake() override;

 private:
  CubeRotation rotation_;
};
