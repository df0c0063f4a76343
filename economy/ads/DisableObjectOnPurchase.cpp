// Hides its object while adverts are off.
#include "economy/ads/DisableObjectOnPurchase.h"

#include "engine/core/GameObject.h"

void DisableObjectOnPurchase::Awake() {
  if (!AdsOn().value_or(true)) gameObject().SetActive(false);
}
