// One sector view of the fortune wheel.
#pragma once

#include <functional>
#include <string>

#include "economy/wheel/FortuneWheelRewardConfig.h"
#include "economy/wheel/FortuneWheelUserData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// Shows saved sector `sectorID`: its icon (greyed once claimed), "x N" for two or more, its drop
// weight as "N%" while the drop chances are shown, and a light for a chest. A won sector pulses
// and then shows what it paid: coins fly for coins, the chest's items in the chest popup.
class FortuneWheelSector final : public engine::Component {
 public:
  static constexpr float kPulseDelay = 0.15f, kPulseUp = 0.25f, kPulseDown = 0.15f, kPulseScale = 1.4f;
  static constexpr float kPercentFade = 0.35f;
  static constexpr engine::Color kGrey{0.55f, 0.55f, 0.55f, 0.75f};

  int sectorID = 0;
  engine::Handle<engine::GameObject> chestLight;
  engine::Handle<engine::Image> icon_image;
  engine::Handle<engine::Text> amount_text, percentage_text;

  void SetupSector(const std::string& icon, const std::string& iconGrey, int rewardAmount, int rewardPercentage,
                   bool isCollected, bool needLight);
  void ShowHideDropChance(bool show);
  void RefreshSectorAnimation(std::function<void()> callback);
  void ShowClaimAnimation(const FortuneWheelUserData::SectorRewardData& sectorReward,
                          const FortuneWheelRewardConfig& config);

  std::string TypeName() const override { return "FortuneWheelSector"; }

 private:
  void ShowIcon(bool grey);

  std::string rewardIcon, rewardIconGrey;
  engine::TweenHandle pulse;
};
