// Action dispatch and quest picks of the catalogue.
#include "economy/quests/QuestsStatsHandler.h"

#include <algorithm>

#include "economy/quests/QuestsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

// Passes a missing controller on as a null handler, so both senders need only one test for "nobody
// to take this action".
QuestsStatsHandler* HandlerOf(QuestsController* controller) {
  return controller ? controller->GetQuestsStatsHandler() : nullptr;
}

std::string DropLine(ActionId action, int amount, bool needReset) {
  return "Quest action " + std::to_string(static_cast<int>(action)) + " (amount " + std::to_string(amount) +
         (needReset ? ", reset" : "") + ") dropped: no quests object exists yet";
}

}  // namespace

QuestsStatsHandler::QuestsStatsHandler(QuestsStatsConfig config) : questsStatsConfig_(std::move(config)) {}

void QuestsStatsHandler::Send(ActionId action, int amount, bool needReset) {
  if (QuestsStatsHandler* handler = HandlerOf(QuestsController::Instance())) {
    handler->SendQuestAction(action, amount, needReset);
    return;
  }
  engine::Logger::ConsoleSink()(engine::LogEntry{engine::LogLevel::Warning, DropLine(action, amount, needReset)});
}

UserStats::Common::QuestActionSink QuestsStatsHandler::Sender(engine::Runtime& runtime) {
  // The controller is looked up on each call and not when the sink is made. A sink created before
  // the quests object therefore starts to deliver as soon as that object is awake.
  return [&runtime](ActionId action, int amount, bool needReset) {
    if (QuestsStatsHandler* handler = HandlerOf(QuestsController::InstanceOf(runtime)))
      handler->SendQuestAction(action, amount, needReset);
    else
      runtime.log().Warning(DropLine(action, amount, needReset));
  };
}

void QuestsStatsHandler::Awake() { controller(); }

// Finds the sibling controller once and keeps a handle to it. While the handle is empty each call
// searches again, so an action that comes before Awake still reaches the controller.
QuestsController* QuestsStatsHandler::controller() {
  if (!questsController_) questsController_ = gameObject().GetComponent<QuestsController>();
  return questsController_.get();
}

void QuestsStatsHandler::SendQuestAction(ActionId action, int amount, bool needReset) {
  QuestsController* owner = controller();
  if (!owner) return;
  // Ids are copied first: a listener of the ready signal may act on the quests again.
  std::vector<std::string> counting;
  for (const QuestStatsElement& quest : questsStatsConfig_.questStatsElement)
    if (quest.actionId == action) counting.push_back(quest.questId);
  for (const std::string& questId : counting) {
    // A reset ignores amount. The handler does not know which quests are in hand: it offers every
    // matching id, and the controller passes over those that no slot holds.
    if (needReset)
      owner->ResetCurrentQuestsProgress(questId);
    else
      owner->UpdateCurrentQuestsProgress(questId, amount);
  }
}

std::vector<std::string> QuestsStatsHandler::GetBlockedQuests() const {
  std::vector<std::string> out;
  for (const QuestStatsElement& quest : questsStatsConfig_.questStatsElement)
    if (quest.blockedQuest) out.push_back(quest.questId);
  return out;
}

std::string QuestsStatsHandler::GetQuestHintId(const std::string& questId) const {
  std::string hint;
  for (const QuestStatsElement& quest : questsStatsConfig_.questStatsElement)
    if (quest.questId == questId) hint = quest.questHintId;
  return hint;
}

QuestCompletionData::QuestData QuestsStatsHandler::GetNewQuest(
    const std::vector<QuestCompletionData::QuestData>& questsInHand, QuestDifficulty difficulty) {
  // Every slot's id goes in, including the marker of an emptied slot; that marker is no quest's
  // id, so it excludes nothing.
  std::vector<std::string> ids;
  ids.reserve(questsInHand.size());
  for (const auto& slot : questsInHand) ids.push_back(slot.QuestId);
  QuestCompletionData::QuestData quest;
  const int index = GetRandomQuestIndex(ids);
  // The untouched record is the answer for "nothing left", and the caller recognises it by its
  // QuestId.
  if (index < 0) return quest;
  const QuestStatsElement& picked = questsStatsConfig_.questStatsElement[static_cast<std::size_t>(index)];
  quest.QuestId = picked.questId;
  quest.QuestCompletionRequirements = GetQuestAmount(picked.amountToComplete, difficulty);
  return quest;
}

// Gathers the allowed positions first and draws once among them, so each has the same chance and
// no redraw is needed. With five quests, position 1 blocked and position 3 in hand, the candidates
// are 0, 2 and 4; a draw of 1 returns position 2.
int QuestsStatsHandler::GetRandomQuestIndex(const std::vector<std::string>& questsInHandID) {
  std::vector<int> candidates;
  const auto& catalogue = questsStatsConfig_.questStatsElement;
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    if (catalogue[i].blockedQuest) continue;
    if (std::find(questsInHandID.begin(), questsInHandID.end(), catalogue[i].questId) != questsInHandID.end()) continue;
    candidates.push_back(static_cast<int>(i));
  }
  // Must come before the draw, which needs at least one candidate to index.
  if (candidates.empty()) return -1;
  // The draw must stay below its upper bound: for three candidates it may give 0, 1 or 2.
  return candidates[static_cast<std::size_t>(runtime().random().Range(0, static_cast<int>(candidates.size())))];
}

int QuestsStatsHandler::GetQuestAmount(const std::vector<QuestStatsElement::QuestAmountToComplete>& list,
                                       QuestDifficulty difficulty) {
  for (const auto& entry : list)
    if (entry.questDifficulty == difficulty) return entry.questAmount;
  return 1;
}
