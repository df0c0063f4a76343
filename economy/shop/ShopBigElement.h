// One bundle tile of the shop, with its item rows and discount badge.
#pragma once

#include <string>
#include <vector>

#include "economy/MonetisationBundlesConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class ShopBundleItem;
class ShopHandler;

// A bundle tile: the bundle's price from the store, "-N%" on its badge, and "x N" on every row
// whose kind the bundle holds (rows of other kinds keep what the scene gave them). Pressing it
// plays the click squash and asks the profile to buy the bundle from the store.
class ShopBigElement final : public engine::Component {
 public:
  enum class ElementType { Bundle1 = 0, Bundle2 = 1, Bundle3 = 2 };
  struct ItemSprite {
    ElementType itemType = ElementType::Bundle1;
    std::string itemSprite;
  };
  struct ItemBadge {
    ElementType itemType = ElementType::Bundle1;
    engine::Handle<engine::GameObject> badge;  // its child holds the text
  };

  // "bundle1".."bundle3".
  static std::string BundleIdOf(ElementType type);

  ElementType elementType = ElementType::Bundle1;
  engine::Handle<engine::Image> elementIcon;
  engine::Handle<engine::Text> elementPriceText;
  std::vector<ItemSprite> itemsSprites;
  std::vector<ItemBadge> itemsBadges;
  std::vector<engine::Handle<ShopBundleItem>> elementItemsAmount;
  engine::Handle<ShopHandler> shopHandler;

  void SetUpShopElement(ShopHandler* shop, const MonetisationBundlesConfig::Bundles& bundle, const std::string& price);
  void ButtonPressed();

  std::string TypeName() const override { return "ShopBigElement"; }

 protected:
  void Start() override;
};
