// Headless advert placeholders.
#include "platform/ads/HeadlessAdPlaceholderView.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace platform {

// Keeps up to two placeholders, one full-screen and one banner, each in an optional slot picked by
// Slot. Show fills a slot; the countdown, PressClose and ClickAd finish it through End, which
// reports an outcome, while Hide and the destructor use Drop, which reports nothing. Rewarded and
// interstitial adverts share the full-screen slot, so one replaces the other.
HeadlessAdPlaceholderView::HeadlessAdPlaceholderView(engine::Runtime& runtime, bool closeWhenCountdownEnds)
    : runtime_(runtime), closeWhenCountdownEnds_(closeWhenCountdownEnds) {}

HeadlessAdPlaceholderView::~HeadlessAdPlaceholderView() {
  Drop(fullScreen_);
  Drop(banner_);
}

std::optional<HeadlessAdPlaceholderView::Shown>& HeadlessAdPlaceholderView::Slot(AdKind kind) {
  return kind == AdKind::Banner ? banner_ : fullScreen_;
}

const std::optional<HeadlessAdPlaceholderView::Shown>& HeadlessAdPlaceholderView::Slot(AdKind kind) const {
  return kind == AdKind::Banner ? banner_ : fullScreen_;
}

void HeadlessAdPlaceholderView::Show(AdKind kind, double countdownSeconds,
                                     std::function<void(PlaceholderOutcome)> onClose) {
  std::optional<Shown>& slot = Slot(kind);
  if (slot) End(slot, PlaceholderOutcome::ClosedEarly);
  ++shownCount_;
  Shown shown{kind, std::move(onClose)};
  if (kind != AdKind::Banner) {
    // A negative countdown counts as 0, so endsAt never lies in the past.
    countdownSeconds = std::max(0.0, countdownSeconds);
    shown.endsAt = runtime_.time().time + countdownSeconds;
    shown.timer = runtime_.scheduler().AfterScoped(countdownSeconds, [this] {
      // Goes through the fullScreen_ member because `shown` is a local that is moved into the slot
      // below.
      if (!fullScreen_) return;
      fullScreen_->countdownDone = true;
      if (closeWhenCountdownEnds_) End(fullScreen_, PlaceholderOutcome::Completed);
    });
  }
  slot = std::move(shown);
}

void HeadlessAdPlaceholderView::Hide(AdKind kind) {
  std::optional<Shown>& slot = Slot(kind);
  // The kind must match too: hiding an interstitial leaves a rewarded advert in the shared slot
  // alone.
  if (slot && slot->kind == kind) Drop(slot);
}

bool HeadlessAdPlaceholderView::IsShowing(AdKind kind) const {
  const std::optional<Shown>& slot = Slot(kind);
  return slot && slot->kind == kind;
}

std::optional<AdKind> HeadlessAdPlaceholderView::fullScreenKind() const {
  return fullScreen_ ? std::optional<AdKind>(fullScreen_->kind) : std::nullopt;
}

double HeadlessAdPlaceholderView::SecondsLeft() const {
  if (!fullScreen_ || fullScreen_->countdownDone) return 0;
  // With endsAt at 30 and game time at 12.5 this gives 17.5; the clamp covers a clock already past
  // endsAt before the timer has run.
  return std::max(0.0, fullScreen_->endsAt - runtime_.time().time);
}

void HeadlessAdPlaceholderView::PressClose() {
  if (!fullScreen_) return;
  End(fullScreen_, fullScreen_->countdownDone ? PlaceholderOutcome::Completed : PlaceholderOutcome::ClosedEarly);
}

void HeadlessAdPlaceholderView::ClickAd(AdKind kind) {
  std::optional<Shown>& slot = Slot(kind);
  if (slot && slot->kind == kind) End(slot, PlaceholderOutcome::Clicked);
}

void HeadlessAdPlaceholderView::End(std::optional<Shown>& slot, PlaceholderOutcome outcome) {
  // The slot is free before the callback runs: an advert may show again from inside it.
  Shown ended = std::move(*slot);
  slot.reset();
  // A timer still pending would act on fullScreen_, which may hold another advert by then.
  ended.timer.Cancel();
  if (ended.onClose) ended.onClose(outcome);
}

void HeadlessAdPlaceholderView::Drop(std::optional<Shown>& slot) { slot.reset(); }

}  // namespace platform
