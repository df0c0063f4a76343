// The desktop build's exchange popup in the main menu, by pointer input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "profile/SteamItems/SteamItemsController.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "shell/RemoteConfig.h"
#include "tests/scenes/MenuWorld.h"

namespace {

using Common::SceneConstsName;

// Opens the exchange popup by tapping through the menu and checks its three rows, their fade-in
// and their buttons. Inventories are handed straight to the popup through UpdateSteamItemElements
// in place of a store's answer. The helpers find objects by name, and the profile's balances are
// read before and after to show that an exchange grants nothing. The phone fixture reuses all this
// with another back end.
class ExchangeSceneTest : public scenes_test::MenuWorld {
 protected:
  // The back end is a parameter so that a derived fixture can build the same menu for another
  // platform.
  explicit ExchangeSceneTest(const char* backEnd = "desktop")
      : MenuWorld(SceneConstsName::FirstScene, backEnd) {}

  void ToMenu() {
    Tap("AgreeButton");
    ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
  }
  SteamItemsController* Popup() { return world.runtime().FindObjectOfType<SteamItemsController>(true); }
  engine::GameObject* Find(const std::string& name) { return world.runtime().Find(name); }
  // False both for an object that does not exist and for one that is hidden; tests that care about
  // the difference use Find.
  bool Shown(const std::string& name) {
    engine::GameObject* go = Find(name);
    return go && go->activeInHierarchy();
  }
  std::string Child(const std::string& row, const std::string& child) {
    engine::GameObject* go = Find(row);
    engine::Transform* t = go ? go->transform().Find(child) : nullptr;
    // A missing row or child gives a text naming the path, so a failed comparison says what was
    // not found.
    return t ? t->gameObject().GetComponent<engine::Text>()->text : "<no " + row + "/" + child + ">";
  }
  // The exchange button of row i (from 0), shown or not.
  engine::GameObject& ButtonOf(int i) { return *Popup()->itemElements[static_cast<std::size_t>(i)]->exchangeButton; }
  engine::CanvasGroup* GroupOf(const std::string& name) {
    engine::GameObject* go = Find(name);
    return go ? go->GetComponent<engine::CanvasGroup>() : nullptr;
  }
  int OpenEvents() {
    int n = 0;
    // An event counts when it has both properties with exactly these values; one without a type or
    // an action is passed over.
    for (const auto& e : analytics.EventsNamed("SteamExchange")) {
      const auto* type = e.Find("type");
      const auto* action = e.Find("action");
      if (type && *type == platform::AnalyticsValue(std::string("SteamOpenExchange")) && action &&
          *action == platform::AnalyticsValue(std::string("click")))
        ++n;
    }
    return n;
  }
  UserStats::Common::UserStatsHandler& Profile() {
    return *world.runtime().Module<UserStats::Common::UserStatInstaller>().handler();
  }
  void ExpectEveryStockAndBalanceReadsOne() {
    UserStats::Common::UserStatsHandler& p = Profile();
    // The gold and the six weapon stocks are expected at 1 here. Since the same check runs after
    // an exchange, a grant or a deduction in any of them would fail it.
    const int values[] = {p.TotalGold(), p.TotalBomb1(), p.TotalBomb2(), p.TotalBomb3(),
                          p.TotalRadar(), p.TotalHorizontalBomb(), p.TotalVerticalBomb()};
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(values[i], 1);
    }
  }
};

TEST_F(ExchangeSceneTest, BeforeAnyInventoryEveryItemShowsNoneWithItsRateAndTheRowsFadeInOneByOne) {
  ToMenu();
  ASSERT_TRUE(Shown("SteamExchangeButton"));
  EXPECT_FALSE(Shown("SteamExchangePanel"));
  Tap("SteamExchangeButton");
  // The row delays below are measured from this moment, right after the tap returns.
  const double opened = world.now();
  EXPECT_TRUE(Shown("SteamExchangePanel"));
  EXPECT_EQ(OpenEvents(), 1);

  const MonetisationConfig& config = RemoteConfig::MonetisationConfig();
  // Rates come from the live configuration, so the test does not depend on particular numbers.
  const int rates[] = {config.GoldSet1, config.GoldSet2, config.GoldSet3};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const std::string row = "SteamItem" + std::to_string(i + 1);
    EXPECT_EQ(Child(row, "Amount"), "x0");
    EXPECT_EQ(Child(row, "Rate"), "x " + std::to_string(rates[i]));
    EXPECT_FALSE(Shown("SteamExchangeItem" + std::to_string(i + 1))) << "nothing to exchange yet";
  }

  // Each row starts fading and growing 0.25 s after the opening, 0.15 s after the row before.
  std::vector<double> startedAt(3, -1);
  // Notes the first frame in which each row has any opacity, and ends once the last row has one. A
  // row that never starts keeps -1 and fails the timing check below.
  world.RunUntil(
      [&] {
        for (int i = 0; i < 3; ++i) {
          engine::CanvasGroup* group = GroupOf("SteamItem" + std::to_string(i + 1));
          if (startedAt[static_cast<std::size_t>(i)] < 0 && group && group->alpha > 0)
            startedAt[static_cast<std::size_t>(i)] = world.now() - opened;
        }
        return startedAt.back() >= 0;
      },
      2);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The rows are due at 0.25, 0.40 and 0.55 s. The tolerance of 1.5 frames, 0.05 s, covers
    // sampling once per frame.
    EXPECT_NEAR(startedAt[static_cast<std::size_t>(i)], 0.25 + 0.15 * i, 1.5 / 30);
  }
  // Gives the last row time to finish fading and growing before the final values are read.
  world.AdvanceSeconds(0.5);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* row = Find("SteamItem" + std::to_string(i + 1));
    EXPECT_FLOAT_EQ(GroupOf("SteamItem" + std::to_string(i + 1))->alpha, 1.f);
    EXPECT_FLOAT_EQ(row->transform().localScale().x, 1.f);
  }

  Tap("SteamExchangeClose");
  // Closing takes a moment, so the panel is checked after 0.6 s and not straight after the tap.
  world.AdvanceSeconds(0.6);
  EXPECT_FALSE(Shown("SteamExchangePanel"));
  ExpectEveryStockAndBalanceReadsOne();
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ExchangeSceneTest, AnExchangeGreysEveryButtonGrantsNothingAndTheNextInventoryLightsThemAgain) {
  ToMenu();
  Tap("SteamExchangeButton");
  world.AdvanceSeconds(1);
  SteamItemsController* popup = Popup();
  ASSERT_NE(popup, nullptr);
  // The desktop store's answer, as it would arrive.
  popup->UpdateSteamItemElements({2, 0, 5});
  EXPECT_EQ(Child("SteamItem1", "Amount"), "x2");
  EXPECT_EQ(Child("SteamItem2", "Amount"), "x0");
  EXPECT_EQ(Child("SteamItem3", "Amount"), "x5");
  EXPECT_TRUE(Shown("SteamExchangeItem1"));
  // An amount of 0 hides the row's button, while the other two rows can be exchanged.
  EXPECT_FALSE(Shown("SteamExchangeItem2"));
  EXPECT_TRUE(Shown("SteamExchangeItem3"));

  Tap("SteamExchangeItem3");
  world.AdvanceSeconds(0.4);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Row 2's button is hidden at this point but is greyed like the others, so a later inventory
    // cannot bring it up still clickable.
    EXPECT_FALSE(ButtonOf(i).GetComponent<engine::Button>()->interactable());
    EXPECT_FLOAT_EQ(ButtonOf(i).GetComponent<engine::CanvasGroup>()->alpha, 0.5f);
  }
  EXPECT_EQ(Child("SteamItem3", "Amount"), "x5") << "nothing is consumed";
  ExpectEveryStockAndBalanceReadsOne();

  // The new amounts swap the hidden rows: item 1 drops to 0 and item 2 rises to 1. The buttons are
  // released whatever the amount, including the one now hidden.
  popup->UpdateSteamItemElements({0, 1, 4});
  world.AdvanceSeconds(0.4);
  EXPECT_FALSE(Shown("SteamExchangeItem1"));
  EXPECT_EQ(Child("SteamItem3", "Amount"), "x4");
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(ButtonOf(i).GetComponent<engine::Button>()->interactable());
    EXPECT_FLOAT_EQ(ButtonOf(i).GetComponent<engine::CanvasGroup>()->alpha, 1.f);
  }
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class PhoneMenuTest : public ExchangeSceneTest {
 protected:
  PhoneMenuTest() : ExchangeSceneTest("android") {}
};

TEST_F(PhoneMenuTest, OnlyTheDesktopMenuHasTheExchange) {
  ToMenu();
  // Null, not merely hidden: on this back end neither the button nor the popup is found in the
  // scene.
  EXPECT_EQ(Find("SteamExchangeButton"), nullptr);
  EXPECT_EQ(Popup(), nullptr);
}

}  // namespace
