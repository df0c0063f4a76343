// One category button of the shop.
#pragma once

#include <string>

#include "engine/core/Component.h"

// Pressed, it shows its category through ShopCategoryController::Instance.
class ShopCategoryElement final : public engine::Component {
 public:
  enum class Category { Bundles = 0, Boosters = 1, Coins = 2 };

  Category shopCategory = Category::Bundles;

  void ButtonPressed();

  std::string TypeName() const override { return "ShopCategoryElement"; }
};
