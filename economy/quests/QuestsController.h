// The quest slots: their saved record, their refills and the signal that a quest is done.
#pragma once

#include <string>

#include "economy/quests/QuestCompletionData.h"
#include "economy/quests/QuestDifficultySelectionConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Runtime;
}

class QuestReward;
class QuestsStatsHandler;

// Owns the player's three quest slots for the whole run. It lives on the quests object, which is
// made once before the first battle and kept across scene loads, beside its companions
// QuestsStatsHandler (the catalogue) and QuestReward (the rewards); the three must be created
// together (one construction scope, as CreateQuestsObject does), because the slots load when the
// controller wakes. The record is written to the preferences after every change, and the quest
// popup shows the same record object.
//
// Instance() is the one live controller: set when a controller wakes (a second one takes over)
// and cleared when that controller goes, never by an older one. InstanceOf(runtime) answers the
// same for one runtime, so two games in one process (two devices in a test) keep their own.
class QuestsController : public engine::Component {
 public:
  static constexpr const char* questsProgressSaveID = "currentQuestsProgress";
  static constexpr int questAmountInHand = 3;
  static constexpr int minutesTillNextQuest = 20;
  // Entering this scene re-announces a quest that waits for collection.
  static constexpr const char* kMainMenuScene = "Start";

  explicit QuestsController(QuestDifficultySelectionConfig config = {});
  ~QuestsController() override;

  static QuestsController* Instance();
  static QuestsController* InstanceOf(engine::Runtime& runtime);

  QuestReward* GetQuestReward() const;
  QuestsStatsHandler* GetQuestsStatsHandler() const;
  QuestCompletionData& GetCurrentQuestsProgress() { return currentQuestsProgress_; }

  // Reads the stored slots (replacing blocked quests), or makes and stores three new ones when
  // there are none. Damaged stored text counts as none.
  void LoadQuestProgress();
  void CheckForBlockedQuests();
  // Draws a difficulty and a quest for slot i (from 0), fills its reward, puts it in the slot and
  // returns it. When the catalogue has nothing left to give, the slot waits another refill time.
  QuestCompletionData::QuestData AddNewQuest(int questCellIndex);
  // Slot i gets a new quest now (a blocked quest at load, the video skip of the wait).
  void ForceOpenNewQuest(int questCellIndex);
  // Refills every empty slot whose refill time has passed. A refill time that no longer reads as
  // a date (the device culture changed) counts as passed.
  void CheckForNewQuests();

  // Adds value to the first slot holding the quest, stopping at its requirement; reaching it
  // raises OnQuestReadyToComplete. A finished quest does not change.
  void UpdateCurrentQuestsProgress(const std::string& questId, int value);
  // Zeroes every slot holding the quest, finished or not.
  void ResetCurrentQuestsProgress(const std::string& questId);
  // Empties the first slot holding the quest (collected or deleted) and starts its refill wait.
  void SetQuestCompleted(const std::string& questId);
  // The slot holding the quest, or null.
  QuestCompletionData::QuestData* GetQuestRewardData(const std::string& questId);
  QuestDifficulty GetRandomDifficulty(int questCellIndex);
  // Raises OnQuestReadyToComplete once if some quest is finished and not collected.
  void CheckForQuestReadyToComplete();
  void SaveCurrentQuestsDayProgress();

  // The difficulty rule: the cell numbered i + 1 (or the first cell), walked with a running sum
  // of percentages; the first entry whose sum reaches the draw (0 to 100) wins, else Easy.
  static QuestDifficulty DifficultyFor(const QuestDifficultySelectionData& data, int questCellIndex, int draw);

  const QuestDifficultySelectionConfig& config() const { return questDifficultySelectionConfig_; }
  std::string TypeName() const override { return "QuestsController"; }

  engine::Event<> OnQuestReadyToComplete;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool HasSlot(int questCellIndex) const;
  std::string RefillTimeText() const;

  static QuestsController* instance_;

  QuestDifficultySelectionConfig questDifficultySelectionConfig_;
  engine::Handle<QuestReward> questReward_;
  engine::Handle<QuestsStatsHandler> questsStatsHandler_;
  QuestCompletionData currentQuestsProgress_;
};
