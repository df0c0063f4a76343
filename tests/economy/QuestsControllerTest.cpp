// The quest slots: dealing, progress, refills, persistence, the ready signal and the one instance.
#include "economy/quests/QuestsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "economy/quests/QuestReward.h"
#include "economy/quests/QuestsObject.h"
#include "economy/quests/QuestsStatsHandler.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"
#include "tests/support/MemoryUserStatsData.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::DateTime;
using Slot = QuestCompletionData::QuestData;
using testing_support::MemoryUserStatsData;
using testing_support::TestWorld;

// Runs the quest slots in a small test world and checks them twice over: in the live record of the
// controller and in the JSON text kept under this key. The controller reads the key as it is
// created, so a test that wants known slots calls Store before Spawn; without that, three quests
// are dealt. Gold and match results enter through the profile, whose sender carries them to the
// controller of the same world. Time stands still unless a test moves it, which makes the refill
// times exact.
constexpr const char* kKey = QuestsController::questsProgressSaveID;

// Gives every quest an Easy amount and a Medium amount of twice that, so a test can tell from the
// requirement which difficulty was used. The text key is the id with "quest_" in front.
QuestStatsElement Quest(std::string id, ActionId action, int easy, bool blocked = false) {
  QuestStatsElement q;
  q.questId = id;
  q.questHintId = "quest_" + id;
  q.actionId = action;
  q.amountToComplete = {{QuestDifficulty::Easy, easy}, {QuestDifficulty::Medium, easy * 2}};
  q.blockedQuest = blocked;
  return q;
}

// Every quest is easy (one cell, Easy 100 %), so requirements and rewards are known.
QuestTables Tables(std::vector<QuestStatsElement> catalogue = {}) {
  QuestTables t;
  // An empty argument means the default catalogue, so this helper cannot build tables without
  // quests. The default has five open quests and one blocked: three fill the slots and two stay
  // free for a refill.
  t.catalogue.questStatsElement = catalogue.empty() ? std::vector<QuestStatsElement>{
                                                          Quest("coins", ActionId::MoneyCollect, 300),
                                                          Quest("coins_big", ActionId::MoneyCollect, 1000),
                                                          Quest("streak", ActionId::WinInARow, 3),
                                                          Quest("sun", ActionId::SunClick, 5),
                                                          Quest("miss", ActionId::Miss, 10),
                                                          Quest("old", ActionId::Win, 1, /*blocked=*/true),
                                                      }
                                                    : catalogue;
  // The cell is numbered 1, for the first slot. The other slots find no cell of their own and fall
  // back to the first one listed, which is this one again, so a draw from 0 to 100 gives Easy in
  // all three.
  t.difficulty.questDifficultySelectionData.QuestCells = {{1, {{QuestDifficulty::Easy, 100}}}};
  t.rewards.questCompletedRewardData.Rewards = {{QuestDifficulty::Easy, 100, {{"bomb2", 2}}}};
  return t;
}

// Sets the same 100 of reward money that Tables pays and leaves the item fields, the collected
// flag and the refill time at their defaults. Two slots made alike compare equal, so a test can
// check a whole slot at once.
Slot Held(std::string id, int progress, int requirement) {
  Slot s;
  s.QuestId = std::move(id);
  s.QuestCompletionProgress = progress;
  s.QuestCompletionRequirements = requirement;
  s.RewardMoney = 100;
  return s;
}

// Returns copies in slot order, so the list still shows the old ids after the controller has
// changed the record.
std::vector<std::string> Ids(const QuestCompletionData& record) {
  std::vector<std::string> out;
  for (const Slot& s : record.QuestCompletion) out.push_back(s.QuestId);
  return out;
}

// A world at 10:00:00 with a profile whose quest actions go to the static entry.
class QuestsControllerTest : public ::testing::Test {
 protected:
  // Runs after all members are built, so the profile is complete when the world's injector gets
  // its address.
  QuestsControllerTest() { world.runtime().injector().Bind(&profile); }

  // Returns a reference into an object that the runtime owns: it holds until the object is
  // destroyed and the world stepped. Each call makes one more controller, which takes over as the
  // instance.
  QuestsController& Spawn(const QuestTables& tables = Tables()) {
    return *CreateQuestsObject(world.runtime(), tables)->GetComponent<QuestsController>();
  }
  // The slots as a previous run left them.
  void Store(std::vector<Slot> slots) {
    // Goes through the same ToJson format that Stored reads back, and replaces whatever the key
    // held before.
    QuestCompletionData record;
    record.QuestCompletion = std::move(slots);
    prefs().SetString(kKey, engine::ToJson(record));
  }
  QuestCompletionData Stored() {
    QuestCompletionData record;
    // Text that does not parse fails the test here, so a comparison with the returned record
    // cannot pass on unreadable data unnoticed.
    EXPECT_TRUE(engine::FromJson(prefs().GetString(kKey), record));
    return record;
  }
  void SetTime(int hour, int minute, int second) {
    // The controller goes by the device clock, and Refresh makes that clock take up the new time
    // without stepping a frame.
    world.clock().SetNow(DateTime(2026, 6, 1, hour, minute, second));
    world.runtime().deviceClock().Refresh();
  }
  engine::Preferences& prefs() { return world.runtime().preferences(); }

  // Stands before the other members because the profile's sender is built from this world's
  // runtime. Members are destroyed in reverse order, so the runtime also outlives the profile.
  TestWorld world{7, DateTime(2026, 6, 1, 10, 0, 0)};
  MemoryUserStatsData backEnd;
  UserStats::ScoreConfig score;
  UserStats::Gold::GoldConfig gold;
  UserStats::Configs::WinLoseInRow streak;
  UserStats::Common::UserStatsHandler profile{score,   gold, streak,
                                              backEnd, true, QuestsStatsHandler::Sender(world.runtime())};
};

TEST_F(QuestsControllerTest, AFirstRunDealsThreeDifferentOpenQuestsAndStoresThem) {
  QuestsController& c = Spawn();
  const QuestCompletionData& record = c.GetCurrentQuestsProgress();
  ASSERT_EQ(record.QuestCompletion.size(), 3u);
  // A set drops repeats, so its size of 3 at the end proves that three different quests were
  // dealt.
  std::set<std::string> ids;
  for (const Slot& s : record.QuestCompletion) {
    ids.insert(s.QuestId);
    EXPECT_NE(s.QuestId, "old");
    EXPECT_EQ(s.QuestCompletionProgress, 0);
    EXPECT_FALSE(s.QuestCollected);
    EXPECT_EQ(s.TimeTillNextQuest, "");
    EXPECT_EQ(s.RewardMoney, 100);
    EXPECT_EQ(s.RewardItem, "bomb2");
    EXPECT_EQ(s.RewardItemAmount, 2);
  }
  EXPECT_EQ(ids.size(), 3u);
  // Dealing has to write at once: no frame has been stepped between Spawn and this read.
  EXPECT_EQ(Stored(), record);
}

TEST_F(QuestsControllerTest, TheStoredRecordKeepsItsMembersInOrder) {
  Spawn();
  // The ordered kind of JSON keeps the members as they stand in the text. The plain kind sorts
  // them by name and would hide a change of order.
  const auto json = nlohmann::ordered_json::parse(prefs().GetString(kKey));
  ASSERT_EQ(json.size(), 1u);
  const auto& slot = json.at("QuestCompletion").at(0);
  std::vector<std::string> keys;
  for (auto it = slot.begin(); it != slot.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"QuestId", "QuestCompletionProgress", "QuestCompletionRequirements",
                                            "RewardMoney", "RewardItem", "RewardItemAmount", "QuestCollected",
                                            "TimeTillNextQuest"}));
}

TEST_F(QuestsControllerTest, ProgressStopsAtTheRequirementWithOneReadySignal) {
  // The first quest begins at 100 of 300. A grant of 500 would bring it to 600, so the stored and
  // shown value must be cut to 300.
  Store({Held("coins", 100, 300), Held("sun", 0, 5), Held("miss", 0, 10)});
  QuestsController& c = Spawn();
  int ready = 0;
  auto sub = c.OnQuestReadyToComplete.Subscribe([&] { ++ready; });

  profile.IncrementGoldByValue(500);
  EXPECT_EQ(c.GetCurrentQuestsProgress().QuestCompletion[0].QuestCompletionProgress, 300);
  EXPECT_EQ(ready, 1);

  // The quest is already full, so this grant neither moves it nor signals again: the signal
  // belongs to the step that reaches the requirement.
  profile.IncrementGoldByValue(500);
  EXPECT_EQ(c.GetCurrentQuestsProgress().QuestCompletion[0].QuestCompletionProgress, 300);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(Stored().QuestCompletion[0].QuestCompletionProgress, 300);
}

TEST_F(QuestsControllerTest, TwoQuestsCountingOneActionBothAdvanceByTheFullAmount) {
  Store({Held("coins", 0, 300), Held("sun", 0, 5), Held("coins_big", 0, 1000)});
  QuestsController& c = Spawn();
  // The 200 goes in full to both gold quests and is not shared out between them. It stays below
  // 300 and 1000, so the limit plays no part, and the sun quest between them must stay at 0.
  profile.IncrementGoldByValue(200);
  const auto& slots = c.GetCurrentQuestsProgress().QuestCompletion;
  EXPECT_EQ(slots[0].QuestCompletionProgress, 200);
  EXPECT_EQ(slots[1].QuestCompletionProgress, 0);
  EXPECT_EQ(slots[2].QuestCompletionProgress, 200);
}

TEST_F(QuestsControllerTest, ALostMatchZeroesAWinStreakQuestEvenWhenFinished) {
  struct Case {
    int progress;
    bool win;
    int expected;
  };
  // A win takes 1 to 2, and a loss takes 2 to 0. The last case is a finished streak, 3 of 3 but
  // not collected, which a loss also sets back to 0.
  for (const Case& k : {Case{1, true, 2}, Case{2, false, 0}, Case{3, false, 0}}) {
    SCOPED_TRACE(testing::Message() << "progress " << k.progress << (k.win ? " win" : " loss"));
    Store({Held("streak", k.progress, 3), Held("sun", 0, 5), Held("miss", 0, 10)});
    QuestsController& c = Spawn();
    if (k.win)
      profile.SetWin();
    else
      profile.SetLose();
    EXPECT_EQ(c.GetCurrentQuestsProgress().QuestCompletion[0].QuestCompletionProgress, k.expected);
    EXPECT_EQ(Stored().QuestCompletion[0].QuestCompletionProgress, k.expected);
    // Destroying takes effect as the world steps. Without both calls the controller of this round
    // would still be there when the next one loads its slots.
    world.runtime().Destroy(&c.gameObject());
    world.Step();
  }
}

TEST_F(QuestsControllerTest, AnActionNoHeldQuestCountsWritesNothing) {
  Store({Held("coins", 0, 300), Held("sun", 0, 5), Held("miss", 0, 10)});
  QuestsController& c = Spawn();
  const QuestCompletionData before = c.GetCurrentQuestsProgress();
  // A marker in place of the record: the controller has read its slots already and works from
  // memory, so any save would overwrite this text and be noticed.
  prefs().SetString(kKey, "untouched");
  QuestsStatsHandler::Send(ActionId::DestroyShip4, 1, false);  // no catalogue quest counts it
  QuestsStatsHandler::Send(ActionId::WinInARow, 1, false);     // counted, but by no held quest
  EXPECT_EQ(c.GetCurrentQuestsProgress(), before);
  EXPECT_EQ(prefs().GetString(kKey), "untouched");
}

TEST_F(QuestsControllerTest, AnEmptiedSlotRefillsOnlyAfterTwentyMinutes) {
  QuestsController& c = Spawn();
  const std::vector<std::string> dealt = Ids(c.GetCurrentQuestsProgress());
  // Collecting goes by quest id. The quest was just dealt and has made no progress, which does not
  // matter here, as the test looks at the emptied slot and its wait.
  c.SetQuestCompleted(dealt[0]);
  const Slot& slot = c.GetCurrentQuestsProgress().QuestCompletion[0];
  EXPECT_EQ(slot.QuestId, "empty");
  EXPECT_TRUE(slot.QuestCollected);
  EXPECT_EQ(slot.TimeTillNextQuest, "6/1/2026 10:20:00 AM");

  // The wait began at 10:00:00, so it is due at 10:20:00. That very second still counts as
  // waiting; the refill comes once the clock is past it, at 10:20:01.
  for (auto [h, m, s] : {std::tuple{10, 19, 59}, std::tuple{10, 20, 0}}) {
    SetTime(h, m, s);
    c.CheckForNewQuests();
    EXPECT_EQ(c.GetCurrentQuestsProgress().QuestCompletion[0].QuestId, "empty") << h << ":" << m << ":" << s;
  }
  SetTime(10, 20, 1);
  c.CheckForNewQuests();
  const Slot& refilled = c.GetCurrentQuestsProgress().QuestCompletion[0];
  EXPECT_NE(refilled.QuestId, "empty");
  // The two quests still held are ruled out, which leaves three of the five open ones. The
  // collected quest is among them, so the test does not compare with dealt[0].
  EXPECT_NE(refilled.QuestId, dealt[1]);
  EXPECT_NE(refilled.QuestId, dealt[2]);
  EXPECT_EQ(refilled.QuestCompletionProgress, 0);
  EXPECT_FALSE(refilled.QuestCollected);
  EXPECT_EQ(refilled.TimeTillNextQuest, "");
  EXPECT_EQ(Stored(), c.GetCurrentQuestsProgress());
}

TEST_F(QuestsControllerTest, ANewQuestIsNeverHeldElsewhereNorTheOneItReplaces) {
  // With four open quests and three held, the only legal pick is the fourth.
  Store({Held("a", 0, 1), Held("b", 0, 1), Held("c", 0, 1)});
  QuestsController& c =
      Spawn(Tables({Quest("a", ActionId::Win, 1), Quest("b", ActionId::Win, 1), Quest("c", ActionId::Win, 1),
                    Quest("d", ActionId::Win, 1), Quest("x", ActionId::Win, 1, /*blocked=*/true)}));
  // Slots a, b, c rule out three of the four open quests and x is blocked, which leaves d. The
  // next call finds d, b, c in the slots, so a is the one left.
  c.ForceOpenNewQuest(0);
  EXPECT_EQ(Ids(c.GetCurrentQuestsProgress()), (std::vector<std::string>{"d", "b", "c"}));
  c.ForceOpenNewQuest(0);
  EXPECT_EQ(Ids(c.GetCurrentQuestsProgress()), (std::vector<std::string>{"a", "b", "c"}));

  // Many picks over every slot: never a held id, the replaced id or the blocked one.
  for (int round = 0; round < 200; ++round) {
    // Takes slots 0, 1 and 2 in turn, so the rule is checked wherever the replaced quest stands.
    const int slot = round % 3;
    const std::vector<std::string> before = Ids(c.GetCurrentQuestsProgress());
    c.ForceOpenNewQuest(slot);
    const std::string picked = c.GetCurrentQuestsProgress().QuestCompletion[slot].QuestId;
    // The list was copied before the pick and includes the replaced id, so a count of 0 covers
    // both the other slots and the quest just thrown out.
    EXPECT_EQ(std::count(before.begin(), before.end(), picked), 0) << "round " << round;
    EXPECT_NE(picked, "x");
  }
}

TEST_F(QuestsControllerTest, AJustCollectedQuestMayComeBack) {
  // The exclusion is the ids in the slots: a collected slot reads "empty", so its quest is open again.
  QuestsController& c = Spawn(Tables({Quest("a", ActionId::Win, 1), Quest("b", ActionId::Win, 1),
                                      Quest("c", ActionId::Win, 1), Quest("d", ActionId::Win, 1)}));
  bool cameBack = false;
  // After slot 0 is collected, two quests are open to it: the collected one and the fourth. If the
  // pick is even, forty rounds without a return would be a chance of one in 2 to the 40th, so the
  // loop has room to spare and stops at the first return.
  for (int round = 0; round < 40 && !cameBack; ++round) {
    const std::string collected = c.GetCurrentQuestsProgress().QuestCompletion[0].QuestId;
    c.SetQuestCompleted(collected);
    // Moves on from the present device time by 21 minutes, one more than the wait, so the slot is
    // due in every round however many went before.
    world.clock().SetNow(world.runtime().deviceClock().Now().AddMinutes(21));
    world.runtime().deviceClock().Refresh();
    c.CheckForNewQuests();
    cameBack = c.GetCurrentQuestsProgress().QuestCompletion[0].QuestId == collected;
  }
  EXPECT_TRUE(cameBack);
}

TEST_F(QuestsControllerTest, WithNoQuestLeftToGiveTheSlotWaitsAgain) {
  QuestsController& c =
      Spawn(Tables({Quest("a", ActionId::Win, 1), Quest("b", ActionId::Win, 1), Quest("c", ActionId::Win, 1)}));
  // All three quests are in the slots and the one being replaced is ruled out too, so nothing is
  // left to give. The slot must then become an ordinary waiting one, with twenty minutes from now,
  // and not keep an empty quest id.
  c.ForceOpenNewQuest(1);
  const Slot& slot = c.GetCurrentQuestsProgress().QuestCompletion[1];
  EXPECT_EQ(slot.QuestId, "empty");
  EXPECT_TRUE(slot.QuestCollected);
  EXPECT_EQ(slot.TimeTillNextQuest, "6/1/2026 10:20:00 AM");
  EXPECT_TRUE(world.log().Contains("No quest left"));
}

TEST(QuestDifficulty, TheDrawWalksTheSlotsCellWithARunningSum) {
  using D = QuestDifficulty;
  QuestDifficultySelectionData table;
  // The cells are listed out of number order on purpose. A slot looks for its index plus one: slot
  // 1 uses the cell numbered 2, whose running sums are 50, 80 and 100.
  table.QuestCells = {
      {2, {{D::Easy, 50}, {D::Medium, 30}, {D::Hard, 20}}},
      {1, {{D::Hard, 0}, {D::Medium, 100}}},
      {3, {{D::Medium, 30}, {D::Hard, 30}}},
  };
  struct Case {
    int slotIndex;
    int draw;
    D expected;
  };
  // The first entry whose running sum is at least the draw wins. For slot 1, a draw of 50 is Easy,
  // 51 is over 50 but within 80 and gives Medium, and 81 gives Hard. The cell of slot 2 adds up to
  // 60, so 61 runs past its end.
  const Case cases[] = {
      {1, 0, D::Easy},   {1, 50, D::Easy},   {1, 51, D::Medium}, {1, 80, D::Medium},
      {1, 81, D::Hard},  {1, 100, D::Hard},  {0, 0, D::Hard},   // a draw of 0 takes a 0 % first entry
      {0, 1, D::Medium}, {2, 60, D::Hard},   {2, 61, D::Easy},  // above the sum: Easy
      {2, 100, D::Easy}, {5, 51, D::Medium},                    // no cell numbered 6: the first cell listed
  };
  for (const Case& k : cases)
    EXPECT_EQ(QuestsController::DifficultyFor(table, k.slotIndex, k.draw), k.expected)
        << "slot " << k.slotIndex << " draw " << k.draw;
  // With no cells at all there is nothing to fall back on, and the answer is Easy.
  EXPECT_EQ(QuestsController::DifficultyFor({}, 0, 100), D::Easy);
}

TEST_F(QuestsControllerTest, TheSlotsSurviveARestartAndTheNewestControllerIsTheInstance) {
  QuestsController& first = Spawn();
  const std::vector<std::string> dealt = Ids(first.GetCurrentQuestsProgress());
  // Leaves one slot in progress and one waiting, so the reload has both kinds to bring back. The
  // lowest Easy requirement in the catalogue is 3, so 2 finishes no quest.
  first.UpdateCurrentQuestsProgress(dealt[1], 2);
  first.SetQuestCompleted(dealt[2]);
  EXPECT_EQ(QuestsController::Instance(), &first);

  // Loads while the first controller is still alive. What it finds was therefore saved as it
  // changed and not when the object was destroyed.
  QuestsController& second = Spawn();
  EXPECT_EQ(QuestsController::Instance(), &second);
  EXPECT_EQ(second.GetCurrentQuestsProgress(), first.GetCurrentQuestsProgress());

  world.runtime().Destroy(&first.gameObject());
  world.Step();
  EXPECT_EQ(QuestsController::Instance(), &second);  // the old one must not clear the new one
  world.runtime().Destroy(&second.gameObject());
  world.Step();
  EXPECT_EQ(QuestsController::Instance(), nullptr);
}

TEST_F(QuestsControllerTest, StoredTextThatCannotBeReadStartsFresh) {
  // Text cut off in the middle, a list that is a number, an empty list, a missing list and a
  // document that is no object. The empty and the missing list are valid JSON, yet they too must
  // lead to a fresh deal of three slots.
  for (const char* text : {R"({"QuestCompletion":[{"QuestId":"coins",)", R"({"QuestCompletion":5})",
                           R"({"QuestCompletion":[]})", "{}", "[1,2]"}) {
    SCOPED_TRACE(text);
    prefs().SetString(kKey, text);
    // Empties the log so that the line looked for below comes from this round's load and not from
    // an earlier one.
    world.log().Clear();
    QuestsController& c = Spawn();
    EXPECT_EQ(c.GetCurrentQuestsProgress().QuestCompletion.size(), 3u);
    EXPECT_EQ(Stored(), c.GetCurrentQuestsProgress());
    EXPECT_TRUE(world.log().Contains("Stored quest progress cannot be read"));
    world.runtime().Destroy(&c.gameObject());
    world.Step();
  }
}

TEST_F(QuestsControllerTest, ARefillTimeTheDeviceCultureNoLongerReadsIsDueAtLoad) {
  Slot waiting = Held("empty", 5, 5);
  waiting.QuestCollected = true;
  waiting.TimeTillNextQuest = "6/1/2026 10:20:00 AM";  // written under en-US, twenty minutes ahead
  // Two waiting slots around a running one: each must be judged by itself, and the first refill
  // must not end the check.
  Store({waiting, Held("sun", 0, 5), waiting});
  // Has to come before Spawn, since the stored time is read with the culture in force at load. A
  // text that no longer reads counts as due; otherwise the slot could wait for ever.
  world.runtime().deviceClock().SetCulture(engine::CultureInfo::Get("de-DE"));
  QuestsController& c = Spawn();
  const auto& slots = c.GetCurrentQuestsProgress().QuestCompletion;
  EXPECT_NE(slots[0].QuestId, "empty");
  EXPECT_NE(slots[2].QuestId, "empty");
  EXPECT_TRUE(world.log().Contains("does not read as a date"));
}

TEST_F(QuestsControllerTest, AStoredSlotWaitsForItsRefillTimeAcrossARestart) {
  Slot waiting = Held("empty", 5, 5);
  waiting.QuestCollected = true;
  waiting.TimeTillNextQuest = "6/1/2026 10:20:00 AM";
  Store({waiting, Held("sun", 0, 5), Held("miss", 0, 10)});
  QuestsController& c = Spawn();
  // The refill is still twenty minutes off, so loading must leave every field as it was, also the
  // 5 of 5 progress that stays behind in an emptied slot.
  EXPECT_EQ(c.GetCurrentQuestsProgress().QuestCompletion[0], waiting);
}

TEST_F(QuestsControllerTest, ABlockedQuestFoundAtLoadIsReplacedAtOnce) {
  // The blocked quest is at 1 of 1, finished but not collected, and is replaced all the same. Its
  // neighbours must keep their progress of 2 and 3.
  Store({Held("sun", 2, 5), Held("old", 1, 1), Held("miss", 3, 10)});
  QuestsController& c = Spawn();
  const auto& slots = c.GetCurrentQuestsProgress().QuestCompletion;
  EXPECT_EQ(slots[0], Held("sun", 2, 5));
  EXPECT_NE(slots[1].QuestId, "old");
  EXPECT_EQ(slots[1].QuestCompletionProgress, 0);
  EXPECT_EQ(slots[2], Held("miss", 3, 10));
  EXPECT_EQ(Stored(), c.GetCurrentQuestsProgress());
}

TEST_F(QuestsControllerTest, EnteringTheMainMenuAnnouncesAFinishedUncollectedQuest) {
  // Registers both scenes with nothing in them, which is enough for the load to take place.
  for (const char* scene : {"Start", "Game"}) world.runtime().scenes().Register(scene, [](auto&, auto&) {});
  struct Case {
    Slot first;
    int expected;
  };
  Slot collected = Held("empty", 5, 5);
  collected.QuestCollected = true;
  collected.TimeTillNextQuest = "6/1/2026 10:20:00 AM";
  // Sun at 5 of 5 signals, and at 4 of 5 it does not. The collected slot also reads 5 of 5, so
  // comparing the numbers alone would announce it wrongly; the collected flag has to be looked at
  // as well.
  for (const Case& k : {Case{Held("sun", 5, 5), 1}, Case{Held("sun", 4, 5), 0}, Case{collected, 0}}) {
    SCOPED_TRACE(k.first.QuestId + " " + std::to_string(k.first.QuestCompletionProgress));
    Store({k.first, Held("miss", 0, 10), Held("coins", 0, 300)});
    QuestsController& c = Spawn();
    int ready = 0;
    auto sub = c.OnQuestReadyToComplete.Subscribe([&] { ++ready; });
    world.LoadScene("Game");
    EXPECT_EQ(ready, 0);
    world.LoadScene("Start");
    EXPECT_EQ(ready, k.expected);
    // An assertion that stops the test, because the calls after it use c, which would be a
    // dangling reference had the load destroyed the object.
    ASSERT_EQ(QuestsController::Instance(), &c);  // kept across the loads
    world.runtime().Destroy(&c.gameObject());
    world.Step();
  }
}

TEST_F(QuestsControllerTest, AGrantBeforeTheQuestsObjectExistsIsDroppedWithOneLine) {
  profile.IncrementGoldByValue(100);
  // The gold itself must still be counted; what is lost is the quest progress, and the log gets
  // one line for it.
  EXPECT_EQ(backEnd.Stat("TotalGold"), 100);
  EXPECT_EQ(world.log().Count("dropped"), 1);
  QuestsStatsHandler::Send(ActionId::Win, 1, false);  // the console entry must not crash either

  QuestsController& c = Spawn();
  world.runtime().Destroy(&c.gameObject());
  world.Step();
  profile.IncrementGoldByValue(100);
  // One line for each of the two grants made without a controller. The direct Send in between
  // added none to this world's log, or the count would be 3.
  EXPECT_EQ(world.log().Count("dropped"), 2);
}

TEST_F(QuestsControllerTest, TwoGamesInOneProcessKeepTheirOwnQuests) {
  Store({Held("coins", 0, 300), Held("sun", 0, 5), Held("miss", 0, 10)});
  QuestsController& mine = Spawn();

  TestWorld other{8};
  MemoryUserStatsData otherBackEnd;
  // Shares the three configurations with the first profile but has its own back end, and its
  // sender is bound to the other world's runtime.
  UserStats::Common::UserStatsHandler otherProfile{score,        gold, streak,
                                                   otherBackEnd, true, QuestsStatsHandler::Sender(other.runtime())};
  other.runtime().injector().Bind(&otherProfile);
  QuestCompletionData record;
  record.QuestCompletion = {Held("coins", 0, 300), Held("sun", 0, 5), Held("miss", 0, 10)};
  other.runtime().preferences().SetString(kKey, engine::ToJson(record));
  QuestsController& theirs = *CreateQuestsObject(other.runtime(), Tables())->GetComponent<QuestsController>();
  ASSERT_EQ(QuestsController::Instance(), &theirs);

  // The instance is now the other game's controller. If grants went to the instance, theirs would
  // take this 120 as well; each sender must find the controller of its own runtime, giving 120
  // here and 30 there.
  profile.IncrementGoldByValue(120);
  otherProfile.IncrementGoldByValue(30);
  EXPECT_EQ(mine.GetCurrentQuestsProgress().QuestCompletion[0].QuestCompletionProgress, 120);
  EXPECT_EQ(theirs.GetCurrentQuestsProgress().QuestCompletion[0].QuestCompletionProgress, 30);
}

}  // namespace
