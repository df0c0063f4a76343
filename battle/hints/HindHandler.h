// One hint of the battle: a bubble with a pointer that pops in, pulses, and shrinks away.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AvatarHandler;
namespace engine {
class GameObject;
class Image;
}  // namespace engine

// Hangs under a side's avatar and shows or hides itself on request; it hides on its own as soon
// as that avatar fades out. Shown, the bubble pops (1.2, 0.9, 1) and then the pointer grows in
// and, 1.5 s after the show, starts a gentle endless pulse. Hidden, the pointer fades, the bubble
// swells a little and shrinks to nothing; the object stays active at scale 0. Each request only
// acts on a change, so repeated shows or hides do nothing.
class HindHandler : public engine::Component {
 public:
  engine::GameObject* Cursor = nullptr;   // the pointer
  engine::Image* CursorRender = nullptr;  // the pointer's image

  void ShowHint();
  void StopHint();
  bool showing() const { return _isAnimationShowing; }

  std::string TypeName() const override { return "HindHandler"; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void StopMotions();

  bool _isAnimationShowing = false;
  engine::Handle<AvatarHandler> _avatarHandler;
};
