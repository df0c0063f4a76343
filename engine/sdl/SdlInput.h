// Feeds SDL's mouse, touch and key events to the engine's input module.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

class Input;
class SdlWindow;

// Listens to the window's events and queues them on the Input module in logical screen pixels
// (origin bottom left, y up): the left mouse button and its movement, fingers (touch positions
// come normalised to the window and go through the window's letterboxed logical size), and keys
// (Escape and the Android back key are the back key; key repeats are dropped). Mouse events SDL
// makes up from touches, and touches made up from the mouse, are skipped so one finger is one
// pointer. When the window loses focus a held pointer is released off the screen, so a press
// whose release the window never sees ends without counting as a tap anywhere.
//
// While `pointerCapture` answers true (the developer overlay has the pointer) pointer events are
// not passed on; a press already under way still gets its release.
class SdlInput {
 public:
  SdlInput(SdlWindow& window, Input& input);
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void SetPointerCapture(std::function<bool()> capture) { pointerCapture_ = std::move(capture); }

  // Translates one event; false when it is not one of ours.
  bool Handle(const SDL_Event& event);

 private:
  Vec2 FingerToScreen(float x, float y) const;
  bool Captured() const { return pointerCapture_ && pointerCapture_(); }

  SdlWindow& window_;
  Input& input_;
  std::function<bool()> pointerCapture_;
  bool pressed_ = false;  // a press was passed on and its release not yet
  Subscription events_;
};

}  // namespace engine
