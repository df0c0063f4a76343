// The main menu's shop as the menu builds it, tapped through, over the real profile and the local store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ads/RewardedVideoHandler.h"
#include "economy/rewards/PurchaseAnimation.h"
#include "economy/shop/ShopHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/IAdsClient.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/gameservices/IGameServices.h"
#include "platform/network/INetworkReachability.h"
#include "platform/store/HeadlessPurchaseConfirmView.h"
#include "platform/store/LocalStore.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "scenes/ShopViews.h"
#include "shell/RemoteConfig.h"
#include "shell/ui/PopupWindows.h"
#include "tests/support/FakeAdsClient.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/FakeGameServices.h"
#include "tests/support/FakeReachability.h"
#include "tests/support/InputScript.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

using platform::HeadlessPurchaseConfirmView;
using testing_support::TestWorld;

// The menu's shop and claim popups over the real profile (its Android back-end over fake game
// services) and the local store with a confirmation the test answers.
struct ShopScene : testing::Test {
  // The fakes and the store are bound before the installer, the video handler and the shop are set
  // up, so those find them in the injector. The bindings are plain pointers to members of this
  // fixture, which is why the destructor clears the scene first.
  ShopScene() {
    RemoteConfig::Reset();
    engine::Runtime& rt = world.runtime();
    auto& bind = rt.injector();
    bind.Bind<platform::IGameServices>(&services);
    bind.Bind<platform::IAnalytics>(&analytics);
    bind.Bind<platform::IAdsClient>(&ads);
    bind.Bind<platform::IStore>(&store);
    bind.Bind<platform::INetworkReachability>(&reachability);
    // The test keeps the installer's own handler, so the coins and weapons it sets and reads are
    // those the shop charges and credits. The data is loaded before the scene is built.
    auto& installer = rt.Module<UserStats::Common::UserStatInstaller>();
    installer.InstallBindings(bind);
    profile = installer.handler();
    profile->LoadLocalData();
    RewardedVideoHandler::Of(rt).LoadAdAndCache();
    // The views are filled inside this callback, so Find, and with it Tap, Text and Shown, works
    // only once the scene has loaded.
    world.LoadScene("Start", [this](engine::Runtime& runtime, engine::Scene&) {
      engine::GameObject* canvas = runtime.CreateGameObject("MenuCanvas");
      canvas->AddComponent<engine::Canvas>();
      engine::GameObject* open = testing_support::MakeElement(world, "OpenShop", canvas, {1100, 20, 160, 60});
      open->AddComponent<engine::Image>();
      views = scenes::BuildShopViews(runtime, *open->AddComponent<engine::Button>());
    });
    world.AdvanceSeconds(0.6);  // the store has answered: prices are known
  }
  // The body runs before any member is destroyed, so the scene's objects go while the fakes, the
  // confirmation view and the store still exist. The extra step lets the destruction run through.
  ~ShopScene() override {
    world.runtime().DestroyAllObjects();
    world.Step();
  }

  // The shop's or the claim popups' object at "name" or "name/child/...", shown or not.
  engine::GameObject* Find(const std::string& path) {
    // "Weapon1/Buy" splits into the object name "Weapon1" and the child path "Buy". Without a
    // slash, find returns npos, substr keeps the whole string, and the object itself is returned.
    const std::string name = path.substr(0, path.find('/'));
    for (engine::GameObject* root : {&views.shop->gameObject(), &views.claims->gameObject()})
      for (auto* t : root->GetComponentsInChildren<engine::RectTransform>(true)) {
        // Names must match exactly and the first match wins, with the shop searched before the
        // claim popups. If that match lacks the child path, the answer is null and no later object
        // of the same name is tried.
        if (t->gameObject().name() != name) continue;
        if (name.size() == path.size()) return &t->gameObject();
        engine::Transform* below = t->transform().Find(path.substr(name.size() + 1));
        return below ? &below->gameObject() : nullptr;
      }
    return nullptr;
  }
  void Tap(const std::string& name) {
    // The opening button sits on the menu's canvas, outside the two roots Find walks, so it is
    // looked up through the runtime.
    engine::GameObject* go = name == "OpenShop" ? world.runtime().Find(name) : Find(name);
    // A fatal assertion in a helper returns from Tap alone. The calling test records the failure
    // and carries on with its next line.
    ASSERT_TRUE(go && go->activeInHierarchy()) << name;
    testing_support::TapElement(world, *go);
  }
  // Opens the shop on a category and lets its tiles settle.
  void Open(const std::string& category) {
    Tap("OpenShop");
    world.AdvanceSeconds(0.7);
    Tap(category + "Button");
    world.AdvanceSeconds(0.4);
  }
  // Drags the list to its right end, where the last tiles of a category are.
  void ScrollToEnd() {
    // The drag runs 700 units leftwards across the middle of the list, from 400 right of the
    // centre to 300 left of it.
    const engine::Vec2 centre = testing_support::ScreenCentreOf(*Find("ShopDeals"));
    testing_support::DragScreen(world, centre + engine::Vec2{400, 0}, centre - engine::Vec2{300, 0}, 8);
    world.Step();
  }
  // A missing tile or child comes back as a marker such as "<no Weapon1>", so a comparison fails
  // with a readable message. Hidden tiles can be read too, because Find includes inactive objects.
  std::string Text(const std::string& tile, const std::string& child) {
    engine::GameObject* go = Find(tile);
    if (!go) return "<no " + tile + ">";
    engine::Transform* t = go->transform().Find(child);
    return t ? t->gameObject().GetComponent<engine::Text>()->text : "<no " + child + ">";
  }
  bool Shown(const std::string& name) {
    engine::GameObject* go = Find(name);
    return go && go->activeInHierarchy();
  }
  // Counts the click events whose type and whose parameter under the key both equal the given
  // values. An event lacking either parameter does not count. The events add up over the whole
  // test.
  int Events(const std::string& type, const char* key, platform::AnalyticsValue value) {
    int n = 0;
    for (const auto& e : analytics.EventsNamed("ShopItemClicked")) {
      const auto* t = e.Find("type");
      const auto* v = e.Find(key);
      if (t && *t == platform::AnalyticsValue(type) && v && *v == value) ++n;
    }
    return n;
  }

  // The world is declared first because the members below take its runtime in their initialisers.
  // Members are destroyed in reverse order, so it also outlives them.
  TestWorld world;
  testing_support::ScratchDataDir dir;
  testing_support::FakeGameServices services{world.runtime()};
  testing_support::FakeAnalytics analytics{world.runtime()};
  testing_support::FakeAdsClient ads{world.runtime()};
  testing_support::FakeReachability reachability;
  // With Wait the confirmation stays open until the test calls Confirm or Cancel. The store below
  // refers to this view and to the scratch directory, so both must be declared before it.
  HeadlessPurchaseConfirmView view{world.runtime(), HeadlessPurchaseConfirmView::Answer::Wait};
  platform::LocalStore store{world.runtime(), dir.path(), view};
  UserStats::Common::UserStatsHandler* profile = nullptr;
  scenes::ShopViews views;
};

// The rows cover weapons as well as coin packs although only the coins category is open, since
// Text reads tiles that are not shown. Visibility is checked separately at the end.
TEST_F(ShopScene, EveryTileShowsItsBuiltInOfferAndTheStoresPrice) {
  Open("CategoryCoins");
  struct Row {
    const char* tile;
    const char* amount;
    const char* price;
  };
  const Row rows[] = {{"Weapon1", "x3", "750"},         {"Weapon2", "x3", "750"},         {"Weapon3", "x3", "900"},
                      {"Weapon4", "x3", "2400"},        {"Weapon5", "x3", "1350"},        {"Weapon6", "x3", "1350"},
                      {"CoinPack1", "x1250", "USD 0.99"}, {"CoinPack2", "x2750", "USD 1.99"},
                      {"CoinPack3", "x6250", "USD 4.99"}, {"WatchAd", "x100", "Watch"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.tile);
    EXPECT_EQ(Text(r.tile, "Amount"), r.amount);
    EXPECT_EQ(Text(r.tile, "Buy/Label"), r.price);
  }
  EXPECT_EQ(Text("Bundle1", "Badge/Text"), "-30%");
  EXPECT_EQ(Text("Bundle3", "Row1/Amount"), "x 15600");
  EXPECT_EQ(Text("Bundle3", "Buy/Label"), "USD 9.99");
  EXPECT_TRUE(Shown("CoinPack1") && Shown("WatchAd"));
  EXPECT_FALSE(Shown("Weapon1") || Shown("Bundle1")) << "one category at a time";
}

TEST_F(ShopScene, AWeaponPackCostsExactlyItsPrice) {
  struct Case {
    int coins;
    bool bought;
  };
  // The two cases sit on either side of the price of 750. With 749 coins nothing is taken and the
  // refusal panel appears. With 750 the balance falls to 0 and three bombs are added.
  for (const Case c : {Case{749, false}, Case{750, true}}) {
    SCOPED_TRACE(c.coins);
    profile->SetTotalGold(c.coins);
    // The stock is read anew in each round, so the check holds whatever the profile started with.
    const int bombs = profile->TotalBomb1();
    Open("CategoryBoosters");
    Tap("Weapon1/Buy");
    world.AdvanceSeconds(2.5);
    EXPECT_EQ(profile->TotalGold(), c.bought ? 0 : c.coins);
    EXPECT_EQ(profile->TotalBomb1(), bombs + (c.bought ? 3 : 0));
    EXPECT_EQ(Shown("NotEnoughCoinsPanel"), !c.bought);
    // The rounds expect different success values, 0 and then 1, so each finds exactly one event
    // even though the first round's event is still recorded.
    EXPECT_EQ(Events("Bomb1", "success", c.bought ? 1 : 0), 1);
    EXPECT_EQ(Shown("ClaimItem"), c.bought);
    if (c.bought) {
      EXPECT_EQ(Text("Item", "Amount"), "+3");
      EXPECT_EQ(Text("ShopGold", "Amount"), "0") << "the counter follows the coins";
      Tap("ClaimButton");
    } else {
      Tap("NotEnoughCoinsOk");
    }
    // The next round begins with a tap on the menu's opening button, so the popup and then the
    // shop must be gone by then.
    world.AdvanceSeconds(1);
    Tap("ShopClose");
    world.AdvanceSeconds(1);
  }
}

TEST_F(ShopScene, CoinPacksAndBundlesAreBoughtThroughTheStoresConfirmation) {
  struct Case {
    const char* category;
    const char* tile;
    const char* product;
    int coins;
    int radars;
    const char* popup;
    const char* analyticsId;
  };
  const Case cases[] = {
      {"CategoryCoins", "CoinPack1", "Handful of coins", 1250, 0, "ClaimCoins", "PurchaseGold1"},
      {"CategoryCoins", "CoinPack2", "Starter pack", 2750, 0, "ClaimCoins", "PurchaseGold2"},
      {"CategoryCoins", "CoinPack3", "Purse of coins", 6250, 0, "ClaimCoins", "PurchaseGold3"},
      {"CategoryBundles", "Bundle1", "The caramel bundle", 4400, 4, "ClaimBundle", "PurchaseBundle1"},
      {"CategoryBundles", "Bundle2", "The chocolate bundle", 8200, 7, "ClaimBundle", "PurchaseBundle2"},
      {"CategoryBundles", "Bundle3", "The vanilla bundle", 15600, 12, "ClaimBundle", "PurchaseBundle3"},
  };
  // Each row is tried twice, first cancelled and then confirmed, which also shows that a cancelled
  // tile can be bought afterwards.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    // Balances carry over from row to row, so each purchase is measured against the amounts just
    // before it. After the first pack's 1250 coins, the second must add 2750 on top.
    const int coins = profile->TotalGold();
    const int radars = profile->TotalRadar();
    Open(c.category);
    if (std::string(c.tile) == "Bundle3") ScrollToEnd();
    // A cancelled confirmation buys nothing.
    Tap(std::string(c.tile) + "/Buy");
    ASSERT_TRUE(view.IsShowing());
    EXPECT_EQ(view.product()->title, c.product);
    view.Cancel();
    world.AdvanceSeconds(0.5);
    EXPECT_EQ(profile->TotalGold(), coins);
    Tap(std::string(c.tile) + "/Buy");
    world.AdvanceSeconds(0.4);  // the tile's squash is over; the panel waits for the player
    view.Confirm();
    world.AdvanceSeconds(3);
    EXPECT_EQ(profile->TotalGold(), coins + c.coins);
    EXPECT_EQ(profile->TotalRadar(), radars + c.radars);
    EXPECT_TRUE(Shown(c.popup));
    // Buy was tapped twice for this tile, once cancelled and once confirmed, yet a single click
    // event is expected.
    EXPECT_EQ(Events(c.analyticsId, "action", std::string("click")), 1);
    Tap("ClaimButton");
    world.AdvanceSeconds(0.2);
    EXPECT_FALSE(Shown(c.popup));
    Tap("ShopClose");
    world.AdvanceSeconds(1);
  }
  for (const auto& p : store.purchases()) EXPECT_TRUE(p.delivered) << p.productId;
  // Six confirmed rows make six purchases. The six cancelled attempts leave no record.
  EXPECT_EQ(store.purchases().size(), 6u);
}

TEST_F(ShopScene, AWatchedVideoPaysItsCoinsAndTheButtonWaitsOutTheCooldown) {
  Open("CategoryCoins");
  ScrollToEnd();
  // Pins the list's resting place after the drag, so the tile tapped next is known to be at the
  // right end.
  EXPECT_EQ(Find("ShopDealsHolder")->GetComponent<engine::RectTransform>()->anchoredPosition().x, -450);
  const int coins = profile->TotalGold();
  Tap("WatchAd/Buy");
  world.AdvanceSeconds(2);
  EXPECT_EQ(profile->TotalGold(), coins + 100);
  EXPECT_EQ(Events("RewardedVideo", "success", 1), 1);
  EXPECT_FALSE(Shown("WatchAd/Buy"));
  ASSERT_TRUE(Shown("WatchAd/Countdown"));
  const std::string first = Text("WatchAd", "Countdown");
  // The cool-down is ten minutes and began at some point within the two seconds just advanced, so
  // 599 or 598 seconds are left.
  EXPECT_TRUE(first == "09:59" || first == "09:58") << first;
  // This makes 600 seconds since the tap. The cool-down began a little after the tap, so it is
  // still running here, and two more seconds carry it past its end.
  world.AdvanceSeconds(598);
  EXPECT_TRUE(Shown("WatchAd/Countdown"));
  world.AdvanceSeconds(2);
  EXPECT_TRUE(Shown("WatchAd/Buy")) << "the cool-down is over";
  EXPECT_FALSE(Shown("WatchAd/Countdown"));

  // Offline, the video is not offered.
  reachability.SetReachable(false);
  // The button can still be tapped without a connection. The tap brings up the panel, and the
  // balance stays at the one reward paid earlier.
  Tap("WatchAd/Buy");
  world.AdvanceSeconds(1);
  EXPECT_TRUE(Shown("NoInternetPanel"));
  EXPECT_EQ(profile->TotalGold(), coins + 100);
}

}  // namespace
