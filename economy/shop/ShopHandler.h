// The main menu's shop: weapon packs for coins, coin packs and bundles from the store, free coins for a video.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/MonetisationBundlesConfig.h"
#include "economy/shop/RewardedCoinsCooldown.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
namespace platform {
class INetworkReachability;
}
namespace UserStats::Common {
class UserStatsHandler;
}
class ModalWindowCtrl;
class ShopBigElement;
class ShopElement;

// Owns the shop popup. When made it copies the prices and the video's coins from the economy
// configuration, fills every tile (store prices from the profile, "-1" while the store has not
// answered) and reads the video's cool-down. It sells weapon packs of three for coins (a player
// with exactly the price can buy; with less the not-enough-coins popup shows and nothing
// changes), hands coin packs and bundles to the profile's store purchase (the profile grants a
// completed one), pays the free coins for a rewarded video and then runs the video's cool-down
// (RewardedCoinsCooldown: a changed device clock does not end it), and sends the shop's analytics
// events. The video's answers may come from another thread: they only set IsRewarded and
// IsCallBack, and a routine acts on them on the main thread.
class ShopHandler final : public engine::Component {
 public:
  static constexpr int itemPackBuyAmount = 3;
  // The cool-down until the first shop is made, then the configuration's.
  static inline int SecondsForRewardedVideo = 60;

  engine::Handle<engine::GameObject> shopFade, shopPopUp, gold;
  engine::Handle<engine::GameObject> light, bag;  // the header's light and icon
  engine::Handle<engine::RectTransform> shopDealsHolder;
  engine::Handle<engine::Text> TotalGold;
  engine::Handle<ModalWindowCtrl> bombPurchasePanel, internetConnectionPanel, noAdsAvailable;

  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;
  platform::INetworkReachability* reachability = nullptr;

  void ShowShop();
  void CloseShop();
  void ClickIconShowAnalytics();
  void ClickGoldShowAnalytics();
  void PurchaseBomb1();
  void PurchaseBomb2();
  void PurchaseBomb3();
  void PurchaseRadar();
  void PurchaseBombHor();
  void PurchaseBombVert();
  void PurchaseRewarded();
  // Coin pack or bundle 1..3 from the store.
  void BuyCoinPack(int pack);
  void BuyBundle(int bundle);
  void ShowBombPurchasePanel();
  void ShowInternetConnectionPanel();
  void SetShopElements();
  const MonetisationBundlesConfig::Bundles* GetCorrectBundle(const std::string& bundleId) const;
  // Whether the video may be offered now (the cool-down is over and a video is loaded).
  bool IsAvailableRewardedVideo();
  void SendDataAnalytics(const std::string& id, bool isSuccess);
  static void CoinAnalyticsBought(engine::Runtime& runtime, const std::string& id);

  bool IsOpen() const;
  const RewardedCoinsCooldown& cooldown() const { return *cooldown_; }
  engine::Button* RewardVideo() const { return RewardVideo_.get(); }
  engine::Text* TimeForRewardedVideo() const { return TimeForRewardedVideo_.get(); }
  const std::vector<engine::Handle<ShopElement>>& shopElements() const { return shopElements_; }
  const std::vector<engine::Handle<ShopBigElement>>& shopBigElements() const { return shopBigElements_; }

  int PriceForBomb1 = 0, PriceForBomb2 = 0, PriceForBomb3 = 0, PriceForRadar = 0, PriceForBombHor = 0,
      PriceForBombVert = 0, RewardVideoAmount = 0;

  // Set by the video's callbacks (possibly on another thread).
  bool IsRewarded = false;
  bool IsCallBack = false;

  std::string TypeName() const override { return "ShopHandler"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  struct WeaponPack {
    int price;
    int shotType;
    const char* analyticsId;
    int claimType;  // ShopElementType of the claim popup
  };
  void PurchaseWeapon(const WeaponPack& pack);
  engine::Routine WaitForVideo();
  // The countdown text shown and the watch-ad button hidden, or the reverse.
  void ShowCountdown(bool shown);
  void EndCountdown();

  MonetisationBundlesConfig monetisationBundlesConfig;
  std::optional<RewardedCoinsCooldown> cooldown_;  // made with the shop
  std::vector<engine::Handle<ShopElement>> shopElements_;
  std::vector<engine::Handle<ShopBigElement>> shopBigElements_;
  engine::Handle<engine::Button> RewardVideo_;
  engine::Handle<engine::Text> TimeForRewardedVideo_;
  int _previousGold = 0;
};
