// The local interstitial advert.
#include "platform/ads/LocalInterstitialAd.h"

#include "engine/core/Runtime.h"
#include "platform/ads/LocalAdsContext.h"

namespace platform {

// Takes an interstitial from load to show to close, using its own flags and the context's
// full-screen flag. Load sets loaded_ once the delay has passed, Show spends it and gives the view
// a callback, and OnPlaceholderClosed frees the flags before raising events.
LocalInterstitialAd::LocalInterstitialAd(std::shared_ptr<LocalAdsContext> context, std::string unitId)
    : context_(std::move(context)), unitId_(std::move(unitId)) {}

void LocalInterstitialAd::Load(const AdRequest& request) {
  if (destroyed_ || showing_) {
    context_->runtime().log().Warning("Ads: interstitial '" + unitId_ + "' is " +
                                      (destroyed_ ? "destroyed" : "showing") + "; load ignored");
    return;
  }
  context_->LogLoad("interstitial", unitId_, request);
  loaded_ = false;
  // Show and Destroy raise this counter too, so a fill still waiting from before either call is
  // dropped.
  const int generation = ++loadGeneration_;
  context_->AfterFillDelay([weak = weak_from_this(), generation] {
    auto self = weak.lock();
    if (!self || self->destroyed_ || self->loadGeneration_ != generation || self->showing_) return;
    if (self->context_->Fill(self->unitId_, self->failedToLoad)) self->loaded_ = true;
  });
}

void LocalInterstitialAd::Show() {
  if (destroyed_) return;
  if (!loaded_ || context_->fullScreenShowing) {
    const std::string problem = loaded_ ? "Another full-screen ad is showing" : "The ad is not ready";
    context_->runtime().log().Warning("Ads: interstitial '" + unitId_ + "': " + problem + "; nothing shown");
    // The callback keeps the advert alive until the next frame, then checks destroyed_ again,
    // since Destroy may have been called in between.
    context_->RaiseNextFrame([self = shared_from_this(), problem] {
      if (!self->destroyed_) self->failedToShow.Raise(problem);
    });
    return;
  }
  loaded_ = false;
  showing_ = true;
  ++loadGeneration_;
  // Both flags are set before the view is called, so a callback run from inside its Show would
  // clear them for good.
  context_->fullScreenShowing = true;
  context_->view().Show(
      AdKind::Interstitial, context_->settings().interstitialSeconds,
      [self = shared_from_this()](PlaceholderOutcome outcome) { self->OnPlaceholderClosed(outcome); });
}

void LocalInterstitialAd::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  loaded_ = false;
  ++loadGeneration_;
  if (showing_) {
    showing_ = false;
    // A destroyed advert ignores the placeholder's callback, so the shared flag must be released
    // here; left set, it would block every later full-screen advert of this context.
    context_->fullScreenShowing = false;
    context_->view().Hide(AdKind::Interstitial);
  }
}

void LocalInterstitialAd::OnPlaceholderClosed(PlaceholderOutcome outcome) {
  if (destroyed_) return;
  // The flags are cleared before the events, so a handler of closed can already load this advert
  // again or show another.
  showing_ = false;
  context_->fullScreenShowing = false;
  context_->Raise([&] {
    if (outcome == PlaceholderOutcome::Clicked) leavingApplication.Raise();
    closed.Raise();
  });
}

}  // namespace platform
