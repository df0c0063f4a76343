// The quest slots: load, refill, progress, completion and the ready signal.
#include "economy/quests/QuestsController.h"

#include <algorithm>

#include "economy/quests/QuestReward.h"
#include "economy/quests/QuestsStatsHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/JsonRecord.h"
#include "engine/time/DateTime.h"

// Keeps the player's quest slots and stores them as JSON in the preferences. Awake finds the
// reward and stats components beside it, loads the slots and refills those whose wait is over. A
// new quest comes from the stats handler and gets its reward from QuestReward, both for the same
// drawn difficulty; completing it turns the slot into an empty one with a refill time. Public
// changes are saved as they happen, except that AddNewQuest leaves saving to its caller.
// OnQuestReadyToComplete is raised when a quest reaches its goal and again when the main menu
// loads with one waiting.
QuestsController* QuestsController::instance_ = nullptr;

namespace {
// The live controller of one runtime, kept as a runtime module.
struct LiveQuestsController {
  explicit LiveQuestsController(engine::Runtime&) {}
  QuestsController* controller = nullptr;
};
}  // namespace

QuestsController::QuestsController(QuestDifficultySelectionConfig config)
    : questDifficultySelectionConfig_(std::move(config)) {}

QuestsController::~QuestsController() {
  // Also here, for a controller destroyed without its OnDestroy call.
  if (instance_ == this) instance_ = nullptr;
}

QuestsController* QuestsController::Instance() { return instance_; }

// Searches with FindModule and so gives null for a runtime in which no controller has woken yet.
QuestsController* QuestsController::InstanceOf(engine::Runtime& runtime) {
  const LiveQuestsController* live = runtime.FindModule<LiveQuestsController>();
  return live ? live->controller : nullptr;
}

QuestReward* QuestsController::GetQuestReward() const { return questReward_.get(); }
QuestsStatsHandler* QuestsController::GetQuestsStatsHandler() const { return questsStatsHandler_.get(); }

void QuestsController::Awake() {
  // The object outlives scene changes, which lets the sceneLoaded handler in OnEnable see the main
  // menu load again.
  runtime().DontDestroyOnLoad(&gameObject());
  instance_ = this;
  runtime().Module<LiveQuestsController>().controller = this;
  questReward_ = gameObject().GetComponent<QuestReward>();
  questsStatsHandler_ = gameObject().GetComponent<QuestsStatsHandler>();
  // Filling a slot needs both components, so loading stops here. The controller stays registered,
  // but with no slots.
  if (!questReward_ || !questsStatsHandler_) {
    runtime().log().Error("QuestsController needs a QuestsStatsHandler and a QuestReward on '" + name() +
                          "', made in the same construction; the quests stay empty");
    return;
  }
  // Loading comes first, because the refill check works on the loaded slots.
  LoadQuestProgress();
  CheckForNewQuests();
}

void QuestsController::OnEnable() {
  // A quest can become ready while another scene is open; raising the signal again here reaches
  // listeners that arrive with the menu. The subscription captures this, so it is held only until
  // the component is disabled.
  KeepUntilDisabled(runtime().scenes().sceneLoaded.Subscribe([this](const std::string& scene, engine::LoadSceneMode) {
    if (scene == kMainMenuScene) CheckForQuestReadyToComplete();
  }));
}

void QuestsController::OnDestroy() {
  // Cleared only if it still points here, so a controller that registered later keeps its place.
  if (instance_ == this) instance_ = nullptr;
  // Modules outlive the game objects, so this is safe while the runtime shuts down too.
  if (auto* live = runtime().FindModule<LiveQuestsController>(); live && live->controller == this)
    live->controller = nullptr;
}

// Takes the stored slots if they parse and there is at least one; otherwise starts over with
// questAmountInHand new quests. Having nothing stored is the normal first start and gives no
// warning.
void QuestsController::LoadQuestProgress() {
  engine::Preferences& preferences = runtime().preferences();
  const std::string text = preferences.GetString(questsProgressSaveID);
  if (!text.empty()) {
    QuestCompletionData loaded;
    // This text is reported when the JSON parses but holds no slots; a parse failure can replace
    // it.
    std::string error = "it holds no quest slots";
    if (engine::FromJson(text, loaded, &error) && !loaded.QuestCompletion.empty()) {
      currentQuestsProgress_ = std::move(loaded);
      // A slot without an id holds nothing a player could finish or delete; give it a quest.
      for (int i = 0; i < static_cast<int>(currentQuestsProgress_.QuestCompletion.size()); ++i)
        if (currentQuestsProgress_.QuestCompletion[static_cast<std::size_t>(i)].QuestId.empty()) ForceOpenNewQuest(i);
      // Runs after the slots without an id are filled, so the whole hand is compared with the
      // blocked list.
      CheckForBlockedQuests();
      return;
    }
    // Kept aside like the other damaged records, so nothing is lost in silence.
    preferences.SetString(std::string(questsProgressSaveID) + ".damaged", text);
    runtime().log().Warning("Stored quest progress cannot be read (" + error + "); kept it as \"" +
                            questsProgressSaveID + ".damaged\" and starting with new quests");
  }
  preferences.DeleteKey(questsProgressSaveID);
  currentQuestsProgress_ = QuestCompletionData{};
  // The slots must exist before the loop, because AddNewQuest refuses an index without a slot.
  currentQuestsProgress_.QuestCompletion.resize(questAmountInHand);
  // In slot order, so each pick sees the quests drawn before it.
  for (int i = 0; i < questAmountInHand; ++i) AddNewQuest(i);
  SaveCurrentQuestsDayProgress();
}

// Replaces quests that were blocked in the catalogue after the player received them. Their
// progress and reward go with them.
void QuestsController::CheckForBlockedQuests() {
  QuestsStatsHandler* handler = GetQuestsStatsHandler();
  if (!handler) return;
  const std::vector<std::string> blocked = handler->GetBlockedQuests();
  for (int i = 0; i < static_cast<int>(currentQuestsProgress_.QuestCompletion.size()); ++i) {
    const std::string& id = currentQuestsProgress_.QuestCompletion[static_cast<std::size_t>(i)].QuestId;
    if (std::find(blocked.begin(), blocked.end(), id) != blocked.end()) ForceOpenNewQuest(i);
  }
}

bool QuestsController::HasSlot(int questCellIndex) const {
  return questCellIndex >= 0 && questCellIndex < static_cast<int>(currentQuestsProgress_.QuestCompletion.size());
}

// Written with the device clock's culture, the same one CheckForNewQuests uses to read it back.
std::string QuestsController::RefillTimeText() const {
  const engine::DateTime due = runtime().deviceClock().Now().AddMinutes(minutesTillNextQuest);
  return due.ToString(runtime().deviceClock().culture());
}

// Puts a new quest into the slot and returns a copy of it. The old content is replaced, finished
// or not, so callers decide whether the slot is due. A missing slot or component gives an empty
// result and changes nothing.
QuestCompletionData::QuestData QuestsController::AddNewQuest(int questCellIndex) {
  QuestsStatsHandler* handler = GetQuestsStatsHandler();
  QuestReward* reward = GetQuestReward();
  if (!HasSlot(questCellIndex) || !handler || !reward) {
    runtime().log().Error("No quest slot " + std::to_string(questCellIndex) + " to fill");
    return {};
  }
  auto& slot = currentQuestsProgress_.QuestCompletion[static_cast<std::size_t>(questCellIndex)];
  // Drawn once and used for both the quest and its reward, so the two match.
  const QuestDifficulty difficulty = GetRandomDifficulty(questCellIndex);
  QuestCompletionData::QuestData quest = handler->GetNewQuest(currentQuestsProgress_.QuestCompletion, difficulty);
  if (quest.QuestId.empty()) {
    runtime().log().Warning("No quest left to give slot " + std::to_string(questCellIndex) +
                            "; it waits for the next refill");
    // The slot becomes an empty one with a new wait. Without a later refill time,
    // CheckForNewQuests would try it again at every call.
    slot.QuestId = QuestCompletionData::kEmptyQuestId;
    slot.QuestCollected = true;
    slot.TimeTillNextQuest = RefillTimeText();
    return slot;
  }
  slot = reward->GetRewardForNewQuest(std::move(quest), difficulty);
  return slot;
}

// Skips the refill time, unlike CheckForNewQuests. It saves even when no quest was left, so the
// new wait is stored.
void QuestsController::ForceOpenNewQuest(int questCellIndex) {
  if (!HasSlot(questCellIndex)) return;
  AddNewQuest(questCellIndex);
  SaveCurrentQuestsDayProgress();
}

void QuestsController::CheckForNewQuests() {
  const engine::DateTime now = runtime().deviceClock().Now();
  const engine::CultureInfo& culture = runtime().deviceClock().culture();
  bool changed = false;
  for (int i = 0; i < static_cast<int>(currentQuestsProgress_.QuestCompletion.size()); ++i) {
    const auto& slot = currentQuestsProgress_.QuestCompletion[static_cast<std::size_t>(i)];
    if (!slot.IsEmpty()) continue;
    const std::optional<engine::DateTime> due = engine::DateTime::TryParse(slot.TimeTillNextQuest, culture);
    if (!due)
      runtime().log().Warning("Refill time '" + slot.TimeTillNextQuest + "' of quest slot " + std::to_string(i) +
                              " does not read as a date; refilling it now");
    // A slot due at 12:00:00 still waits at exactly that time and is filled at the first check
    // after it. An unreadable time counts as due, otherwise the slot would stay empty for good.
    if (due && now <= *due) continue;
    AddNewQuest(i);
    changed = true;
  }
  // One save covers all the slots filled in this pass.
  if (changed) SaveCurrentQuestsDayProgress();
}

void QuestsController::UpdateCurrentQuestsProgress(const std::string& questId, int value) {
  for (auto& slot : currentQuestsProgress_.QuestCompletion) {
    if (slot.QuestId != questId) continue;
    // A finished quest takes no more progress, so further actions do not raise the signal again.
    if (slot.QuestCompletionProgress >= slot.QuestCompletionRequirements) return;
    // A negative amount (a sender's mistake) must not push progress below zero.
    slot.QuestCompletionProgress = std::max(0, slot.QuestCompletionProgress + value);
    const bool finished = slot.QuestCompletionProgress >= slot.QuestCompletionRequirements;
    // Progress stops at the requirement: with 4 of 5 done, a value of 3 gives 7, which is stored
    // as 5.
    if (finished) slot.QuestCompletionProgress = slot.QuestCompletionRequirements;
    // Written before the signal, so a listener that reacts reads the stored state too.
    SaveCurrentQuestsDayProgress();
    if (finished) OnQuestReadyToComplete.Raise();
    // Nothing touches the slot after the signal, since a listener may have emptied or refilled it.
    return;
  }
}

// Sets progress back to 0 in every slot holding the quest, and saves only if there was one.
void QuestsController::ResetCurrentQuestsProgress(const std::string& questId) {
  bool held = false;
  for (auto& slot : currentQuestsProgress_.QuestCompletion) {
    if (slot.QuestId != questId) continue;
    slot.QuestCompletionProgress = 0;
    held = true;
  }
  if (held) SaveCurrentQuestsDayProgress();
}

// Empties the slot and starts its wait. No reward is granted here: QuestReward::ClaimQuestReward
// grants first and then calls this.
void QuestsController::SetQuestCompleted(const std::string& questId) {
  // An empty slot is not a quest: completing it again would restart its wait.
  if (questId.empty() || questId == QuestCompletionData::kEmptyQuestId) return;
  QuestCompletionData::QuestData* slot = GetQuestRewardData(questId);
  if (!slot) return;
  slot->QuestId = QuestCompletionData::kEmptyQuestId;
  slot->QuestCollected = true;
  slot->TimeTillNextQuest = RefillTimeText();
  SaveCurrentQuestsDayProgress();
}

// The pointer leads into the live slot list, so writing through it changes the slot, and replacing
// or resizing the list makes it invalid. The first match wins.
QuestCompletionData::QuestData* QuestsController::GetQuestRewardData(const std::string& questId) {
  for (auto& slot : currentQuestsProgress_.QuestCompletion)
    if (slot.QuestId == questId) return &slot;
  return nullptr;
}

QuestDifficulty QuestsController::GetRandomDifficulty(int questCellIndex) {
  // 0 to 100, both ends included.
  const int draw = runtime().random().Range(0, 101);
  return DifficultyFor(questDifficultySelectionConfig_.questDifficultySelectionData, questCellIndex, draw);
}

// Adds up the cell's percentages in table order and takes the first entry whose running sum
// reaches the draw. With Easy 50, Medium 30 and Hard 20, a draw of 50 gives Easy, 51 gives Medium
// (sum 80) and 81 gives Hard (sum 100). If the sum never reaches the draw, the result is Easy.
QuestDifficulty QuestsController::DifficultyFor(const QuestDifficultySelectionData& data, int questCellIndex,
                                                int draw) {
  if (data.QuestCells.empty()) return QuestDifficulty::Easy;
  const QuestDifficultySelectionData::QuestCell* cell = &data.QuestCells.front();
  for (const auto& candidate : data.QuestCells) {
    // The table numbers its cells from 1 and the slots count from 0. A slot without a cell of its
    // own uses the first cell.
    if (candidate.QuestCellNumber == questCellIndex + 1) {
      cell = &candidate;
      break;
    }
  }
  int sum = 0;
  for (const auto& entry : cell->DifficultyPercentage) {
    sum += entry.Percentage;
    if (sum >= draw) return entry.Difficulty;
  }
  return QuestDifficulty::Easy;
}

// Raises the signal once, however many slots are ready.
void QuestsController::CheckForQuestReadyToComplete() {
  const auto& slots = currentQuestsProgress_.QuestCompletion;
  if (std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return slot.IsReadyToCollect(); }))
    OnQuestReadyToComplete.Raise();
}

// Writes all the slots under one key, replacing the earlier record.
void QuestsController::SaveCurrentQuestsDayProgress() {
  runtime().preferences().SetString(questsProgressSaveID, engine::ToJson(currentQuestsProgress_));
}
