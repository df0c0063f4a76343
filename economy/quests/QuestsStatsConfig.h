// The editor-made quest catalogue: every quest the slots can be given.
#pragma once

#include <string>
#include <vector>

#include "economy/quests/ActionId.h"
#include "economy/quests/QuestDifficultySelectionConfig.h"
#include "engine/storage/JsonRecord.h"

// One quest of the catalogue: the action it counts and how much of it each difficulty needs.
// A blocked quest is never handed out, and one found in a slot is replaced when the slots load.
struct QuestStatsElement {
  using ActionId = ::ActionId;

  struct QuestAmountToComplete {
    QuestDifficulty questDifficulty = QuestDifficulty::Easy;
    int questAmount = 1;
    bool operator==(const QuestAmountToComplete&) const = default;
  };

  std::string questId;      // unique; "empty" is taken by the slots and never a quest's id
  std::string questHintId;  // text key of the quest's description
  ActionId actionId = ActionId::Win;
  std::vector<QuestAmountToComplete> amountToComplete;
  bool blockedQuest = false;
  bool operator==(const QuestStatsElement&) const = default;
};

// The catalogue as the editor saves it (data/quests/catalogue.json), in catalogue order.
struct QuestsStatsConfig {
  std::vector<QuestStatsElement> questStatsElement;
  bool operator==(const QuestsStatsConfig&) const = default;
};

ENGINE_RECORD(QuestStatsElement::QuestAmountToComplete, questDifficulty, questAmount)
ENGINE_RECORD(QuestStatsElement, questId, questHintId, actionId, amountToComplete, blockedQuest)
ENGINE_RECORD(QuestsStatsConfig, questStatsElement)
