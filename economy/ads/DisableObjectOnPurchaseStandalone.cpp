// Keeps its object on a desktop build.
#include "economy/ads/DisableObjectOnPurchaseStandalone.h"

void DisableObjectOnPurchaseStandalone::Awake() {
  // The desktop variant asks the adverts state and keeps its object either way.
  (void)AdsOn();
}
