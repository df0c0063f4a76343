// The analytics of a battle's weapon use, as the analytics service receives them, and the consent
// switch of the mobile analytics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "platform/ads/IAdsClient.h"
#include "platform/analytics/IMobileAnalytics.h"
#include "shell/analytics/AppStateData.h"
#include "shell/analytics/EnablePrivacyOnLaunch.h"
#include "tests/battle/WeaponRig.h"
#include "tests/support/FakeAdsClient.h"
#include "tests/support/FakeMobileAnalytics.h"
#include "tests/support/InputScript.h"
#include "tests/support/UiTestKit.h"

namespace {

using weapons_test::WeaponRig;

// Order and repeats are kept, so comparing the result with a list checks the sequence and the
// number of events in one step.
std::vector<std::string> Names(const testing_support::FakeAnalytics& analytics) {
  std::vector<std::string> names;
  for (const auto& e : analytics.events()) names.push_back(e.name);
  return names;
}

// Log entries whose whole message is `text` (the analytics result lines are a bare "True"/"False").
int EntriesExactly(const engine::MemoryLogSink& log, const std::string& text) {
  int n = 0;
  for (const engine::LogEntry& e : log.Entries()) n += e.message == text;
  return n;
}

// The battle runs through three player turns, because each weapon gives the turn away and the
// panel has to come back before the next can be picked. A tap reports its press and a drag its
// drag, while the run's tap reports two events, the second "Press bomb" and "BombingSelected".
TEST(WeaponAnalytics, ABattlesWeaponUseIsReportedInOrderWithoutParameters) {
  WeaponRig rig({.firstBattleOfInstall = true});
  rig.BothReady();
  rig.WaitForPanel();

  testing_support::TapElement(rig.w, rig.Button(0).gameObject());  // the plus bomb by a tap
  testing_support::TapScreen(rig.w, rig.EnemyScreen(2, 2));
  // The stock proves that the shot was really fired. If it had not been, the steps below would run
  // in the wrong turn and the event list would fail for a misleading reason.
  ASSERT_EQ(rig.Stock(0), 4);

  rig.w.AdvanceSeconds(3.6);  // the panel has gone with the turn
  rig.PassTurnToPlayer();
  rig.WaitForPanel();
  BombButton& radar = rig.Button(3);  // the radar by a drag
  testing_support::DragScreen(rig.w, testing_support::ScreenCentreOf(radar._iconImg->gameObject()),
                              rig.EnemyScreen(6, 6));
  ASSERT_EQ(rig.Stock(3), 3);

  rig.w.AdvanceSeconds(9);  // the scan, the input's wait after a radar and the panel's slide out
  rig.PassTurnToPlayer();
  rig.WaitForPanel();
  testing_support::TapElement(rig.w, rig.run->gameObject());  // the bombing run
  testing_support::TapScreen(rig.w, rig.EnemyScreen(4, 4));
  testing_support::TapScreen(rig.w, rig.EnemyScreen(6, 2));
  ASSERT_EQ(rig.run->_currentChargeAmount, 5);

  EXPECT_EQ(Names(rig.analytics),
            (std::vector<std::string>{"Press bomb", "Drag bomb", "Press bomb", "BombingSelected", "BombingUsed"}));
  for (const auto& e : rig.analytics.events()) {
    EXPECT_TRUE(e.parameters.empty()) << e.name;
    EXPECT_EQ(e.result, platform::AnalyticsResult::Ok) << e.name;
  }
  // One line is logged per event, so five accepted events must leave five "True" entries.
  EXPECT_EQ(EntriesExactly(rig.w.log(), "True"), 5);
}

TEST(WeaponAnalytics, ARefusedEventIsLoggedAndThePlayGoesOn) {
  WeaponRig rig;
  rig.BothReady();
  rig.WaitForPanel();
  // The refusal is set after the battle has started, so it applies to the tap alone. The fake
  // records a refused event too, which is why one event is still expected below.
  rig.analytics.result = platform::AnalyticsResult::NotSent;
  testing_support::TapElement(rig.w, rig.Button(0).gameObject());
  EXPECT_TRUE(rig.Button(0)._enabled);
  EXPECT_EQ(rig.analytics.events().size(), 1u);
  EXPECT_EQ(EntriesExactly(rig.w.log(), "False"), 1);
}

TEST(WeaponAnalytics, ConsentDrivesTheMobileCollectionSwitchAndNotTheGameEvents) {
  struct Case {
    int stored;
    bool collecting;
  };
  // Each pass builds its own rig, so the stored consent and the recorded events of the first pass
  // cannot reach the second.
  for (const Case& c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.stored);
    WeaponRig rig;
    testing_support::FakeAdsClient ads{rig.w.runtime()};
    testing_support::FakeMobileAnalytics mobile{rig.w.runtime()};
    engine::Injector& bind = rig.w.runtime().injector();
    bind.Bind<platform::IAdsClient>(&ads);
    bind.Bind<platform::IMobileAnalytics>(&mobile);
    // The consent must be stored before the component is created, because the collection switch is
    // checked right afterwards with no frame in between.
    rig.w.runtime().preferences().SetInt(AppStateData::FirebaseAnalyticsEnabledKey, c.stored);
    {
      engine::Runtime::ConstructionScope scope(rig.w.runtime());
      rig.w.CreateWith<EnablePrivacyOnLaunch>("Privacy");
    }
    EXPECT_EQ(mobile.collectionEnabled(), c.collecting);
    mobile.LogSignIn();
    EXPECT_EQ(mobile.collectedSignIns(), c.collecting ? 1 : 0) << "consent off: the mobile service collects nothing";

    rig.BothReady();
    rig.WaitForPanel();
    testing_support::TapElement(rig.w, rig.Button(0).gameObject());
    EXPECT_EQ(rig.analytics.EventsNamed("Press bomb").size(), 1u) << "the game's own events go out either way";
    // The fakes are declared after the rig and so are destroyed before it. Unbinding here keeps
    // the rig's injector from holding pointers to destroyed objects while the rig itself is torn
    // down.
    bind.Unbind<platform::IAdsClient>();
    bind.Unbind<platform::IMobileAnalytics>();
  }
}

}  // namespace
