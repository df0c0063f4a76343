// The shop.
#include "economy/shop/ShopHandler.h"

#include <cstdio>
#include <sstream>

#include "economy/ads/RewardedVideoHandler.h"
#include "economy/quests/QuestsStatsHandler.h"
#include "economy/rewards/CoinsFlyAnimation.h"
#include "economy/rewards/PurchaseAnimation.h"
#include "economy/shop/ShopBigElement.h"
#include "economy/shop/ShopCategoryController.h"
#include "economy/shop/ShopElement.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/network/INetworkReachability.h"
#include "presentation/menus/PopUpAnimations.h"
#include "presentation/menus/UiTweens.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "shell/MusicManager.h"
#include "shell/RemoteConfig.h"
#include "shell/analytics/AnalyticsHandler.h"
#include "shell/ui/PopupWindows.h"

namespace {

// Fills the shop popup from the configuration and the profile and carries out what its buttons ask
// for. Awake copies the prices, builds the tiles and then makes cooldown_, which Start, Update and
// the video methods dereference without a check. Weapon packs are paid for and granted in one call
// through PurchaseWeapon, while coin packs and bundles are handed on to the profile. A rewarded
// video goes from PurchaseRewarded through two flags to the WaitForVideo routine, which pays and
// starts the cool-down. Update follows the gold total and ends a cool-down that has run out.
constexpr float kOpenDelay = 0.25f;        // seconds before the tiles appear
constexpr float kListFadeSeconds = 0.25f;  // the list's fade in
// With kOpenDelay the growth runs from 0.25 s to 0.6 s after opening, and the list's fade from
// 0.25 s to 0.5 s.
constexpr float kTileGrowSeconds = 0.35f;  // each tile from kTileStartScale to 1
constexpr float kTileStartScale = 0.8f;
constexpr double kAfterVideoSeconds = 1;  // between the video's end and its outcome
constexpr const char* kRewardedVideoId = "RewardedVideo";

// The stream prints up to six significant digits and drops trailing zeros: 4.99 with "USD" gives
// "USD 4.99", and 5 gives "USD 5". The space is written even when the currency is empty, so an
// unanswered price reads " -1".
std::string StorePrice(float price, const std::string& currency) {
  std::ostringstream text;
  text << currency << " " << price;
  return text.str();
}

std::string MinutesSeconds(int seconds) {
  char text[16];
  // The remainder by 100 keeps the minutes to two digits, so the text stays "mm:ss" and fits the
  // buffer: 3725 s gives "62:05", and 6000 s wraps to "00:00". There is no hours field.
  std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 100, seconds % 60);
  return text;
}

}  // namespace

// A pointer that is already set is kept. Either one may stay null, so the other methods check them
// before use: without a profile nothing is sold, and without a reachability service the connection
// counts as present.
void ShopHandler::Inject(engine::Injector& injector) {
  if (!_userStatsHandler) _userStatsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
  if (!reachability) reachability = injector.TryResolve<platform::INetworkReachability>();
}

void ShopHandler::Awake() {
  monetisationBundlesConfig = RemoteConfig::MonetisationBundlesConfig();
  const MonetisationConfig& config = RemoteConfig::MonetisationConfig();
  // This member is static, so the configured value stays in force after this shop is gone.
  SecondsForRewardedVideo = config.SecondsForRewardedVideo;
  RewardVideoAmount = config.RewardableVideoCoins;
  PriceForBomb1 = config.PriceForBomb1;
  PriceForBomb2 = config.PriceForBomb2;
  PriceForBomb3 = config.PriceForBomb3;
  PriceForRadar = config.PriceForRadar;
  PriceForBombHor = config.PriceForBombHor;
  PriceForBombVert = config.PriceForBombVert;
  _previousGold = _userStatsHandler ? _userStatsHandler->TotalGold() : 0;
  if (auto* text = TotalGold.get()) text->text = std::to_string(_previousGold);
  // The prices and RewardVideoAmount must be copied before this call, because the tiles are
  // labelled from those members and not from the configuration directly.
  SetShopElements();
  // Made after the configured length is known, and loaded at once so that Start can ask whether a
  // cool-down from earlier is still running.
  cooldown_.emplace(runtime(), SecondsForRewardedVideo);
  cooldown_->Load();
}

void ShopHandler::Start() {
  PopUpAnimations::HeadIconAnimation(light ? &light->transform() : nullptr, bag ? &bag->transform() : nullptr);
  // Start acts just on a running cool-down; otherwise the tile keeps the look SetShopElements gave
  // it.
  if (cooldown_->IsCoolingDown()) ShowCountdown(true);
}

// Runs from Awake and again at each opening, so the lists are emptied first or the same tiles
// would be held twice. Coin tiles get a store price with its currency, while weapon tiles show the
// same PriceFor members that PurchaseWeapon later charges. Without a deals holder both lists stay
// empty.
void ShopHandler::SetShopElements() {
  shopElements_.clear();
  shopBigElements_.clear();
  auto* holder = shopDealsHolder.get();
  if (!holder) return;
  for (auto* e : holder->gameObject().GetComponentsInChildren<ShopElement>(true)) shopElements_.emplace_back(e);
  for (auto* e : holder->gameObject().GetComponentsInChildren<ShopBigElement>(true)) shopBigElements_.emplace_back(e);
  const MonetisationConfig& config = RemoteConfig::MonetisationConfig();
  auto* profile = _userStatsHandler;
  for (const auto& handle : shopElements_) {
    ShopElement& tile = *handle;
    // Kept when there is no profile to ask, which is how an unknown price reaches the label.
    float price = -1;
    std::string currency;
    switch (tile.elementType) {
      case ShopElementType::BuyCoins1:
        if (profile) profile->GetPriceCoinSet1(price, currency);
        tile.SetUpShopElement(this, config.GoldSet1, StorePrice(price, currency));
        break;
      case ShopElementType::BuyCoins2:
        if (profile) profile->GetPriceCoinSet2(price, currency);
        tile.SetUpShopElement(this, config.GoldSet2, StorePrice(price, currency));
        break;
      case ShopElementType::BuyCoins3:
        if (profile) profile->GetPriceCoinSet3(price, currency);
        tile.SetUpShopElement(this, config.GoldSet3, StorePrice(price, currency));
        break;
      case ShopElementType::WatchAds:
        tile.SetUpShopElement(this, RewardVideoAmount, "");
        // The watch-ad tile supplies the button and the countdown text that ShowCountdown switches
        // between. Without such a tile both handles stay as they were, and their users test them
        // for null.
        RewardVideo_ = tile.GetElementButton();
        TimeForRewardedVideo_ = tile.GetExtraText();
        break;
      case ShopElementType::BuyBomb1:
        tile.SetUpShopElement(this, itemPackBuyAmount, std::to_string(PriceForBomb1));
        break;
      case ShopElementType::BuyBomb2:
        tile.SetUpShopElement(this, itemPackBuyAmount, std::to_string(PriceForBomb2));
        break;
      case ShopElementType::BuyBomb3:
        tile.SetUpShopElement(this, itemPackBuyAmount, std::to_string(PriceForBomb3));
        break;
      case ShopElementType::BuyRadar:
        tile.SetUpShopElement(this, itemPackBuyAmount, std::to_string(PriceForRadar));
        break;
      case ShopElementType::BuyBombHor:
        tile.SetUpShopElement(this, itemPackBuyAmount, std::to_string(PriceForBombHor));
        break;
      case ShopElementType::BuyBombVert:
        tile.SetUpShopElement(this, itemPackBuyAmount, std::to_string(PriceForBombVert));
        break;
    }
  }
  for (const auto& handle : shopBigElements_) {
    ShopBigElement& tile = *handle;
    // An empty bundle list skips the lookup, and an id that is not found gives null as well; in
    // both cases the tile is hidden instead of shown with no contents.
    const MonetisationBundlesConfig::Bundles* bundle =
        monetisationBundlesConfig.bundles.empty() ? nullptr : GetCorrectBundle(ShopBigElement::BundleIdOf(tile.elementType));
    if (!bundle) {
      tile.gameObject().SetActive(false);
      continue;
    }
    float price = -1;
    std::string currency;
    if (profile) {
      switch (tile.elementType) {
        case ShopBigElement::ElementType::Bundle1:
          profile->GetPriceBundle1(price, currency);
          break;
        case ShopBigElement::ElementType::Bundle2:
          profile->GetPriceBundle2(price, currency);
          break;
        case ShopBigElement::ElementType::Bundle3:
          profile->GetPriceBundle3(price, currency);
          break;
      }
    }
    tile.SetUpShopElement(this, *bundle, StorePrice(price, currency));
  }
}

// Searches the copy taken in Awake, so bundles that change in the remote configuration later are
// not seen by this shop.
const MonetisationBundlesConfig::Bundles* ShopHandler::GetCorrectBundle(const std::string& bundleId) const {
  return monetisationBundlesConfig.Find(bundleId);
}

bool ShopHandler::IsOpen() const { return shopPopUp && shopPopUp->activeSelf(); }

void ShopHandler::ShowShop() {
  engine::Runtime& rt = runtime();
  // The store may have answered since the shop was made: its prices go on the tiles now.
  SetShopElements();
  if (auto* holder = shopDealsHolder.get()) {
    // Puts the list back to its starting position, so a scroll from the last visit does not carry
    // over.
    holder->SetAnchoredX(0);
    if (auto* group = holder->gameObject().GetComponent<engine::CanvasGroup>()) {
      // Set to zero now because the fade waits for kOpenDelay; without it the list would be fully
      // visible for that quarter second and then vanish.
      group->alpha = 0;
      UiTweens::Alpha(rt, *group, 1, kListFadeSeconds).SetDelay(kOpenDelay);
    }
  }
  // The start scale is set at once and the tween follows after the delay, so a tile waits at 0.8
  // instead of shrinking visibly when the tween begins.
  auto grow = [&rt](engine::Transform& t) {
    t.SetLocalScale(engine::Vec3::One() * kTileStartScale);
    engine::Tween::Scale(rt, t, 1.f, kTileGrowSeconds).SetDelay(kOpenDelay);
  };
  // Walks the lists that SetShopElements has just rebuilt, so that call has to come before this
  // one.
  for (const auto& tile : shopElements_)
    if (tile) grow(tile->transform());
  for (const auto& tile : shopBigElements_)
    if (tile) grow(tile->transform());
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::PlayBtnSecondary, 0);
  PopUpAnimations::ShowPopUpAnim(shopFade.get(), shopPopUp.get());
  if (gold) gold->SetActive(true);
  // The button and text may have been bound anew above, so a running cool-down is applied to them
  // again.
  if (cooldown_->IsCoolingDown()) ShowCountdown(true);
  if (ShopCategoryController::Instance) ShopCategoryController::Instance->ActiveBundles();
}

void ShopHandler::CloseShop() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::PlayBtnSecondary, 0);
  PopUpAnimations::HidePopUpAnim(shopFade.get(), shopPopUp.get());
  if (gold) gold->SetActive(false);
}

void ShopHandler::ClickIconShowAnalytics() {
  AnalyticsHandler::SendAnalyticsEvents(runtime(), "ShopOpen", {{"type", std::string("click_icon")}});
}

void ShopHandler::ClickGoldShowAnalytics() {
  AnalyticsHandler::SendAnalyticsEvents(runtime(), "ShopOpen", {{"type", std::string("click_gold")}});
}

// Reports an outcome: success is 1 for a paid pack or a rewarded video, and 0 for too little gold,
// no available video or a video without reward.
void ShopHandler::SendDataAnalytics(const std::string& id, bool isSuccess) {
  AnalyticsHandler::SendAnalyticsEvents(runtime(), "ShopItemClicked", {{"type", id}, {"success", isSuccess ? 1 : 0}});
}

// Sends the same event name as SendDataAnalytics but with an action in place of success, since the
// outcome is not known at the click. It is static and takes the runtime, so a caller needs no shop
// object.
void ShopHandler::CoinAnalyticsBought(engine::Runtime& runtime, const std::string& id) {
  AnalyticsHandler::SendAnalyticsEvents(runtime, "ShopItemClicked", {{"type", id}, {"action", std::string("click")}});
}

void ShopHandler::Update() {
  // Gold can change outside the shop, so the total is polled, and the text is rewritten just when
  // the number differs. This stands before the timer check because that check leaves the method
  // when no countdown runs.
  if (_userStatsHandler) {
    const int coins = _userStatsHandler->TotalGold();
    if (coins != _previousGold) {
      _previousGold = coins;
      if (auto* text = TotalGold.get()) text->text = std::to_string(coins);
    }
  }
  if (!cooldown_->timerRunning()) return;
  // The timer can still be marked as running after its time is up; EndCountdown then restores the
  // button and stops it, so later frames leave at the line above.
  if (!cooldown_->IsCoolingDown()) return EndCountdown();
  if (auto* text = TimeForRewardedVideo_.get()) text->text = MinutesSeconds(cooldown_->SecondsLeft());
}

// The text is filled before it is activated, so it does not appear with an old time. Passing false
// leaves its contents alone.
void ShopHandler::ShowCountdown(bool shown) {
  if (auto* text = TimeForRewardedVideo_.get()) {
    if (shown) text->text = MinutesSeconds(cooldown_->SecondsLeft());
    text->gameObject().SetActive(shown);
  }
  if (auto* button = RewardVideo_.get()) button->gameObject().SetActive(!shown);
}

// Used by Update and by IsAvailableRewardedVideo, whichever first notices that the time is up.
void ShopHandler::EndCountdown() {
  if (auto* text = TimeForRewardedVideo_.get()) text->text.clear();
  ShowCountdown(false);
  cooldown_->Stop();
}

// ---- weapon packs for coins ----

void ShopHandler::PurchaseWeapon(const WeaponPack& pack) {
  auto* profile = _userStatsHandler;
  if (!profile) return;
  // Nothing has been changed at this point, so a refused sale needs no undoing: at a price of 100,
  // a player with 99 gets the popup and an event with success 0.
  if (profile->TotalGold() < pack.price) {
    ShowBombPurchasePanel();
    SendDataAnalytics(pack.analyticsId, false);
    return;
  }
  profile->DecrementGoldByValue(pack.price);
  profile->IncrementBombByType(pack.shotType, itemPackBuyAmount);
  SendDataAnalytics(pack.analyticsId, true);
  // Saved after both the gold and the bombs have changed, so the stored profile holds the payment
  // together with the goods.
  profile->SaveUserStats();
  // The claim popup is decoration: by now the pack is granted and saved, so a missing popup costs
  // the player nothing.
  if (PurchaseAnimation* popup = PurchaseAnimation::InstanceOf(runtime())) {
    popup->SetUpItemAnimation(itemPackBuyAmount, static_cast<ShopElementType>(pack.claimType));
    popup->PlayItemAnimation();
  }
}

// The fields are price, shot type, analytics id and claim popup kind. The shot type and the popup
// kind are separate numberings: this pack is shot type 1 but ShopElementType 5. The horizontal and
// vertical bombs below use shot types 6 and 7, so the types do not run on without a gap.
void ShopHandler::PurchaseBomb1() { PurchaseWeapon({PriceForBomb1, 1, "Bomb1", int(ShopElementType::BuyBomb1)}); }
void ShopHandler::PurchaseBomb2() { PurchaseWeapon({PriceForBomb2, 2, "Bomb2", int(ShopElementType::BuyBomb2)}); }
void ShopHandler::PurchaseBomb3() { PurchaseWeapon({PriceForBomb3, 3, "Bomb3", int(ShopElementType::BuyBomb3)}); }
void ShopHandler::PurchaseRadar() { PurchaseWeapon({PriceForRadar, 4, "Radar", int(ShopElementType::BuyRadar)}); }
void ShopHandler::PurchaseBombHor() {
  PurchaseWeapon({PriceForBombHor, 6, "BombHor", int(ShopElementType::BuyBombHor)});
}
void ShopHandler::PurchaseBombVert() {
  PurchaseWeapon({PriceForBombVert, 7, "BombVert", int(ShopElementType::BuyBombVert)});
}

void ShopHandler::ShowBombPurchasePanel() {
  if (auto* panel = bombPurchasePanel.get()) panel->ShowModalWindow();
}

void ShopHandler::ShowInternetConnectionPanel() {
  if (auto* panel = internetConnectionPanel.get()) panel->ShowModalWindow();
}

// ---- the store ----

void ShopHandler::BuyCoinPack(int pack) {
  auto* profile = _userStatsHandler;
  if (!profile) return;
  if (pack == 1) profile->BuyGoldSet1();
  if (pack == 2) profile->BuyGoldSet2();
  if (pack == 3) profile->BuyGoldSet3();
}

void ShopHandler::BuyBundle(int bundle) {
  auto* profile = _userStatsHandler;
  if (!profile) return;
  if (bundle == 1) profile->BuyBundleSet1();
  if (bundle == 2) profile->BuyBundleSet2();
  if (bundle == 3) profile->BuyBundleSet3();
}

// ---- free coins for a video ----

bool ShopHandler::IsAvailableRewardedVideo() {
  if (cooldown_->IsCoolingDown()) return false;
  // The cool-down may have run out since the last Update, so the countdown is closed here and the
  // button comes back before the ad itself is asked for. This check can therefore change what the
  // tile shows.
  if (cooldown_->timerRunning()) EndCountdown();
  return RewardedVideoHandler::Of(runtime()).IsAvailableAd();
}

void ShopHandler::PurchaseRewarded() {
  // Connection is tested first so that an offline player sees the connection popup and not the one
  // for missing ads. This path sends no analytics event.
  if (reachability && !reachability->IsReachable()) return ShowInternetConnectionPanel();
  if (!IsAvailableRewardedVideo()) {
    SendDataAnalytics(kRewardedVideoId, false);
    runtime().log().Log("Not now PurchaseRewarded");
    if (auto* panel = noAdsAvailable.get()) panel->ShowModalWindow();
    return;
  }
  // Both flags must be cleared before the routine starts: a true IsCallBack left from the last
  // video would end its wait at once, and an old IsRewarded would pay again.
  IsRewarded = false;
  IsCallBack = false;
  StartCoroutine(WaitForVideo(), "WaitForVideo");
  // Text and button are both hidden while the video plays, which keeps the player from starting a
  // second one. WaitForVideo brings back one of them.
  if (auto* text = TimeForRewardedVideo_.get()) text->gameObject().SetActive(false);
  if (auto* button = RewardVideo_.get()) button->gameObject().SetActive(false);
  runtime().Module<engine::AudioSystem>().SetPaused(true);
  // The callbacks hold a handle and not a bare pointer, because the shop may be destroyed before
  // the video answers.
  engine::Handle<ShopHandler> self(this);
  RewardedVideoHandler::Of(runtime()).ShowAd(
      [self] {
        if (auto* me = self.get()) {
          me->IsRewarded = true;
          me->IsCallBack = true;
        }
      },
      [self] {
        if (auto* me = self.get()) me->IsCallBack = true;
      });
}

// Carries the video's result back into the game: it waits for either callback, lets a second pass,
// turns the sound on again and then pays or gives the button back.
engine::Routine ShopHandler::WaitForVideo() {
  co_await engine::Wait::Until([this] { return IsCallBack; });
  co_await engine::Wait::Seconds(kAfterVideoSeconds);
  runtime().Module<engine::AudioSystem>().SetPaused(false);
  // Without a reward the cool-down is not started, so the button returns and the player can try
  // again at once.
  if (!IsRewarded) {
    ShowCountdown(false);
    SendDataAnalytics(kRewardedVideoId, false);
    runtime().log().Log("Not loaded video");
    co_return;
  }
  QuestsStatsHandler::Sender(runtime())(ActionId::WatchAd, 1, false);
  if (_userStatsHandler) _userStatsHandler->IncrementGoldByValue(RewardVideoAmount);
  cooldown_->Paid();
  // The coins start from the watch-ad button's position, and they are launched before
  // ShowCountdown hides that button's tile control again.
  if (CoinsFlyAnimation* coins = CoinsFlyAnimation::InstanceOf(runtime()); coins && RewardVideo_)
    coins->SpawnAndAnimateCoins(RewardVideo_->transform());
  ShowCountdown(true);
  SendDataAnalytics(kRewardedVideoId, true);
}
