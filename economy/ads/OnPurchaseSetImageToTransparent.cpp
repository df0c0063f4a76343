// Dims its image while adverts are off.
#include "economy/ads/OnPurchaseSetImageToTransparent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void OnPurchaseSetImageToTransparent::Start() {
  if (AdsOn().value_or(true)) return;
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->color.a *= 0.5f;
}
