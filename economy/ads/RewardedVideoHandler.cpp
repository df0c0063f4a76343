// The rewarded video handler.
#include "economy/ads/RewardedVideoHandler.h"

#include <string>
#include <utility>

#include "economy/ads/AdRequestFor.h"
#include "economy/ads/AdsId.h"
#include "engine/core/Runtime.h"
#include "platform/ads/IAdsClient.h"
#include "platform/ads/MainThreadRelay.h"

// Moves each advert through two slots: it is requested into current_, and ShowAd moves it to
// shown_ so that the next request can fill current_ while the first is still on screen. An advert
// owns its own event subscriptions, so dropping it from a slot drops those as well. All event
// handlers go through the main-thread queue, which lets them touch this state without locks.
RewardedVideoHandler::RewardedVideoHandler(engine::Runtime& runtime) : runtime_(runtime) {}

RewardedVideoHandler::~RewardedVideoHandler() = default;

RewardedVideoHandler& RewardedVideoHandler::Of(engine::Runtime& runtime) {
  return runtime.Module<RewardedVideoHandler>();
}

void RewardedVideoHandler::LoadAdAndCache(std::function<void()>, std::function<void()>) {
  auto* client = runtime_.injector().TryResolve<platform::IAdsClient>();
  if (!client) {
    runtime_.log().Warning("Rewarded video: no ads client, nothing requested");
    current_.reset();
    return;
  }
  auto advert = std::make_shared<Advert>();
  advert->ad = client->CreateRewardedAd(Ads::AdsId::RewardableVideoID());
  if (!advert->ad) {
    runtime_.log().Warning("Rewarded video: the ads client made no advert");
    current_.reset();
    return;
  }
  // The handler holds the advert weakly because the advert owns the subscription that owns the
  // handler; a shared pointer here would form a cycle and the advert would never be freed.
  std::weak_ptr<Advert> weak = advert;
  engine::Logger& log = runtime_.log();
  advert->subscriptions.push_back(advert->ad->failedToLoad.Subscribe(
      platform::RelayToMainThread<std::string>(runtime_.mainThread(), [weak, &log](const std::string& message) {
        log.Warning("Rewarded video failed to load: " + message);
        if (auto a = weak.lock()) a->failed = true;
      })));
  // The subscription and the slot are both in place before Load, so a failure raised during the
  // call is still recorded.
  current_ = advert;
  advert->ad->Load(Ads::AdRequestFor(runtime_.preferences(), log, Ads::kRatingGeneral));
}

bool RewardedVideoHandler::IsAvailableAd() {
  if (!current_ || current_->failed) {
    LoadAdAndCache();
    return false;
  }
  // False also while the load is still running; that advert is kept, not replaced.
  return current_->ad->IsLoaded();
}

void RewardedVideoHandler::ShowAd(std::function<void()> onFinish, std::function<void()> onFail) {
  if (!current_ || current_->failed || !current_->ad->IsLoaded()) {
    // Runs inside this call, unlike the answers below, which arrive through the queue. Callers
    // must have their own state ready before they call ShowAd.
    if (onFail) onFail();
  } else {
    // Releases the advert shown before and empties current_, so the request at the end of this
    // method cannot drop the one now being shown.
    shown_ = std::move(current_);
    auto& queue = runtime_.mainThread();
    auto fail = [onFail] {
      if (onFail) onFail();
    };
    auto& ad = *shown_->ad;
    auto& subs = shown_->subscriptions;
    subs.push_back(ad.userEarnedReward.Subscribe(platform::RelayToMainThread<platform::AdReward>(
        queue, [onFinish](const platform::AdReward&) {
          if (onFinish) onFinish();
        })));
    subs.push_back(ad.closed.Subscribe(platform::RelayToMainThread(queue, fail)));
    subs.push_back(
        ad.failedToLoad.Subscribe(platform::RelayToMainThread<std::string>(queue, [fail](const std::string&) { fail(); })));
    subs.push_back(ad.failedToShow.Subscribe(platform::RelayToMainThread<std::string>(
        queue, [fail, &log = runtime_.log()](const std::string& message) {
          log.Warning("Rewarded video failed to show: " + message);
          fail();
        })));
    ad.Show();
  }
  LoadAdAndCache();
}
