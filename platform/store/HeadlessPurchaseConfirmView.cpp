// The headless purchase confirmation.
#include "platform/store/HeadlessPurchaseConfirmView.h"

#include "engine/core/Runtime.h"

namespace platform {

HeadlessPurchaseConfirmView::HeadlessPurchaseConfirmView(engine::Runtime& runtime, Answer answer, double seconds)
    : runtime_(runtime), answer_(answer), seconds_(seconds) {}

HeadlessPurchaseConfirmView::~HeadlessPurchaseConfirmView() { Hide(); }

void HeadlessPurchaseConfirmView::Show(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer) {
  if (shown_) End(false);
  Shown shown{product, std::move(onAnswer)};
  if (answer_ != Answer::Wait) {
    const bool confirm = answer_ == Answer::Confirm;
    shown.timer = runtime_.scheduler().AfterScoped(seconds_, [this, confirm] {
      if (shown_) End(confirm);
    });
  }
  shown_ = std::move(shown);
}

void HeadlessPurchaseConfirmView::Hide() { shown_.reset(); }

std::optional<StoreProduct> HeadlessPurchaseConfirmView::product() const {
  return shown_ ? std::optional<StoreProduct>(shown_->product) : std::nullopt;
}

void HeadlessPurchaseConfirmView::End(bool confirmed) {
  if (!shown_) return;
  Shown ended = std::move(*shown_);
  shown_.reset();
  ended.timer.Cancel();
  if (ended.onAnswer) ended.onAnswer(confirmed);
}

}  // namespace platform
