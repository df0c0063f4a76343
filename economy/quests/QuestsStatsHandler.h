// The quest catalogue at run time: where every game action enters the quests.
#pragma once

#include <string>
#include <vector>

#include "economy/quests/ActionId.h"
#include "economy/quests/QuestCompletionData.h"
#include "economy/quests/QuestsStatsConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

namespace engine {
class Runtime;
}

class QuestsController;

// Holds the catalogue on the quests object: turns a reported action into progress of the quests
// that count it, names the blocked quests and draws the quest for a slot. Every other part of the
// game reports actions through the static Send (or the sink Sender makes for the profile facade),
// which finds the live controller itself, so a sender needs no reference to the quests object.
// Neither checks for the quests object: an action sent while there is none is dropped and logged.
class QuestsStatsHandler : public engine::Component {
 public:
  explicit QuestsStatsHandler(QuestsStatsConfig config = {});

  // Reports an action to the handler of QuestsController::Instance(). An action reported while
  // no quests object exists (early in start-up, or after it went) is dropped with a warning on
  // the console.
  static void Send(ActionId action, int amount, bool needReset);
  // The sink for the profile facade of one runtime: actions go to that runtime's quests object,
  // and dropped ones are logged to its log. The runtime must outlive the sink.
  static UserStats::Common::QuestActionSink Sender(engine::Runtime& runtime);

  // Every catalogue quest counting `action`, in catalogue order, is reset (needReset) or advanced
  // by amount. Quests in no slot change nothing.
  void SendQuestAction(ActionId action, int amount, bool needReset);

  // The ids of the blocked quests, in catalogue order.
  std::vector<std::string> GetBlockedQuests() const;
  // The text key of the quest (the last one if ids repeat), or the empty string.
  std::string GetQuestHintId(const std::string& questId) const;

  // A quest for a slot with QuestId and QuestCompletionRequirements set: never one of the ids in
  // hand (the slot's own old quest included) and never a blocked one. QuestId is empty when the
  // catalogue has no such quest left.
  QuestCompletionData::QuestData GetNewQuest(const std::vector<QuestCompletionData::QuestData>& questsInHand,
                                             QuestDifficulty difficulty);
  // The catalogue position of a uniform pick among the open quests not in hand, or -1.
  int GetRandomQuestIndex(const std::vector<std::string>& questsInHandID);
  // The amount of the first entry for the difficulty; 1 if there is none.
  static int GetQuestAmount(const std::vector<QuestStatsElement::QuestAmountToComplete>& list,
                            QuestDifficulty difficulty);

  const QuestsStatsConfig& config() const { return questsStatsConfig_; }
  std::string TypeName() const override { return "QuestsStatsHandler"; }

 protected:
  void Awake() override;

 private:
  QuestsController* controller();

  QuestsStatsConfig questsStatsConfig_;
  engine::Handle<QuestsController> questsController_;
};
