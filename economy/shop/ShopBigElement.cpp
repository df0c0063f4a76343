// A bundle tile.
#include "economy/shop/ShopBigElement.h"

#include "economy/shop/ShopBundleItem.h"
#include "economy/shop/ShopElement.h"
#include "economy/shop/ShopHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Fills a bundle tile by its `elementType`. Start picks the icon and switches the badge on, while
// SetUpShopElement writes the texts and keeps the shop that ButtonPressed needs. The badge text is
// the first one found on a direct child; deeper objects are not searched.
engine::Text* BadgeText(engine::GameObject& badge) {
  for (engine::Transform* child : badge.transform().children())
    if (auto* text = child->gameObject().GetComponent<engine::Text>()) return text;
  return nullptr;
}

}  // namespace

// The enum counts from 0 and the ids from 1, so Bundle3 (2) gives "bundle3"; ButtonPressed adds
// the same 1.
std::string ShopBigElement::BundleIdOf(ElementType type) { return "bundle" + std::to_string(static_cast<int>(type) + 1); }

void ShopBigElement::Start() {
  // The loop does not stop at a match, so the last sprite listed for the type stays.
  if (auto* image = elementIcon.get())
    for (const ItemSprite& s : itemsSprites)
      if (s.itemType == elementType) image->sprite = s.itemSprite;
  for (const ItemBadge& b : itemsBadges)
    if (b.itemType == elementType && b.badge) b.badge->SetActive(true);
}

void ShopBigElement::SetUpShopElement(ShopHandler* shop, const MonetisationBundlesConfig::Bundles& bundle,
                                      const std::string& price) {
  shopHandler = shop;
  if (auto* text = elementPriceText.get()) text->text = price;
  for (const ItemBadge& b : itemsBadges) {
    if (b.itemType != elementType || !b.badge) continue;
    if (engine::Text* text = BadgeText(*b.badge)) text->text = "-" + std::to_string(bundle.bundle_percentage) + "%";
  }
  for (const auto& item : bundle.bundle_items) {
    const ShopBundleItem::BundleItemType type = ShopBundleItem::TypeOf(item.item_id);
    if (type == ShopBundleItem::BundleItemType::None) continue;
    for (const auto& row : elementItemsAmount) {
      // Every row of the kind is filled. Amounts are not added up: two entries of one kind, 5 and
      // then 3, leave "x 3".
      if (!row || row->bundleItemType != type) continue;
      row->gameObject().SetActive(true);
      if (auto* text = row->bundleItemAmount.get()) text->text = "x " + std::to_string(item.item_value);
    }
  }
}

void ShopBigElement::ButtonPressed() {
  ShopElement::ClickAnimation(transform());
  // Until SetUpShopElement has given the tile a shop, a press only plays the squash.
  if (ShopHandler* shop = shopHandler.get()) shop->BuyBundle(static_cast<int>(elementType) + 1);
}
