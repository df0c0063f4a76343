// Dims its text while adverts are off.
#include "economy/ads/OnPurchaseSetTextToTransparent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void OnPurchaseSetTextToTransparent::Start() {
  if (AdsOn().value_or(true)) return;
  if (auto* text = gameObject().GetComponent<engine::Text>()) text->color.a *= 0.5f;
}
