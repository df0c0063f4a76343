// A shop category button.
#include "economy/shop/ShopCategoryElement.h"

#include "economy/shop/ShopCategoryController.h"

// Passes a press to the controller's method for this category. The instance is looked up on each
// press, so without a controller the press does nothing.
void ShopCategoryElement::ButtonPressed() {
  ShopCategoryController* controller = ShopCategoryController::Instance;
  if (!controller) return;
  switch (shopCategory) {
    case Category::Bundles:
      controller->ActiveBundles();
      break;
    case Category::Boosters:
      controller->ActiveBoosters();
      break;
    case Category::Coins:
      controller->ActiveCoins();
      break;
  }
}
