// One item row of a bundle tile.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The kind of item the row counts and its amount text ("x N"); the bundle tile fills and shows it.
class ShopBundleItem final : public engine::Component {
 public:
  enum class BundleItemType { None = 0, Money = 1, Bomb1 = 2, Bomb2 = 3, Bomb3 = 4, Radar = 5, BombHor = 6, BombVert = 7 };

  // The row kind an item id fills; None for ids outside the seven items.
  static BundleItemType TypeOf(const std::string& itemId);

  BundleItemType bundleItemType = BundleItemType::None;
  engine::Handle<engine::Text> bundleItemAmount;

  std::string TypeName() const override { return "ShopBundleItem"; }
};
