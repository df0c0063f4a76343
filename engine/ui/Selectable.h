// The shared base of buttons, toggles, sliders and drop-downs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class Graphic;

// A control the pointer can operate while it is interactable: its own flag is set, every canvas
// group above lets it interact, and it is active and enabled. Its target graphic (the graphic on
// its own object unless set) shows the state by a tint: `disabledTint` while not interactable,
// `pressedTint` while held down, white otherwise.
class Selectable : public Component {
 public:
  Handle<Graphic> targetGraphic;
  Color pressedTint{0.85f, 0.85f, 0.85f, 1};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

 protected:
  void Awake() override;
  void OnEnable() override { ShowState(); }
  void OnDisable() override;
  void LateUpdate() override { ShowState(); }
  void SetPressed(bool pressed);
  // Puts the tint of the current state on the target graphic.
  void ShowState();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  mutable CanvasGroup::Chain groups_;  // the state is shown every frame
};

}  // namespace engine
