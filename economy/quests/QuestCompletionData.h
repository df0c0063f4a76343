// The player's quest slots as they are saved under "currentQuestsProgress".
#pragma once

#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

// The saved state of the quest slots, one entry per slot. The quest popup shows this same record,
// so the controller changes it in place and writes it after every change. The JSON members are
// the fields below, in this order; stored records rely on them.
struct QuestCompletionData {
  // The quest id of a slot whose quest was collected or deleted, until the slot is refilled.
  static constexpr const char* kEmptyQuestId = "empty";

  struct QuestData {
    std::string QuestId;
    int QuestCompletionProgress = 0;
    int QuestCompletionRequirements = 0;
    int RewardMoney = 0;
    std::string RewardItem;  // empty for none
    int RewardItemAmount = 0;
    bool QuestCollected = false;
    // After this local time the slot may be refilled, as the device culture's general date-time
    // text; empty while a quest is in the slot.
    std::string TimeTillNextQuest;

    bool IsEmpty() const { return QuestId == kEmptyQuestId; }
    // Finished and waiting to be collected.
    bool IsReadyToCollect() const { return !QuestCollected && QuestCompletionProgress == QuestCompletionRequirements; }
    bool operator==(const QuestData&) const = default;
  };

  std::vector<QuestData> QuestCompletion;
  bool operator==(const QuestCompletionData&) const = default;
};

ENGINE_RECORD(QuestCompletionData::QuestData, QuestId, QuestCompletionProgress, QuestCompletionRequirements,
              RewardMoney, RewardItem, RewardItemAmount, QuestCollected, TimeTillNextQuest)
ENGINE_RECORD(QuestCompletionData, QuestCompletion)
