// Hides its object on a phone build.
#include "economy/ads/DisableObjectOnPurchaseMobile.h"

#include "engine/core/GameObject.h"

void DisableObjectOnPurchaseMobile::Awake() {
  (void)AdsOn();
  gameObject().SetActive(false);
}
