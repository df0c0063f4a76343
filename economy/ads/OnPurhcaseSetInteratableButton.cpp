// Locks its button while adverts are off.
#include "economy/ads/OnPurhcaseSetInteratableButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void OnPurhcaseSetInteratableButton::Start() {
  const std::optional<bool> on = AdsOn();
  if (!on) return;
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->SetInteractable(*on);
}
