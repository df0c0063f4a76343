// The catalogue at run time: blocked ids, text keys, requirements and the pick of a new quest.
#include "economy/quests/QuestsStatsHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

using D = QuestDifficulty;
using testing_support::TestWorld;

// Builds small catalogues by hand and asks the handler about them directly, without a controller
// or stored slots. Make turns a list of these elements into a handler in the test world; the slots
// passed to the pick stand in for the quests in hand. All elements count the same action, because
// the lookups tested here go by id, blocked flag and difficulty.
QuestStatsElement Quest(std::string id, std::string hint, std::vector<QuestStatsElement::QuestAmountToComplete> amounts,
                        bool blocked = false) {
  QuestStatsElement q;
  q.questId = std::move(id);
  q.questHintId = std::move(hint);
  q.actionId = ActionId::Miss;
  q.amountToComplete = std::move(amounts);
  q.blockedQuest = blocked;
  return q;
}

// Fills in the id alone, since that is what rules a quest out of the pick.
QuestCompletionData::QuestData Held(std::string id) {
  QuestCompletionData::QuestData s;
  s.QuestId = std::move(id);
  return s;
}

class QuestsStatsHandlerTest : public ::testing::Test {
 protected:
  QuestsStatsHandler& Make(std::vector<QuestStatsElement> quests) {
    QuestsStatsConfig config;
    config.questStatsElement = std::move(quests);
    return *world.CreateWith<QuestsStatsHandler>("Quests", config);
  }
  TestWorld world;
};

TEST_F(QuestsStatsHandlerTest, TheCatalogueNamesItsBlockedQuestsAndTextKeys) {
  QuestsStatsHandler& h = Make({Quest("a", "text_a", {}), Quest("b", "text_b", {}, true), Quest("a", "text_a2", {}),
                                Quest("c", "text_c", {}, true)});
  // The blocked ids come in the order of the catalogue.
  EXPECT_EQ(h.GetBlockedQuests(), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(h.GetQuestHintId("a"), "text_a2");  // repeated ids: the last one
  EXPECT_EQ(h.GetQuestHintId("unknown"), "");
}

TEST_F(QuestsStatsHandlerTest, TheRequirementIsTheFirstEntryOfTheDifficultyOrOne) {
  // Hard is listed twice, and the first entry, 9, wins over 12. Medium is missing and gives 1, so
  // a quest never gets a requirement of 0 from a gap in this list.
  const std::vector<QuestStatsElement::QuestAmountToComplete> amounts = {{D::Easy, 3}, {D::Hard, 9}, {D::Hard, 12}};
  EXPECT_EQ(QuestsStatsHandler::GetQuestAmount(amounts, D::Easy), 3);
  EXPECT_EQ(QuestsStatsHandler::GetQuestAmount(amounts, D::Hard), 9);
  EXPECT_EQ(QuestsStatsHandler::GetQuestAmount(amounts, D::Medium), 1);
}

TEST_F(QuestsStatsHandlerTest, ANewQuestIsTheOneOpenQuestNotInHand) {
  QuestsStatsHandler& h = Make({Quest("a", "", {}), Quest("b", "", {}), Quest("c", "", {{D::Easy, 2}}, true),
                                Quest("d", "", {{D::Easy, 4}, {D::Medium, 7}})});
  // Of a, b, c and d, two are held and c is blocked, which leaves d. The id "empty" matches no
  // quest and rules nothing out. The Medium entry sets the requirement to 7 and not 4.
  const QuestCompletionData::QuestData quest = h.GetNewQuest({Held("a"), Held("empty"), Held("b")}, D::Medium);
  EXPECT_EQ(quest.QuestId, "d");
  EXPECT_EQ(quest.QuestCompletionRequirements, 7);
  EXPECT_EQ(quest.QuestCompletionProgress, 0);

  // With no candidate the index is -1, and the new quest comes back with an empty id, by which a
  // caller can tell that nothing was picked.
  EXPECT_EQ(h.GetRandomQuestIndex({"a", "b", "d"}), -1);
  EXPECT_EQ(h.GetNewQuest({Held("a"), Held("b"), Held("d")}, D::Easy).QuestId, "");
}

}  // namespace
