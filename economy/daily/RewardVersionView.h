// The version gift popup, and the close that both gift popups share.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A modal popup listing the version gift ("x N" per item). Its claim button closes it, runs the
// grant handed to Show and flies coins from the button. The grant runs once per show: the button
// tapped again while the popup leaves does nothing.
namespace GiftPopup {
// Hides a gift popup and runs its grant once: the grant is taken out before it runs, so a tap
// during the hide animation (or from inside the grant) finds nothing left to run. Coins fly from
// the claim button.
void CloseOnce(engine::Component& view, bool& showing, std::function<void()>& onClose,
               const engine::Handle<engine::GameObject>& fade, const engine::Handle<engine::GameObject>& popUp,
               const engine::Handle<engine::GameObject>& claimButton);
}  // namespace GiftPopup

class RewardVersionView final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> rewardDailyFade, rewardDailyPopUp, claimButton;
  engine::Handle<engine::Text> Money, Bomb1, Bomb2, Bomb3, Radar, BombHor, BombVert;

  void ShowVersionRewardPopup(int money, int bomb1, int bomb2, int bomb3, int radar, int bombHor, int bombVert,
                              std::function<void()> onClose);
  void Close();
  bool IsShowing() const { return isShowing_; }

  std::string TypeName() const override { return "RewardVersionView"; }

 private:
  bool isShowing_ = false;
  std::function<void()> _onClose;
};
