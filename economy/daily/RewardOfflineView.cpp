// The offline gift popup.
#include "economy/daily/RewardOfflineView.h"

#include "economy/daily/RewardVersionView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "presentation/menus/PopUpAnimations.h"

// Shows the offline gift and keeps its grant until Close passes it to the shared gift close. A
// second show while one is open is ignored, so the amount and the grant stay those of the first
// call.
void RewardOfflineView::ShowRewardPopup(int gold, std::function<void()> onClose) {
  if (isShowing_) return;
  isShowing_ = true;
  PopUpAnimations::ShowModalPopUpAnim(rewardDailyFade.get(), rewardDailyPopUp.get());
  if (GoldReward) GoldReward->text = "x " + std::to_string(gold);
  _onClose = std::move(onClose);
}

void RewardOfflineView::Close() {
  GiftPopup::CloseOnce(*this, isShowing_, _onClose, rewardDailyFade, rewardDailyPopUp, claimButton);
}
