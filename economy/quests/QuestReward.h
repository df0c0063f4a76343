// The rewards of the quests: chosen when a quest is handed out, granted when it is collected.
#pragma once

#include <string>

#include "economy/quests/QuestCompletedRewardConfig.h"
#include "economy/quests/QuestCompletionData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace UserStats::Common {
class UserStatsHandler;
}

class QuestsController;

// Holds the reward rows on the quests object. It fills the reward of a new quest from the row of
// its difficulty and grants a collected quest's reward through the profile facade, which reports
// the coins as a quest action of their own. The facade comes from the injection container (or
// SetUserStatsHandler); without one nothing is granted and nothing is completed.
class QuestReward : public engine::Component {
 public:
  explicit QuestReward(QuestCompletedRewardConfig config = {});

  void SetUserStatsHandler(UserStats::Common::UserStatsHandler* userStatsHandler);
  UserStats::Common::UserStatsHandler* userStatsHandler() const { return userStatsHandler_; }

  // Sets RewardMoney, RewardItem and RewardItemAmount of the quest from its difficulty's row.
  QuestCompletionData::QuestData GetRewardForNewQuest(QuestCompletionData::QuestData quest, QuestDifficulty difficulty);
  // Grants the reward of the slot holding the quest, then empties the slot. A quest in no slot
  // (already collected) grants nothing.
  void ClaimQuestReward(const std::string& questId);
  void ClaimQuestMoneyRewardForAd(int amount);
  // Coins first (also 0 of them), then the item if there is one; an item id that is not a weapon
  // grants plain bombs (shot type 1).
  void SetUserReward(int moneyAmount, const std::string& itemId, int itemAmount);

  const QuestCompletedRewardConfig& config() const { return questCompletedRewardConfig_; }
  std::string TypeName() const override { return "QuestReward"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;

 private:
  QuestsController* controller();

  QuestCompletedRewardConfig questCompletedRewardConfig_;
  engine::Handle<QuestsController> questsController_;
  UserStats::Common::UserStatsHandler* userStatsHandler_ = nullptr;
};
