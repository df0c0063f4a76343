// The spinning light of the watch-video button.
#include "economy/ads/WatchAdBtnController.h"

#include "engine/core/GameObject.h"
#include "presentation/menus/PopUpAnimations.h"

// The popups' header light, with no icon to pulse.
void WatchAdBtnController::Start() {
  if (auto* target = light.get()) PopUpAnimations::HeadIconAnimation(&target->transform(), nullptr);
}
