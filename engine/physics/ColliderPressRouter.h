// Feeds the primary pointer's presses to the ColliderPressHandlers of the colliders under it.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"

namespace engine {

class GameObject;
class Input;
class Physics;
class Runtime;

// A runtime module made when the first press handler wakes. In the input's world phase of each
// frame it casts the pointer through the main camera (its culling mask, the default ray-cast
// layers, no distance limit), remembers the collider a press began on and tells that collider's
// object's handlers about the press, the drag, the release and the click. The remembered
// collider is held by handle: one destroyed during the press just gets nothing more.
class ColliderPressRouter {
 public:
  explicit ColliderPressRouter(Runtime& runtime);
  ColliderPressRouter(const ColliderPressRouter&) = delete;
  ColliderPressRouter& operator=(const ColliderPressRouter&) = delete;

  // The collider the current press began on, or null.
  BoxCollider2D* pressed() const { return pressed_.get(); }

 private:
  void Step();
  // The collider under the pointer, ignoring the world when the pointer is over the UI.
  BoxCollider2D* ColliderUnderPointer() const;
  template <class F>
  void Notify(BoxCollider2D& collider, const char* what, F&& call);

  Runtime& runtime_;
  Input& input_;
  Physics& physics_;
  Handle<BoxCollider2D> pressed_;
  Subscription step_;
};

}  // namespace engine
