// The item rows of the bundle tiles.
#include "economy/shop/ShopBundleItem.h"

#include "economy/MonetisationBundlesConfig.h"

// Maps an item id to its row kind by exact comparison, so a difference in case alone already gives
// None, on which ShopBigElement skips the item.
ShopBundleItem::BundleItemType ShopBundleItem::TypeOf(const std::string& itemId) {
  using T = BundleItemType;
  if (itemId == ItemIds::Money) return T::Money;
  if (itemId == ItemIds::Bomb1) return T::Bomb1;
  if (itemId == ItemIds::Bomb2) return T::Bomb2;
  if (itemId == ItemIds::Bomb3) return T::Bomb3;
  if (itemId == ItemIds::Radar) return T::Radar;
  if (itemId == ItemIds::BombHor) return T::BombHor;
  if (itemId == ItemIds::BombVert) return T::BombVert;
  return T::None;
}
