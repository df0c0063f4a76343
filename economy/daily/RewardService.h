// The main menu's reward check: the version gift, the offline gift and the daily reward.
#pragma once

#include <optional>
#include <string>

#include "economy/daily/DailyReward.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/DateTime.h"

class GameSettingsSystem;
class RewardDailyView;
class RewardOfflineView;
class RewardVersionView;
namespace UserStats::Common {
class UserStatsHandler;
}

// One per run, kept across scene loads; each build of the main menu hands it that menu's three
// popups. It starts once the remote configuration is ready (its daily table comes from there);
// the first start sets the first daily row due from the coming midnight. Then, once a second
// while the main menu is the active scene (and the game was not opened from an invitation), it
// offers the version gift when one is due, else the offline gift when the player was away long
// enough, else records the menu visit and offers the daily row when one is due. A check that
// finds no daily row due stops offering it until the game regains the focus.
//
// A daily claim grants the row only when the rules still find it due at the moment of the claim
// (and advance the cycle with it), so a clock set back between the popup and the claim grants
// nothing twice.
class RewardService final : public engine::Component {
 public:
  static constexpr float kCheckInterval = 1;  // seconds between two menu checks

  engine::Handle<RewardVersionView> rewardVersionView;
  engine::Handle<RewardOfflineView> rewardOfflineView;
  engine::Handle<RewardDailyView> rewardDailyView;
  GameSettingsSystem* gameSettingsSystem = nullptr;
  UserStats::Common::UserStatsHandler* _statsHandler = nullptr;

  static RewardService* InstanceOf(engine::Runtime& runtime);

  bool IsForVersionReward();
  bool IsForOfflineReward();
  bool IsForDailyReward();

  bool initialised() const { return _dailyReward.has_value(); }
  DailyReward* dailyReward() { return _dailyReward ? &*_dailyReward : nullptr; }

  std::string TypeName() const override { return "RewardService"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Update() override;

 public:
  void OnApplicationFocus(bool focused) override;

 private:
  void Initialise();
  void GrantVersionReward();
  void GrantDailyReward();

  float timer = 0;
  bool _needToShowDailyRewards = true;
  std::optional<DailyReward> _dailyReward;
  engine::DateTime _nextRewardTime;
};
