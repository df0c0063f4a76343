// The menu's reward check.
#include "economy/daily/RewardService.h"

#include <cmath>

#include "economy/daily/RewardDailyView.h"
#include "economy/daily/RewardData.h"
#include "economy/daily/RewardOfflineView.h"
#include "economy/daily/RewardVersionView.h"
#include "economy/quests/QuestsController.h"
#include "economy/quests/QuestsStatsHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "shell/GameSettingsSystem.h"
#include "shell/RemoteConfig.h"
#include "shell/flow/SceneConstsName.h"

// Runs the menu's gift checks from Update and grants what the popups hand back. Each check shows
// its popup with a callback that holds a handle to the service, and the items are added in that
// callback, not when the popup opens. A due version or offline gift therefore stays due until it
// is claimed: each new check finds it again, returns early and holds back the steps behind it,
// while those two popups ignore the repeated show.
RewardService* RewardService::InstanceOf(engine::Runtime& runtime) {
  return runtime.FindObjectOfType<RewardService>(true);
}

void RewardService::Inject(engine::Injector& injector) {
  if (!_statsHandler) _statsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void RewardService::OnApplicationFocus(bool focused) {
  if (focused) _needToShowDailyRewards = true;
}

void RewardService::Initialise() {
  engine::Runtime& rt = runtime();
  // Built once: Update calls Initialise only while _dailyReward is empty.
  _dailyReward.emplace(RemoteConfig::MonetisationConfig().DailyReward, rt.preferences(), rt.deviceClock());
  // A missing key reads as 1, which marks the first run; writing 0 keeps later runs from moving
  // the first reward again.
  if (rt.preferences().GetInt(DailyReward::kFirstPlaythroughKey, 1) == 1) {
    rt.preferences().SetInt(DailyReward::kFirstPlaythroughKey, 0);
    _nextRewardTime = DailyReward::CalculateNextReward(rt.deviceClock().Now());
    _dailyReward->SetNextRewardOnFirstPlaythrough(_nextRewardTime);
  }
}

void RewardService::Update() {
  engine::Runtime& rt = runtime();
  if (!_dailyReward) {
    if (!RemoteConfig::Is_Init) return;
    Initialise();
  }
  // This return and the scene test come before the countdown, so the timer stands still outside
  // the menu. It starts at 0, so the first frame that gets past them checks at once.
  if (gameSettingsSystem && gameSettingsSystem->IsInvitation()) return;
  if (rt.scenes().activeSceneName() != Common::SceneConstsName::MainMenu) return;
  timer -= static_cast<float>(rt.time().deltaTime);
  if (timer > 0) return;
  // The overshoot is dropped, not carried over: 0.01 left and a frame of 0.03 s gives -0.02, and
  // the next wait is again a full second.
  timer = kCheckInterval;
  if (IsForVersionReward()) return;
  if (IsForOfflineReward()) return;
  // Must stay behind the offline check, which measures the absence from the stored time. Written
  // earlier, it would make every absence look like zero minutes.
  RewardData::SetLastOpenTime(rt.preferences(), rt.deviceClock(), rt.deviceClock().Now());
  if (!IsForDailyReward()) _needToShowDailyRewards = false;
}

bool RewardService::IsForVersionReward() {
  const MonetisationConfig& config = RemoteConfig::MonetisationConfig();
  // A stored 3 against a configured 3 gives nothing; raising the configured number to 4 makes the
  // gift due.
  if (RewardData::CurrentRewardVersion(runtime().preferences()) >= config.RewardVersion) return false;
  // Without its popup the gift cannot be claimed, so it keeps nothing else back.
  if (!rewardVersionView) return false;
  engine::Handle<RewardService> self(this);
  rewardVersionView->ShowVersionRewardPopup(config.RewardVersionMoney, config.RewardVersionBomb1,
                                            config.RewardVersionBomb2, config.RewardVersionBomb3,
                                            config.RewardVersionRadar, config.RewardVersionBombHor,
                                            config.RewardVersionBombVert, [self] {
                                              if (self) self->GrantVersionReward();
                                            });
  return true;
}

void RewardService::GrantVersionReward() {
  const MonetisationConfig& config = RemoteConfig::MonetisationConfig();
  // Tested again at the claim: once the version is stored below, another call grants nothing.
  if (RewardData::CurrentRewardVersion(runtime().preferences()) >= config.RewardVersion) return;
  if (_statsHandler) {
    _statsHandler->IncrementGoldByValue(config.RewardVersionMoney);
    // The type numbers skip 5: the radar amount goes to 4, BombHor to 6 and BombVert to 7.
    _statsHandler->IncrementBombByType(1, config.RewardVersionBomb1);
    _statsHandler->IncrementBombByType(2, config.RewardVersionBomb2);
    _statsHandler->IncrementBombByType(3, config.RewardVersionBomb3);
    _statsHandler->IncrementBombByType(4, config.RewardVersionRadar);
    _statsHandler->IncrementBombByType(6, config.RewardVersionBombHor);
    _statsHandler->IncrementBombByType(7, config.RewardVersionBombVert);
  }
  RewardData::SetCurrentRewardVersion(runtime().preferences(), config.RewardVersion);
}

bool RewardService::IsForOfflineReward() {
  const MonetisationConfig& config = RemoteConfig::MonetisationConfig();
  if (!config.OfflineReward_IsEnable || !rewardOfflineView) return false;
  engine::Runtime& rt = runtime();
  const engine::DateTime now = rt.deviceClock().Now();
  const double minutes = (now - RewardData::LastOpenTime(rt.preferences(), rt.deviceClock())).TotalMinutes();
  // Exactly the threshold is not enough. A clock set back gives negative minutes, which also stop
  // here unless the threshold itself is negative.
  if (minutes <= config.OfflineReward_StartToGiveAfterMinute) return false;
  // At a rate of 0.5, 125 minutes make 62.5, which the default rounding mode takes to the even 62;
  // with a maximum of 50 the gift is 50.
  const int gold = std::min(static_cast<int>(std::nearbyint(config.OfflineReward_ForOneMinute * minutes)),
                            config.OfflineReward_MaxValue);
  engine::Handle<RewardService> self(this);
  // The amount is captured by value, so the claim pays what the popup showed even if it stayed
  // open for a long time.
  rewardOfflineView->ShowRewardPopup(gold, [self, gold] {
    if (!self) return;
    engine::Runtime& r = self->runtime();
    if (QuestsController* quests = QuestsController::InstanceOf(r))
      if (QuestsStatsHandler* handler = quests->GetQuestsStatsHandler())
        handler->SendQuestAction(ActionId::GetOfflineBonus, 1, false);
    // Moves the start of the absence to now; without it the next check would find the same minutes
    // and offer them again.
    RewardData::SetLastOpenTime(r.preferences(), r.deviceClock(), r.deviceClock().Now());
    if (self->_statsHandler) self->_statsHandler->IncrementGoldByValue(gold);
  });
  return true;
}

bool RewardService::IsForDailyReward() {
  if (!_needToShowDailyRewards || !_dailyReward) return false;
  DailyAllData::DailyData row;
  // false only looks the row up; the claim passes true, which also advances the cycle.
  if (!_dailyReward->IsReward(row, false)) return false;
  const engine::DateTime now = runtime().deviceClock().Now();
  const bool showing = rewardDailyView && rewardDailyView->IsShowing();
  // Left alone while the popup is up, so the countdown runs towards one fixed moment.
  if (!showing) _nextRewardTime = DailyReward::CalculateNextReward(now);
  if (rewardDailyView) {
    rewardDailyView->UpdateRemainTime(_nextRewardTime - now);
    engine::Handle<RewardService> self(this);
    rewardDailyView->Show(_dailyReward->Data(), row.Day, [self] {
      if (self) self->GrantDailyReward();
    });
  }
  return true;
}

void RewardService::GrantDailyReward() {
  DailyAllData::DailyData row;
  // The amounts granted come from this second lookup, not from the row the popup was opened with.
  if (!_dailyReward || !_dailyReward->IsReward(row, true)) return;
  if (!_statsHandler) return;
  _statsHandler->IncrementGoldByValue(row.GoldReward);
  _statsHandler->IncrementBombByType(1, row.Bomb1Amount);
  _statsHandler->IncrementBombByType(2, row.Bomb2Amount);
  _statsHandler->IncrementBombByType(3, row.Bomb3Amount);
  _statsHandler->IncrementBombByType(4, row.RadarAmount);
  _statsHandler->IncrementBombByType(6, row.BombHorAmount);
  _statsHandler->IncrementBombByType(7, row.BombVertAmount);
}
