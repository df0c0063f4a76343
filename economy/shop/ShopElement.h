// One small tile of the shop: a weapon pack for coins, a coin pack or the free coins for a video.
#pragma once

#include <string>
#include <vector>

#include "economy/shop/ShopElementType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine
class ShopHandler;

// The tile's kind is set by the scene; the shop writes its amount ("x" and the number) and its
// price. Pressing it plays the click squash and then its operation: a coin pack asks the profile to
// buy it from the store, a weapon pack is bought for coins, the video tile starts the video. When
// it starts it takes the icon of its kind from `itemsSprites` (the last match wins).
class ShopElement final : public engine::Component {
 public:
  using ElementType = ShopElementType;
  struct ItemSprite {
    ElementType itemType = ElementType::BuyCoins1;
    std::string itemSprite;
  };

  ElementType elementType = ElementType::BuyCoins1;
  engine::Handle<engine::Image> elementIcon;
  engine::Handle<engine::Text> elementAmountText;
  engine::Handle<engine::Text> elementPriceText;
  std::vector<ItemSprite> itemsSprites;
  engine::Handle<engine::Button> elementButton;
  engine::Handle<engine::Text> extraText;
  engine::Handle<ShopHandler> shopHandler;

  void SetUpShopElement(ShopHandler* shop, int amount, const std::string& price);
  engine::Button* GetElementButton() const;
  engine::Text* GetExtraText() const;
  void ButtonPressed();

  // Completes the tile's running tweens, squashes it to 0.9 over 0.15 s and back over 0.2 s.
  static void ClickAnimation(engine::Transform& tile);

  std::string TypeName() const override { return "ShopElement"; }

 protected:
  void Start() override;
};
