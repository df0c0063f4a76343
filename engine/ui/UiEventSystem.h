// Delivers the primary pointer to the UI: hover, press, release, click and drags.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {

class GameObject;
class Input;
class Runtime;
class UiSystem;

// A runtime module (made with the first canvas) that runs in the input's UI phase of every frame,
// after the input state is updated and before any Update:
// - ray casts the pointer against the UI (UiSystem::Raycast) and tells the input whether the
//   pointer is over the UI, so world presses refuse it;
// - enter and exit go to each object that the pointer comes onto or leaves, the hit object and
//   its parents alike (deepest first);
// - a press sends down to the nearest down handler from the hit object upward; the object that
//   took it (or, without one, the nearest click handler) owns the press; the nearest drag handler
//   is told a drag may follow;
// - once the pointer has moved `dragThreshold` pixels from the press (at once if the drag handler
//   switched the threshold off), begin drag, then drag on each movement; if the drag handler is
//   not the press owner, the owner gets its up then and the press can no longer click;
// - the release sends up to the press owner, click to it when the release is over an object
//   whose nearest click handler is that owner, then end drag.
// Handlers receive screen positions and the frame's movement. Objects are held by handle: one
// destroyed mid-gesture simply gets nothing more. A handler that throws is logged.
class UiEventSystem {
 public:
  explicit UiEventSystem(Runtime& runtime);
  UiEventSystem(const UiEventSystem&) = delete;
  UiEventSystem& operator=(const UiEventSystem&) = delete;

  float dragThreshold = 10;

  // The pointer is over UI that blocks ray casts (as of this frame's input step).
  bool IsPointerOverUi() const { return overUi_; }
  // What the pointer is over, owns the press, takes the drag (null when nothing).
  GameObject* hovered() const { return hovered_.get(); }
  GameObject* pressed() const { return press_.get(); }
  GameObject* dragged() const { return dragging_ ? drag_.get() : nullptr; }

 private:
  void Step();
  void UpdateHover(GameObject* over, PointerEventData& data);
  void Press(GameObject* over, PointerEventData& data);
  void Move(PointerEventData& data);
  void Release(GameObject* over, PointerEventData& data);
  void Fill(PointerEventData& data) const;

  Runtime& runtime_;
  Input& input_;
  UiSystem& ui_;
  Subscription step_;

  bool overUi_ = false;
  Handle<GameObject> hovered_;
  std::vector<Handle<GameObject>> entered_;  // the objects that had enter and not yet exit
  Handle<GameObject> press_;
  Handle<GameObject> drag_;
  bool pressing_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  bool useDragThreshold_ = true;
  Vec2 pressPosition_;
};

}  // namespace engine
