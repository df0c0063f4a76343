// The version gift popup.
#include "economy/daily/RewardVersionView.h"

#include "economy/rewards/CoinsFlyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "presentation/menus/PopUpAnimations.h"

namespace {

// Shows the version gift's amounts and holds the close that both gift popups use. A show raises
// the flag and stores the grant; the close takes both away before it runs the grant, so each
// accepted show pays at most once.
void SetAmount(const engine::Handle<engine::Text>& text, int amount) {
  if (text) text->text = "x " + std::to_string(amount);
}

}  // namespace

void GiftPopup::CloseOnce(engine::Component& view, bool& showing, std::function<void()>& onClose,
               const engine::Handle<engine::GameObject>& fade, const engine::Handle<engine::GameObject>& popUp,
               const engine::Handle<engine::GameObject>& claimButton) {
  if (!showing) return;
  showing = false;
  std::function<void()> grant = std::move(onClose);
  // A moved-from std::function is valid but unspecified, so it is emptied explicitly.
  onClose = nullptr;
  PopUpAnimations::HideModalPopUpAnim(fade.get(), popUp.get());
  // The flag is already down here, so a grant that opened the popup again would be accepted and
  // its new callback kept.
  if (grant) grant();
  if (claimButton)
    if (CoinsFlyAnimation* coins = CoinsFlyAnimation::InstanceOf(view.runtime()))
      coins->SpawnAndAnimateCoins(claimButton->transform());
}

void RewardVersionView::ShowVersionRewardPopup(int money, int bomb1, int bomb2, int bomb3, int radar, int bombHor,
                                               int bombVert, std::function<void()> onClose) {
  // The reward check calls this again every second while the gift is due; without the guard the
  // show animation would restart each time.
  if (isShowing_) return;
  isShowing_ = true;
  PopUpAnimations::ShowModalPopUpAnim(rewardDailyFade.get(), rewardDailyPopUp.get());
  _onClose = std::move(onClose);
  SetAmount(Money, money);
  SetAmount(Bomb1, bomb1);
  SetAmount(Bomb2, bomb2);
  SetAmount(Bomb3, bomb3);
  SetAmount(Radar, radar);
  SetAmount(BombHor, bombHor);
  SetAmount(BombVert, bombVert);
}

void RewardVersionView::Close() {
  GiftPopup::CloseOnce(*this, isShowing_, _onClose, rewardDailyFade, rewardDailyPopUp, claimButton);
}
