// The local banner advert.
#include "platform/ads/LocalBannerView.h"

#include "engine/core/Runtime.h"
#include "platform/ads/LocalAdsContext.h"

namespace platform {

// Runs one banner through load, strip and tap. The strip goes up when the advert is both loaded
// and not hidden, whichever of the fill and Show comes last, and onScreen_ records whether this
// banner holds the view's strip.
LocalBannerView::LocalBannerView(std::shared_ptr<LocalAdsContext> context, std::string unitId, AdSize /*size*/,
                                 AdPosition /*position*/)
    : context_(std::move(context)), unitId_(std::move(unitId)) {}

void LocalBannerView::Load(const AdRequest& request) {
  if (destroyed_) return;
  context_->LogLoad("banner", unitId_, request);
  // Load twice within the delay and the first callback holds 1 while the counter says 2, so it
  // gives up and the second alone answers.
  const int generation = ++loadGeneration_;
  context_->AfterFillDelay([weak = weak_from_this(), generation] {
    auto self = weak.lock();
    if (!self || self->destroyed_ || self->loadGeneration_ != generation) return;
    const LocalAdsContext& context = *self->context_;
    if (self->unitId_.empty() || !context.settings().fill) {
      const std::string message = self->unitId_.empty() ? "Invalid ad unit id" : "No fill";
      context.Raise([&] { self->failedToLoad.Raise(message); });
      return;
    }
    self->loaded_ = true;
    // A banner hidden during the wait still counts as loaded, so a later Show puts it up at once.
    if (!self->hidden_) self->PutOnScreen();
    context.Raise([&] { self->loaded.Raise(); });
  });
}

void LocalBannerView::PutOnScreen() {
  if (onScreen_) return;
  onScreen_ = true;
  context_->view().Show(AdKind::Banner, 0, [weak = weak_from_this()](PlaceholderOutcome outcome) {
    if (auto self = weak.lock()) self->OnTapped(outcome);
  });
}

void LocalBannerView::Show() {
  if (destroyed_) return;
  hidden_ = false;
  if (loaded_) PutOnScreen();
}

void LocalBannerView::Hide() {
  if (destroyed_) return;
  hidden_ = true;
  // Without this check, hiding a banner that lost the strip would take down the one that replaced
  // it.
  if (onScreen_) {
    onScreen_ = false;
    context_->view().Hide(AdKind::Banner);
  }
}

void LocalBannerView::Destroy() {
  if (destroyed_) return;
  // Hide has to come before destroyed_ is set, as it returns at once on a destroyed banner and the
  // strip would stay up.
  Hide();
  destroyed_ = true;
  loaded_ = false;
}

void LocalBannerView::OnTapped(PlaceholderOutcome outcome) {
  if (destroyed_) return;
  onScreen_ = false;
  // Anything but a tap means another banner took the strip.
  if (outcome != PlaceholderOutcome::Clicked) return;
  context_->Raise([&] {
    opening.Raise();
    closed.Raise();
  });
}

}  // namespace platform
