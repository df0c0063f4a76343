// The main menu's quest popup, holiday calendar and version gift, tapped through the real menu of a
// player who agreed at the first start, on the device clock the test moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/daily/RewardData.h"
#include "economy/events/HolidayDailyReward.h"
#include "economy/events/HolidayEvent.h"
#include "economy/quests/QuestElement.h"
#include "economy/quests/QuestPanel.h"
#include "economy/quests/QuestsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "tests/scenes/MenuWorld.h"
#include "tests/support/FakeAdsClient.h"

namespace {

using Common::SceneConstsName;
using engine::DateTime;
using Slot = QuestCompletionData::QuestData;

class MetaMenu : public scenes_test::MenuWorld {
 protected:
  engine::Runtime& rt() { return world.runtime(); }
  UserStats::Common::UserStatsHandler& profile() {
    return *rt().Module<UserStats::Common::UserStatInstaller>().handler();
  }
  int Weapons() {
    auto& p = profile();
    return p.TotalBomb1() + p.TotalBomb2() + p.TotalBomb3() + p.TotalRadar() + p.TotalHorizontalBomb() +
           p.TotalVerticalBomb();
  }
  bool Shown(const std::string& name) {
    engine::GameObject* go = rt().Find(name);
    return go && go->activeInHierarchy();
  }
  // The first start: the agreement, then the menu.
  void Enter() {
    Tap("AgreeButton");
    ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
    ClaimWhatTheMenuOffers();
  }
  // The menu entered again (the player comes back from elsewhere) at `at`.
  void ComeBack(DateTime at) {
    world.clock().SetNow(at);
    rt().scenes().LoadScene(SceneConstsName::MainMenu);
    world.Step();
    ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
    ClaimWhatTheMenuOffers();
  }
  // The gift and daily popups the menu's once-a-second check opens on a new day, claimed as a
  // player would, until a few checks pass with none.
  void ClaimWhatTheMenuOffers() {
    for (int quiet = 0; quiet < 3;) {
      world.AdvanceSeconds(1.2);
      bool any = false;
      for (const char* claim : {"VersionGiftClaim", "OfflineGiftClaim", "DailyClaim"})
        if (Shown(claim)) {
          Tap(claim);
          any = true;
          world.AdvanceSeconds(1.5);
        }
      quiet = any ? 0 : quiet + 1;
    }
  }
  void Later(double minutes) { world.clock().SetNow(rt().deviceClock().Now().AddMinutes(minutes)); }
  std::string TextOf(engine::GameObject& go) {
    auto* text = go.GetComponent<engine::Text>();
    return text ? text->text : "<none>";
  }
};

// ---- the quest popup ----

class QuestPopup : public MetaMenu {
 protected:
  QuestsController& quests() { return *QuestsController::InstanceOf(rt()); }
  Slot slot(int i) { return quests().GetCurrentQuestsProgress().QuestCompletion.at(i); }
  QuestPanel& panel() { return *rt().FindObjectOfType<QuestPanel>(true); }
  // Slot i's view, once the popup has made it.
  engine::GameObject& View(int i) {
    for (const auto& view : panel().questObjects())
      if (view && view->questElementIndex == i) return view->gameObject();
    ADD_FAILURE() << "no view of slot " << i;
    return *rt().Find("Quests");
  }
  engine::GameObject* In(int i, const std::string& path) {
    engine::Transform* t = View(i).transform().Find(path);
    return t ? &t->gameObject() : nullptr;
  }
  void TapIn(int i, const std::string& path) {
    engine::GameObject* go = In(i, path);
    ASSERT_TRUE(go && go->activeInHierarchy()) << "slot " << i << ": " << path;
    testing_support::TapElement(world, *go);
  }
  bool Waiting(int i) { return In(i, "QuestWaiting")->activeSelf() && !In(i, "QuestActive")->activeSelf(); }
  std::string Countdown(int i) { return TextOf(*In(i, "QuestWaiting/Timer")); }
  void Open() {
    Tap("QuestButton");
    world.AdvanceSeconds(1.5);  // the views drop in one after another
  }
};

TEST_F(QuestPopup, CollectingPaysTheRewardAndItsVideoPaysTheCoinsAgainThenTheSlotRefillsWhenItsCountdownEnds) {
  Enter();
  // The first quest is done, as a battle would finish it.
  const Slot done = slot(0);
  ASSERT_FALSE(done.IsEmpty());
  quests().UpdateCurrentQuestsProgress(done.QuestId, done.QuestCompletionRequirements);
  Open();
  ASSERT_TRUE(panel().isOpen());
  EXPECT_TRUE(In(0, "QuestActive/QuestCollect")->GetComponent<engine::Button>()->interactable());
  EXPECT_FALSE(In(0, "QuestActive/QuestDelete")->activeSelf()) << "a finished quest is not deleted";
  EXPECT_EQ(TextOf(*In(0, "QuestActive/Progress")),
            std::to_string(done.QuestCompletionRequirements) + "/" + std::to_string(done.QuestCompletionRequirements));
  EXPECT_FALSE(In(1, "QuestActive/QuestCollect")->GetComponent<engine::Button>()->interactable());

  const int coins = profile().TotalGold(), weapons = Weapons();
  TapIn(1, "QuestActive/QuestCollect");
  EXPECT_EQ(profile().TotalGold(), coins) << "an unfinished quest pays nothing";
  TapIn(0, "QuestActive/QuestCollect");
  EXPECT_EQ(profile().TotalGold(), coins + done.RewardMoney);
  EXPECT_EQ(Weapons(), weapons + done.RewardItemAmount);
  ASSERT_TRUE(Wait("QuestRewardDouble", 2));
  EXPECT_EQ(TextOf(rt().Find("QuestReward")->transform().Find("QuestRewardPanel/Money/Amount")->gameObject()),
            "x " + std::to_string(done.RewardMoney));
  world.AdvanceSeconds(0.25);  // the slot's refresh, half-way
  EXPECT_TRUE(slot(0).IsEmpty());
  EXPECT_TRUE(Waiting(0));
  // The stored refill time keeps whole seconds, so the first text may be a second short.
  EXPECT_TRUE(Countdown(0) == "20:00" || Countdown(0) == "19:59" || Countdown(0) == "19:58") << Countdown(0);
  world.AdvanceSeconds(0.5);

  // The reward popup's video: the coins once more (not the item), then the popup closes itself.
  Tap("QuestRewardDouble");
  world.AdvanceSeconds(0.5);
  EXPECT_EQ(profile().TotalGold(), coins + 2 * done.RewardMoney);
  EXPECT_EQ(Weapons(), weapons + done.RewardItemAmount);
  EXPECT_FALSE(Shown("QuestRewardClose")) << "nothing more to tap while it closes";
  world.AdvanceSeconds(QuestPanel::kAdCloseDelay + 1);
  EXPECT_FALSE(Shown("QuestRewardPanel"));

  // The countdown runs on the device clock and refills the slot when it ends.
  Later(19);
  world.AdvanceSeconds(1.5);
  EXPECT_EQ(Countdown(0).substr(0, 3), "00:") << Countdown(0);
  EXPECT_TRUE(slot(0).IsEmpty());
  Later(1);
  world.AdvanceSeconds(2);
  EXPECT_FALSE(slot(0).IsEmpty()) << "refilled at the end of the countdown";
  EXPECT_FALSE(Waiting(0)) << "the view shows the new quest";
  EXPECT_EQ(profile().TotalGold(), coins + 2 * done.RewardMoney);
}

TEST_F(QuestPopup, DeletingAsksFirstPaysNothingAndTheVideoRefillsTheSlotAtOnce) {
  Enter();
  Open();
  const Slot kept = slot(1);
  const int coins = profile().TotalGold(), weapons = Weapons();

  // "No" keeps the quest.
  TapIn(1, "QuestActive/QuestDelete");
  ASSERT_TRUE(Wait("QuestDeleteNo", 2));
  world.AdvanceSeconds(0.5);
  Tap("QuestDeleteNo");
  world.AdvanceSeconds(1);
  EXPECT_EQ(slot(1), kept);

  // "Yes" empties the slot without a reward; it waits like a collected one.
  TapIn(1, "QuestActive/QuestDelete");
  ASSERT_TRUE(Wait("QuestDeleteYes", 2));
  world.AdvanceSeconds(0.5);
  Tap("QuestDeleteYes");
  world.AdvanceSeconds(1);
  EXPECT_TRUE(slot(1).IsEmpty());
  EXPECT_FALSE(slot(1).TimeTillNextQuest.empty());
  EXPECT_TRUE(Waiting(1));
  EXPECT_EQ(profile().TotalGold(), coins);
  EXPECT_EQ(Weapons(), weapons);

  // The waiting slot's video gives it a new quest now. (The menu had one video ready; no other comes.)
  ads.loadAnswer = testing_support::Answer::Never();
  TapIn(1, "QuestWaiting/QuestVideo");
  world.AdvanceSeconds(1);
  EXPECT_FALSE(slot(1).IsEmpty());
  EXPECT_FALSE(Waiting(1));
  EXPECT_EQ(profile().TotalGold(), coins);

  // Without a video to show, the button says so and the slot keeps waiting.
  TapIn(2, "QuestActive/QuestDelete");
  ASSERT_TRUE(Wait("QuestDeleteYes", 2));
  world.AdvanceSeconds(0.5);
  Tap("QuestDeleteYes");
  world.AdvanceSeconds(1);
  ASSERT_TRUE(Waiting(2));
  TapIn(2, "QuestWaiting/QuestVideo");
  world.AdvanceSeconds(1);
  EXPECT_TRUE(Shown("QuestNoVideoPanel"));
  EXPECT_TRUE(slot(2).IsEmpty());
}

// ---- the holiday calendar ----

TEST_F(MetaMenu, TheHolidayCalendarMarksMissedDaysAndPaysEachDayOnceThroughItsWindow) {
  world.clock().SetNow(DateTime(2020, 6, 27, 10));  // the third day of the calendar
  Enter();
  // Each visit is a new menu scene with its own calendar.
  HolidayEvent* calendar = nullptr;
  using S = HolidayEvent::DailyRewardStatus;
  auto statuses = [&] {
    std::string out;
    for (int d = 0; d < 15; ++d) out += "c-xm"[static_cast<int>(calendar->StatusOf(d))];
    return out;  // c closed, - today's, x collected, m missed
  };
  struct Visit {
    const char* what;
    DateTime at;
    bool collect;
    int coins;  // paid by the collect button (0: it is not shown)
    const char* after;
  } visits[] = {
      {"a first visit on day 3: days 1 and 2 missed", DateTime(2020, 6, 27, 10), true, 80, "mmxcccccccccccc"},
      {"the same day again: nothing more to collect", DateTime(2020, 6, 27, 18), true, 0, "mmxcccccccccccc"},
      {"day 4 opened and left", DateTime(2020, 6, 28, 10), false, 0, "mmx-ccccccccccc"},
      {"day 7 pays 320; day 4 left uncollected is missed", DateTime(2020, 7, 1, 9), true, 320, "mmxmmmxcccccccc"},
      {"the last day pays 1520", DateTime(2020, 7, 9, 23, 50), true, 1520, "mmxmmmxmmmmmmmx"},
  };
  bool first = true;
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.what);
    if (!first) ComeBack(v.at);
    first = false;
    calendar = rt().FindObjectOfType<HolidayEvent>(true);
    ASSERT_NE(calendar, nullptr);
    HolidayEvent& holiday = *calendar;
    ASSERT_TRUE(Shown("HolidayButton"));
    Tap("HolidayButton");
    world.AdvanceSeconds(1.2);  // the popup, the scroll to today and the collect button
    ASSERT_TRUE(Shown("HolidayPanel"));
    EXPECT_EQ(Shown("HolidayCollect"), v.coins > 0 || !v.collect);
    const int coins = profile().TotalGold();
    if (v.collect && v.coins > 0) {
      const HolidayDailyReward& today = *holiday.tiles().at(holiday.currentDayIndex());
      EXPECT_EQ(TextOf(today.rewardText->gameObject()), "x " + std::to_string(v.coins));
      Tap("HolidayCollect");
      world.AdvanceSeconds(1);
      EXPECT_TRUE(today.checkMark->activeSelf());
    }
    EXPECT_EQ(profile().TotalGold(), coins + (v.collect ? v.coins : 0));
    EXPECT_EQ(statuses(), v.after);
    // What the tiles show: a check for a collected day, a cross for a missed one.
    for (int d = 0; d < 15; ++d) {
      const HolidayDailyReward& tile = *holiday.tiles().at(d);
      EXPECT_EQ(tile.checkMark->activeSelf(), holiday.StatusOf(d) == S::collected) << "day " << d + 1;
      EXPECT_EQ(tile.crossMark->activeSelf(), holiday.StatusOf(d) == S::missed) << "day " << d + 1;
    }
    Tap("HolidayClose");
    world.AdvanceSeconds(0.8);
  }
  ComeBack(DateTime(2020, 7, 10, 0, 0, 1));
  EXPECT_FALSE(Shown("HolidayButton")) << "the day after the window";
}

// ---- the version gift ----

TEST_F(MetaMenu, TheVersionGiftOpensAtTheFirstVisitAndATapDuringItsHideGrantsNothingMore) {
  rt().preferences().DeleteKey(RewardData::kRewardVersionKey);  // a fresh installation
  Tap("AgreeButton");
  ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
  engine::GameObject* claim = Wait("VersionGiftClaim", 5);
  ASSERT_NE(claim, nullptr);
  world.AdvanceSeconds(1);  // it has dropped in
  EXPECT_EQ(TextOf(rt().Find("VersionGiftPanel")->transform().Find("Money/Amount")->gameObject()), "x 500");
  const int coins = profile().TotalGold(), weapons = Weapons();
  testing_support::TapElement(world, *claim);
  testing_support::TapElement(world, *claim);  // again, while it hides
  world.AdvanceSeconds(2);
  EXPECT_EQ(profile().TotalGold(), coins + 500);
  EXPECT_EQ(Weapons(), weapons + 2 + 2 + 2 + 1 + 1 + 1);
  EXPECT_EQ(RewardData::CurrentRewardVersion(rt().preferences()), 1);
  EXPECT_FALSE(Shown("VersionGiftPanel"));
  ComeBack(rt().deviceClock().Now().AddMinutes(5));
  EXPECT_EQ(profile().TotalGold(), coins + 500) << "not offered again";
}

}  // namespace
