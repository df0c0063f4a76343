// The local rewarded advert.
#include "platform/ads/LocalRewardedAd.h"

#include "engine/core/Runtime.h"
#include "platform/ads/LocalAdsContext.h"

namespace platform {

// Takes a rewarded advert from load to show to payout. A load sets loaded_ after the fill delay,
// Show uses it up and claims the shared full-screen flag, and the placeholder's outcome decides
// whether the reward is raised before closed.
LocalRewardedAd::LocalRewardedAd(std::shared_ptr<LocalAdsContext> context, std::string unitId)
    : context_(std::move(context)), unitId_(std::move(unitId)) {}

void LocalRewardedAd::Load(const AdRequest& request) {
  if (showing_) {
    context_->runtime().log().Warning("Ads: rewarded '" + unitId_ + "' is showing; load ignored");
    return;
  }
  context_->LogLoad("rewarded", unitId_, request);
  loaded_ = false;
  // With two loads waiting, the first holds 1 and finds the counter at 2, so it raises nothing;
  // Show raises the counter as well.
  const int generation = ++loadGeneration_;
  context_->AfterFillDelay([weak = weak_from_this(), generation] {
    auto self = weak.lock();
    if (!self || self->loadGeneration_ != generation || self->showing_) return;
    if (self->context_->Fill(self->unitId_, self->failedToLoad)) self->loaded_ = true;
  });
}

void LocalRewardedAd::Show() {
  std::string problem;
  if (!loaded_)
    problem = "The ad is not ready";
  else if (context_->fullScreenShowing)
    problem = "Another full-screen ad is showing";
  if (!problem.empty()) {
    // Holding the advert by shared pointer means the failure is still reported if the game drops
    // its handle before the next frame.
    context_->RaiseNextFrame([self = shared_from_this(), problem] { self->failedToShow.Raise(problem); });
    return;
  }
  loaded_ = false;
  showing_ = true;
  ++loadGeneration_;
  context_->fullScreenShowing = true;
  // The placeholder keeps the advert alive while it shows, whatever the game does with its handle.
  context_->view().Show(
      AdKind::Rewarded, context_->settings().rewardedSeconds,
      [self = shared_from_this()](PlaceholderOutcome outcome) { self->OnPlaceholderClosed(outcome); });
}

void LocalRewardedAd::OnPlaceholderClosed(PlaceholderOutcome outcome) {
  // Both flags go down before any handler runs, so a handler may load this advert again or show
  // another one.
  showing_ = false;
  context_->fullScreenShowing = false;
  const LocalAdsSettings& settings = context_->settings();
  const AdReward reward{settings.rewardType, settings.rewardAmount};
  context_->Raise([&] {
    // Only Completed pays. A tap on the advert gives Clicked even after the countdown, so it
    // closes without a reward.
    if (outcome == PlaceholderOutcome::Completed) userEarnedReward.Raise(reward);
    closed.Raise();
  });
}

}  // namespace platform
