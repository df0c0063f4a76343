// The fortune wheel popup and its daily state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/wheel/FortuneWheelRewardConfig.h"
#include "economy/wheel/FortuneWheelUserData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Random;
class Text;
}  // namespace engine
namespace UserStats::Common {
class UserStatsHandler;
}
class FortuneWheelAnimations;
class FortuneWheelButtonAnimations;
class FortuneWheelSector;
class ModalWindowCtrl;
class WatchRewaredVideo;

// The wheel of the main menu. Once a day (at the first opening 24 hours after the last roll) its
// sectors are rolled from the table: each takes one of its row's items and amounts and keeps the
// row's weight. The first spin of a day is free, the second costs a rewarded video and starts the
// cool-down, every later one waits out the cool-down and costs a video. A spin draws an unclaimed
// sector by weight, turns the wheel onto it and grants it; a sector other than coins is then
// claimed (grey) until the next roll. Coins re-roll the sectors at a price that grows by the
// table's step with each re-roll of the day.
//
// A spin's draw is granted and saved the moment it is drawn, before the wheel turns, so leaving
// the game mid-spin neither gives the free spin again nor loses the reward of a watched video.
// The state is one JSON text under "wheelProgressSaveID", written after every roll, spin and
// re-roll; a text that is missing, empty or damaged starts a new day.
class FortuneWheelController final : public engine::Component {
 public:
  static constexpr const char* wheelProgressSaveID = "wheelProgressSaveID";
  static constexpr float kAdSpinDelay = 0.5f;  // seconds from a watched video to the spin
  static constexpr float kTick = 1;            // seconds between two countdown steps

  struct WheelRewardSprites {
    std::string rewardId;
    std::string icon;
    std::string iconGrey;
  };

  explicit FortuneWheelController(FortuneWheelRewardConfig config = {});

  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;
  engine::Handle<engine::GameObject> fortuneWheelFade, fortuneWheelPopUp, wheelObject, vfxObject, contextObject;
  engine::Handle<FortuneWheelAnimations> fortuneWheelAnimations;
  engine::Handle<FortuneWheelButtonAnimations> fortuneWheelButtonAnimations;
  engine::Handle<WatchRewaredVideo> watchRewaredVideo;
  engine::Handle<engine::GameObject> dropChanceCircle;
  std::vector<engine::Handle<FortuneWheelSector>> sectors;
  std::vector<WheelRewardSprites> wheelRewardSprites;
  engine::Handle<engine::Text> refreshText;
  engine::Handle<engine::GameObject> spinButton, spinAdButton, closeButton, closeNoThanksButton;
  engine::Handle<engine::GameObject> timeTillNextSpin;
  engine::Handle<engine::Text> timeTillNextSpinTimer;
  engine::Handle<ModalWindowCtrl> notEnoughMoney;

  // The buttons.
  void ShowFortuneWheelPopUp();
  void HideFortuneWheelPopUp();
  void SpinWheel();
  void SpinWheelForAd();
  void RefreshWheel();
  void ShowHideDropChance();
  void ForceHideDropChance();

  // The weighted draw: r uniform in 1..(sum of the unclaimed weights), the first unclaimed sector
  // whose running sum reaches r; nothing when no unclaimed sector has weight.
  static std::optional<std::size_t> DrawSector(const std::vector<FortuneWheelUserData::SectorRewardData>& sectors,
                                               engine::Random& random);
  // Whether a spin may be made now (the menu button's light).
  bool SpinAvailable() const;

  const FortuneWheelUserData& userData() const { return fortuneWheelUserData; }
  const FortuneWheelRewardConfig& config() const { return config_; }
  bool spinning() const { return spinning_; }

  std::string TypeName() const override { return "FortuneWheelController"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;
  void Start() override;

 private:
  void GetUserWheelData();
  void SetButtonAnimation();
  void SetupNewWheelRewards();
  void SetNewSectors();
  void SaveCurrentWheelProgress();
  void SetupSpinCloseButtons();
  void DisableAllButtons();
  void SetupSectors();
  const WheelRewardSprites* GetCorrectIcons(const std::string& itemId) const;
  void Spin(float delay);
  void ClaimReward(const FortuneWheelUserData::SectorRewardData& item);
  void SetUserReward(const std::string& itemId, int itemAmount);
  void UpdateSector(const FortuneWheelUserData::SectorRewardData& sectorReward);
  void ShowFortuneWheelAnimation();
  void HideFortuneWheelAnimation();
  engine::Routine StartTimer();

  FortuneWheelRewardConfig config_;
  FortuneWheelUserData fortuneWheelUserData;
  bool dropChanceShown = false;
  bool spinning_ = false;
  engine::TweenHandle fortuneWheelSequence;
  engine::RoutineHandle timer_;
};
