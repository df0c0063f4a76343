// Choosing and granting quest rewards.
#include "economy/quests/QuestReward.h"

#include "common/BattleTypes.h"
#include "economy/MonetisationBundlesConfig.h"
#include "economy/quests/QuestsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

// Picks the coins and the item of a new quest from the reward rows and later pays them out through
// the user stats handler. QuestsController calls GetRewardForNewQuest while it fills a slot, so
// the reward is fixed and stored there; a claim reads it back from the slot, grants it and has the
// controller empty the slot. The slot reward and the extra coins for an ad both end in
// SetUserReward.
QuestReward::QuestReward(QuestCompletedRewardConfig config) : questCompletedRewardConfig_(std::move(config)) {}

void QuestReward::SetUserStatsHandler(UserStats::Common::UserStatsHandler* userStatsHandler) {
  userStatsHandler_ = userStatsHandler;
}

// A container without a handler leaves the one set through SetUserStatsHandler in place.
void QuestReward::Inject(engine::Injector& injector) {
  if (auto* handler = injector.TryResolve<UserStats::Common::UserStatsHandler>()) userStatsHandler_ = handler;
}

void QuestReward::Awake() { controller(); }

// Looks the controller up on the same game object and keeps the handle; if none was found, the
// next call looks again.
QuestsController* QuestReward::controller() {
  if (!questsController_) questsController_ = gameObject().GetComponent<QuestsController>();
  return questsController_.get();
}

QuestCompletionData::QuestData QuestReward::GetRewardForNewQuest(QuestCompletionData::QuestData quest,
                                                                 QuestDifficulty difficulty) {
  quest.RewardMoney = 0;
  quest.RewardItem.clear();
  quest.RewardItemAmount = 0;
  const auto& rows = questCompletedRewardConfig_.questCompletedRewardData.Rewards;
  if (rows.empty()) return quest;
  // The first row stands in when no row has this difficulty.
  const QuestCompletedRewardData::QuestCompletedReward* row = &rows.front();
  for (const auto& candidate : rows) {
    if (candidate.QuestDifficulty == difficulty) {
      row = &candidate;
      break;
    }
  }
  quest.RewardMoney = row->RewardMoney;
  if (!row->RewardData.empty()) {
    // Range leaves out its upper end: with three items the pick is 0, 1 or 2.
    const auto pick = static_cast<std::size_t>(runtime().random().Range(0, static_cast<int>(row->RewardData.size())));
    quest.RewardItem = row->RewardData[pick].RewardItem;
    quest.RewardItemAmount = row->RewardData[pick].RewardItemAmount;
  }
  return quest;
}

void QuestReward::ClaimQuestReward(const std::string& questId) {
  QuestsController* owner = controller();
  if (!owner) return;
  const QuestCompletionData::QuestData* slot = owner->GetQuestRewardData(questId);
  // Empty slots share one reserved id, so a lookup with that id can find a slot; QuestCollected
  // rules it out.
  if (!slot || slot->QuestCollected) {
    runtime().log().Warning("Quest '" + questId + "' is in no slot; nothing to collect");
    return;
  }
  if (!userStatsHandler_) {
    // Completing without the grant would take the reward from the player.
    runtime().log().Error("QuestReward has no profile to grant quest '" + questId + "' through");
    return;
  }
  // A copy: the grant reports quest actions, which change the slots while we still need this one.
  const QuestCompletionData::QuestData reward = *slot;
  SetUserReward(reward.RewardMoney, reward.RewardItem, reward.RewardItemAmount);
  // Looks the slot up again by id, because the grant may have changed the slots since the first
  // lookup.
  owner->SetQuestCompleted(questId);
}

void QuestReward::ClaimQuestMoneyRewardForAd(int amount) { SetUserReward(amount, {}, 0); }

void QuestReward::SetUserReward(int moneyAmount, const std::string& itemId, int itemAmount) {
  if (!userStatsHandler_) {
    runtime().log().Error("QuestReward has no profile to grant " + std::to_string(moneyAmount) + " coins through");
    return;
  }
  userStatsHandler_->IncrementGoldByValue(moneyAmount);
  if (itemId.empty()) return;
  userStatsHandler_->IncrementBombByType(ItemIds::ShotTypeOf(itemId).value_or(BombConsts::Bomb1), itemAmount);
}
