// The main menu's shop popup and the claim popups, as scene objects.
#pragma once

namespace engine {
class Button;
class GameObject;
class Runtime;
}  // namespace engine
class PurchaseAnimation;
class ShopHandler;

namespace scenes {

struct ShopViews {
  ShopHandler* shop = nullptr;
  PurchaseAnimation* claims = nullptr;
};

// Builds on canvases of their own above the menu: the shop (a popup with a header, a close
// button, the three category buttons, a scrolling list of the bundle, weapon and coin tiles with
// its hint arrows, the coin counter and the not-enough-coins, no-internet and no-video windows)
// and the claim popups (coins, weapon pack, bundle) with their claim button. Everything starts
// hidden; `openButton` opens the shop.
ShopViews BuildShopViews(engine::Runtime& runtime, engine::Button& openButton);
// The claim popups alone, on a canvas of their own above the shop.
PurchaseAnimation* BuildClaimPopups(engine::Runtime& runtime);

}  // namespace scenes
