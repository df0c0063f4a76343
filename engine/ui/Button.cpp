// Buttons: click on press-and-release, and the shrink while held.
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

void Button::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) SetPressed(true);
}

void Button::OnPointerUp(const PointerEventData&) { SetPressed(false); }

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::Click() {
  if (IsInteractable()) onClick.Raise();
}

void Button::PlayPressAnimation() { pulse_ = true; }

void Button::SetAmount(float amount) {
  if (amount == amount_) return;
  if (amount_ == 0) restScale_ = transform().localScale();
  amount_ = amount;
  const float k = Lerp(1.f, pressedScale, amount_);
  transform().SetLocalScale(amount_ == 0 ? restScale_ : Vec3{restScale_.x * k, restScale_.y * k, restScale_.z});
}

void Button::Update() {
  const bool down = isPressed() || pulse_;
  if (!down && amount_ == 0) return;
  const float step = pressSeconds > 0 ? static_cast<float>(runtime().time().unscaledDeltaTime) / pressSeconds : 1.f;
  SetAmount(std::clamp(amount_ + (down ? step : -step), 0.f, 1.f));
  if (pulse_ && amount_ >= 1) pulse_ = false;
}

void Button::OnDisable() {
  Selectable::OnDisable();
  pulse_ = false;
  SetAmount(0);
}

}  // namespace engine
