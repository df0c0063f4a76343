// The editor-made odds of a new quest's difficulty, per quest slot.
#pragma once

#include <vector>

#include "engine/storage/JsonRecord.h"

// The difficulty odds of each quest slot: a cell per slot number, each a list of difficulties
// with their percentages. A draw from 0 to 100 walks the list with a running sum (see
// QuestsController::DifficultyFor), so the list order is part of the odds.
struct QuestDifficultySelectionData {
  enum class Difficulty { Easy = 0, Medium = 1, Hard = 2 };

  struct QuestDifficultyPercentage {
    QuestDifficultySelectionData::Difficulty Difficulty = QuestDifficultySelectionData::Difficulty::Easy;
    int Percentage = 0;
    bool operator==(const QuestDifficultyPercentage&) const = default;
  };

  struct QuestCell {
    int QuestCellNumber = 1;  // the slot, counted from 1
    std::vector<QuestDifficultyPercentage> DifficultyPercentage;
    bool operator==(const QuestCell&) const = default;
  };

  std::vector<QuestCell> QuestCells;
  bool operator==(const QuestDifficultySelectionData&) const = default;
};

using QuestDifficulty = QuestDifficultySelectionData::Difficulty;

// The table as the editor saves it (data/quests/difficulty.json).
struct QuestDifficultySelectionConfig {
  QuestDifficultySelectionData questDifficultySelectionData;
  bool operator==(const QuestDifficultySelectionConfig&) const = default;
};

ENGINE_RECORD(QuestDifficultySelectionData::QuestDifficultyPercentage, Difficulty, Percentage)
ENGINE_RECORD(QuestDifficultySelectionData::QuestCell, QuestCellNumber, DifficultyPercentage)
ENGINE_RECORD(QuestDifficultySelectionData, QuestCells)
ENGINE_RECORD(QuestDifficultySelectionConfig, questDifficultySelectionData)
