// A pressable UI button with click listeners and a press animation.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {

// Raises `onClick` when the pointer goes down and up on it while it is interactable. While held
// it shrinks to `pressedScale` of its scale within `pressSeconds` (unscaled time, so it works in
// a paused game) and grows back on release; it touches its Transform's scale only while the
// animation runs, so scale tweens of a button at rest are its own business.
class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  Event<> onClick;
  float pressedScale = 0.92f;
  float pressSeconds = 0.08f;

  // Plays the shrink-and-grow once, as if tapped, without clicking (a tutorial's "press here").
  void PlayPressAnimation();
  // Raises onClick as a tap would, when interactable.
  void Click();

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;

  std::string TypeName() const override { return "Button"; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void SetAmount(float amount);
  float amount_ = 0;  // 0 at rest .. 1 fully pressed
  bool pulse_ = false;
  Vec3 restScale_ = Vec3::One();
};

}  // namespace engine
