// A small shop tile.
#include "economy/shop/ShopElement.h"

#include "economy/shop/ShopHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// Gives a tile its icon and texts and turns a press into one call on the shop. SetUpShopElement
// has to supply that shop first; until then a press only plays the squash. The squash is static
// and takes any transform, so ShopBigElement shares it.
constexpr float kSquashScale = 0.9f;
constexpr float kSquashSeconds = 0.15f;
constexpr float kReleaseSeconds = 0.2f;
}  // namespace

void ShopElement::Start() {
  if (auto* image = elementIcon.get())
    for (const ItemSprite& s : itemsSprites)
      if (s.itemType == elementType) image->sprite = s.itemSprite;
}

void ShopElement::SetUpShopElement(ShopHandler* shop, int amount, const std::string& price) {
  shopHandler = shop;
  if (auto* text = elementAmountText.get()) text->text = "x" + std::to_string(amount);
  if (auto* text = elementPriceText.get()) text->text = price;
}

engine::Button* ShopElement::GetElementButton() const { return elementButton.get(); }
engine::Text* ShopElement::GetExtraText() const { return extraText.get(); }

void ShopElement::ClickAnimation(engine::Transform& tile) {
  engine::Runtime& rt = tile.gameObject().runtime();
  // Ends the tweens an earlier press left on this tile before a new one starts on its scale.
  rt.Module<engine::TweenManager>().Complete(&tile);
  // The release starts 0.15 s later, when the tile may be gone, so the callback holds a handle and
  // checks it instead of keeping the reference.
  engine::Handle<engine::GameObject> go(&tile.gameObject());
  engine::Tween::Scale(rt, tile, kSquashScale, kSquashSeconds).OnComplete([&rt, go] {
    // The target is a fixed 1, not the scale before the press, so a tile resting at another size
    // would end at 1.
    if (go) engine::Tween::Scale(rt, go->transform(), 1.f, kReleaseSeconds);
  });
}

void ShopElement::ButtonPressed() {
  ClickAnimation(transform());
  ShopHandler* shop = shopHandler.get();
  if (!shop) return;
  switch (elementType) {
    case ElementType::BuyCoins1:
    case ElementType::BuyCoins2:
    case ElementType::BuyCoins3:
      // The pack number is the enum value plus one, so reordering the coin kinds in
      // ShopElementType would change which pack is bought.
      shop->BuyCoinPack(static_cast<int>(elementType) + 1);
      break;
    case ElementType::WatchAds:
      shop->PurchaseRewarded();
      break;
    case ElementType::BuyBomb1:
      shop->PurchaseBomb1();
      break;
    case ElementType::BuyBomb2:
      shop->PurchaseBomb2();
      break;
    case ElementType::BuyBomb3:
      shop->PurchaseBomb3();
      break;
    case ElementType::BuyRadar:
      shop->PurchaseRadar();
      break;
    case ElementType::BuyBombHor:
      shop->PurchaseBombHor();
      break;
    case ElementType::BuyBombVert:
      shop->PurchaseBombVert();
      break;
  }
}
