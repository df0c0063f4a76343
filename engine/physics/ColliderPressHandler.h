// "Pressed on this collider, then released" callbacks for a scene object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class BoxCollider2D;

// Receives the primary pointer's presses on the colliders of its own object, through the main
// camera. `onMouseDown` when the pointer goes down over one of them; then, while the pointer is
// held, `onMouseDrag` every frame after the press; at the release `onMouseUp`, and
// `onMouseUpAsButton` as well when the release is over the same collider the press began on.
// A pointer over UI that blocks ray casts does not press anything in the world (a release there
// still ends the press, without the click). Subclasses may override the On* calls instead of
// listening; the base versions raise the events.
class ColliderPressHandler : public Component {
 public:
  Event<> onMouseDown;
  Event<> onMouseDrag;
  Event<> onMouseUp;
  Event<> onMouseUpAsButton;

  // Called by the press router.
  virtual void OnMouseDown() { onMouseDown.Raise(); }
  virtual void OnMouseDrag() { onMouseDrag.Raise(); }
  virtual void OnMouseUp() { onMouseUp.Raise(); }
  virtual void OnMouseUpAsButton() { onMouseUpAsButton.Raise(); }

  std::string TypeName() const override { return "ColliderPressHandler"; }

 protected:
  void Awake() override;
};

}  // namespace engine
