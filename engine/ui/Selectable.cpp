// Selectables: interactability through canvas groups and the state tint.
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
  // A graphic assigned beforehand is kept; only an empty handle is filled from the object itself.
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

// Drops the press, so re-enabling does not show the control as held. White is written directly
// because ShowState gives a control that is not active and enabled its `disabledTint`.
void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = targetGraphic.get()) g->stateTint = Color::White();
}

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) pressed_ = false;
  ShowState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && groups_.InteractableFor(gameObject());
}

void Selectable::SetPressed(bool pressed) {
  pressed_ = pressed;
  ShowState();
}

void Selectable::ShowState() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();  // added after the control
  Graphic* g = targetGraphic.get();
  if (!g) return;
  // Not interactable wins over pressed: blocking a canvas group mid-press shows `disabledTint`
  // although `pressed_` stays set.
  g->stateTint = !IsInteractable() ? disabledTint : pressed_ ? pressedTint : Color::White();
}

}  // namespace engine
