// Shows or hides an advert offer, and moves the button beside it, as adverts go on and off.
#pragma once

#include <string>

#include "economy/ads/AdsOffReaction.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// While its object is active it looks at the adverts state as it comes on and then once a second,
// so a change during the screen shows within a second: adverts on, `Child` is shown and
// `WatchAdBtn` stands at anchored x `adsOnX`; adverts off, `Child` is hidden and the button moves to
// `adsOffX` (y kept each time). While there is no profile to ask, the look is skipped and the loop
// goes on.
class DisableGameObjOnNonAds final : public AdsOffReaction {
 public:
  static constexpr float kCheckSeconds = 1;

  engine::GameObject* Child = nullptr;
  engine::RectTransform* WatchAdBtn = nullptr;
  // The button's two places, which belong to the screen's layout.
  float adsOnX = 588;
  float adsOffX = 433;

  void SetAnchoredPosition(float x);

  std::string TypeName() const override { return "DisableGameObjOnNonAds"; }

 protected:
  void OnEnable() override;

 private:
  engine::Routine Watch();
  void Check();
};
