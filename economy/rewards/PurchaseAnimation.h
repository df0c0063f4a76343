// The claim popups: bought coins, a weapon pack, a bundle or the wheel's chest.
#pragma once

#include <string>
#include <vector>

#include "economy/MonetisationBundlesConfig.h"
#include "economy/shop/ShopElementType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// One row of the bundle popup: the kind of item it counts and its amount text.
class PurchaseAnimationBundleItem final : public engine::Component {
 public:
  enum class BundleItemType { None = 0, Money = 1, Bomb1 = 2, Bomb2 = 3, Bomb3 = 4, Radar = 5, BombHor = 6, BombVert = 7 };
  // The row type an item id fills, None for ids outside the seven items.
  static BundleItemType TypeOf(const std::string& itemId);

  BundleItemType bundleItemType = BundleItemType::None;
  engine::Handle<engine::Text> bundleItemAmountText;
  int amount = 0;  // set per show

  std::string TypeName() const override { return "PurchaseAnimationBundleItem"; }
};

// The one scene component that holds the three claim popups (coins, one weapon pack, a bundle or
// the chest) over a shared backdrop and claim button, and plays them. It only shows: the caller
// has granted the reward through the profile before it calls. The icon drops in, a light spins
// behind it and the amounts count up as "+N" on the game clock; bought coins also burst towards
// the coin counter. Every show first resets its own popup, so a popup opened again starts from the
// same state; a show does not stop an earlier show's routines, only the close does (count-ups keep
// the text they reached, coins already flying finish their flight).
//
// The objects are set by the scene; a missing one is skipped. `Instance` is the popup last made
// (InstanceOf: when it belongs to this runtime).
class PurchaseAnimation final : public engine::Component {
 public:
  enum class BundleType { Bundle1 = 0, Bundle2 = 1, Bundle3 = 2, Chest = 3 };

  struct ItemStruct {
    ShopElementType itemType = ShopElementType::BuyBomb1;
    std::string itemSprite;
  };

  static inline PurchaseAnimation* Instance = nullptr;
  static PurchaseAnimation* InstanceOf(engine::Runtime& runtime);

  // Popup roots, the shared backdrop and claim button (with a canvas group).
  engine::Handle<engine::GameObject> singleItemHolder, bundleHolder, coinsHolder, fadeHolder, claimButton;
  // Weapon pack popup.
  engine::Handle<engine::RectTransform> itemObj;  // carries a canvas group
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> amountText;
  engine::Handle<engine::RectTransform> itemLight;
  std::vector<ItemStruct> itemSprites;
  // Bundle popup.
  engine::Handle<engine::RectTransform> bundleIconHolder;
  std::vector<engine::Handle<engine::GameObject>> bundleIcons;  // by BundleType
  engine::Handle<engine::RectTransform> light;
  std::vector<engine::Handle<engine::GameObject>> bundleItems;  // rows: rectangle, canvas group, item
  // Coins popup.
  engine::Handle<engine::RectTransform> coinsIcon;  // with an image
  engine::Handle<engine::RectTransform> coinsLight;
  engine::Handle<engine::RectTransform> coinsAmountBar;  // with a canvas group
  engine::Handle<engine::Text> coinsAmountText;
  std::string coinPref;  // prefab of the popup's own coin burst
  engine::Handle<engine::RectTransform> coinsStatsBar;

  void ShowPurchasedCoins(int goldBought);
  void PlayBundleAnimation(const MonetisationBundlesConfig::Bundles& bundle, BundleType type);
  void SetUpItemAnimation(int amount, ShopElementType type);
  void PlayItemAnimation();
  void ClosePurchaseAnimationPopup();

  // Counts `text` up as "+i" from start by step every `speed` seconds while below end, then
  // shows "+end"; a step below 1 counts one at a time, so the count always ends.
  engine::Routine AnimationOfText(int start, int end, engine::Handle<engine::Text> text, float delay, int step,
                                  float speed);

  int itemAmount = 0;
  int goldAmount = 0;

  std::string TypeName() const override { return "PurchaseAnimation"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine CoinsRoutine();
  engine::Routine ItemRoutine();
  engine::Routine BundleRoutine();
  void ClaimButtonIn();
  void LightOn(engine::RectTransform* target, float scaleTime, float delay);
  void LightReset(engine::RectTransform* target);
  void CoinBurst();

  std::vector<engine::Vec2> anchorPos;
  std::vector<engine::Handle<PurchaseAnimationBundleItem>> purchaseAnimationBundleItems;
  engine::Vec2 itemAnchorPos{};
  engine::Vec2 coinsAmountBarAnchorPos{};
};
