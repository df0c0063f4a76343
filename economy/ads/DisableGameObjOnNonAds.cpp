// The advert offer that follows the adverts state.
#include "economy/ads/DisableGameObjOnNonAds.h"

#include "engine/core/GameObject.h"
#include "engine/routines/Wait.h"
#include "engine/ui/RectTransform.h"

// Polls the adverts state from a coroutine started on enable and applies it to the offer and its
// button together. The check comes before the wait, so the layout does not wait a second for its
// first update.
void DisableGameObjOnNonAds::SetAnchoredPosition(float x) {
  if (WatchAdBtn) WatchAdBtn->SetAnchoredX(x);
}

void DisableGameObjOnNonAds::OnEnable() { StartCoroutine(Watch(), "Watch"); }

engine::Routine DisableGameObjOnNonAds::Watch() {
  for (;;) {
    Check();
    co_await engine::Wait::Seconds(kCheckSeconds);
  }
}

void DisableGameObjOnNonAds::Check() {
  const std::optional<bool> on = AdsOn();
  if (!on) return;
  // An unchanged child is left alone, while the button's position is written on every look.
  if (Child && Child->activeSelf() != *on) Child->SetActive(*on);
  SetAnchoredPosition(*on ? adsOnX : adsOffX);
}
