// The ad timer views.
#include "economy/ads/AdsTimerView.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

namespace com::Graphics::UI::AdsView {

// Drives two independent displays: a countdown refreshed by a coroutine and a clock icon advanced
// on each frame. Enabling the countdown only hides it; ITimer is run separately and decides from
// the profile when to show it.
void AdsTimerView::Inject(engine::Injector& injector) {
  _userStatsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void AdsTimerView::OnEnable() {
  if (auto* parent = Parent.get()) parent->SetActive(false);
}

engine::Routine AdsTimerView::ITimer() {
  auto show = [this](bool on) {
    if (auto* parent = Parent.get()) parent->SetActive(on);
  };
  // The adverts state is read once, before the loop. A routine that ends here does not notice
  // adverts coming on later and has to be started again.
  if (!_userStatsHandler || !_userStatsHandler->IsToShowVideoAd()) {
    show(false);
    co_await engine::Wait::Frame();
    co_return;
  }
  while (true) {
    const float t = _userStatsHandler->GetTimeForAds();
    // Time being up hides the panel without ending the loop, so it returns when the profile
    // reports a new time.
    if (t <= 0) {
      show(false);
    } else {
      // The mask widens as the time falls, on a scale of 100: t = 25 gives 0.75 of
      // _maxSizeOfEffect.
      if (auto* mask = MaskEffect.get())
        mask->SetSizeDelta({_maxSizeOfEffect * (1 - t / 100), mask->sizeDelta().y});
      if (auto* text = TimeText.get()) {
        // The fraction is cut, not rounded: 75.9 becomes 75 and reads "01:15".
        const int seconds = static_cast<int>(t);
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
        text->text = buffer;
      }
      show(true);
    }
    co_await engine::Wait::Seconds(1);
  }
}

}  // namespace com::Graphics::UI::AdsView

void AdClockAnimation::OnEnable() {
  _img = gameObject().GetComponent<engine::Image>();
  if (_img) _img->SetFillAmount(0);
}

void AdClockAnimation::Update() {
  if (!_img) return;
  // Scaled by frame time, so the speed does not depend on the frame rate: a frame of 0.05 seconds
  // adds 0.01.
  float fill = _img->fillAmount() + static_cast<float>(runtime().time().deltaTime) / kTurnSeconds;
  if (fill >= 1) fill = 0;
  _img->SetFillAmount(fill);
}
