// The offline gift popup: the coins of the time away.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A modal popup with the coins earned while away ("x N"); its claim button closes it, runs the
// grant once (as the version gift's does) and flies coins from the button.
class RewardOfflineView final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> rewardDailyFade, rewardDailyPopUp, claimButton;
  engine::Handle<engine::Text> GoldReward;

  void ShowRewardPopup(int gold, std::function<void()> onClose);
  void Close();
  bool IsShowing() const { return isShowing_; }

  std::string TypeName() const override { return "RewardOfflineView"; }

 private:
  bool isShowing_ = false;
  std::function<void()> _onClose;
};
