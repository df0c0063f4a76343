// What a completed store purchase grants, and that it is granted once per transaction.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "profile/UserStats/Data/PurchaseGrants.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/support/FakeStore.h"

namespace {

using UserStats::Data::PurchaseGrants;

// Runs store purchases through a real back-end and compares the player's stock before and after.
// Purchases enter either by a direct call to OnPurchaseItem or from a FakeStore that hands over
// completed transactions when the world steps. Each Make builds a new back-end over the same
// preferences, which is how a test plays a restart and shows what was remembered. Bundle contents
// can be replaced through the `remote` map, which answers the remote configuration. Stock is the
// snapshot that the tests compare.
struct Stock {
  int gold, bomb1, bomb2, bomb3, radar, hor, vert;
  bool operator==(const Stock&) const = default;
};
// Lets a failed comparison print the stock in words; it sits in the namespace of Stock so that the
// test library finds it.
std::ostream& operator<<(std::ostream& out, const Stock& s) {
  return out << s.gold << " coins, bombs " << s.bomb1 << "/" << s.bomb2 << "/" << s.bomb3 << ", radars " << s.radar
             << ", rows " << s.hor << ", columns " << s.vert;
}

struct PurchaseGrantsTest : testing::Test, profile_test::ProfileFixture {
  PurchaseGrantsTest() {
    // The lambda looks into `remote` at each request, so a test may fill the map after
    // construction. A key that is absent gets the caller's default.
    RemoteConfig::Install([this](const std::string& key, const std::string& def) {
      auto it = remote.find(key);
      return it == remote.end() ? def : it->second;
    },
                          &w.runtime().log());
  }
  // The installed lambda reads `remote`, so it is removed here, before the members are destroyed.
  ~PurchaseGrantsTest() override { RemoteConfig::Install({}, nullptr); }
  // Needs a Make first, since it dereferences `handler`. The values are listed in the field order
  // of Stock; all are ints, so a swapped pair would still compile.
  Stock Now() {
    auto& p = *handler;
    return {p.TotalGold(), p.TotalBomb1(), p.TotalBomb2(), p.TotalBomb3(), p.TotalRadar(), p.TotalHorizontalBomb(),
            p.TotalVerticalBomb()};
  }

  std::map<std::string, std::string> remote;
  testing_support::FakeStore store{w.runtime()};
};

// The last two rows hold an unknown product and a known one in capitals: both grant nothing, so
// product names are matched with their case.
TEST_F(PurchaseGrantsTest, EachProductGrantsWhatItHolds) {
  struct Case {
    const char* product;
    Stock grant;
  };
  const Case cases[] = {
      {"com.zantrow.tuvrik.handfulofcoins", {1250, 0, 0, 0, 0, 0, 0}},
      {"com.zantrow.tuvrik.starterpack", {2750, 0, 0, 0, 0, 0, 0}},
      {"com.zantrow.tuvrik.purseofcoins", {6250, 0, 0, 0, 0, 0, 0}},
      {"com.zantrow.tuvrik.thecaramelbundle", {4400, 5, 5, 4, 4, 4, 4}},
      {"com.zantrow.tuvrik.thechocolatebundle", {8200, 8, 8, 7, 7, 7, 7}},
      {"com.zantrow.tuvrik.thevanillabundle", {15600, 13, 13, 13, 12, 13, 12}},
      {"com.zantrow.tuvrik.gems", {0, 0, 0, 0, 0, 0, 0}},
      {"COM.ZANTROW.TUVRIK.STARTERPACK", {0, 0, 0, 0, 0, 0, 0}},
  };
  Make(false, &store);
  // Starting from 100 coins shows that a grant adds to the stock: setting the coins to 1250 would
  // give a difference of 1150.
  handler->SetTotalGold(100);
  int transaction = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    const Stock before = Now();
    // Every case gets its own transaction, t1 to t9, because a repeated one would not be granted
    // again.
    backEnd->OnPurchaseItem(c.product, "t" + std::to_string(++transaction));
    const Stock after = Now();
    // The stock keeps growing from case to case, so the difference is compared, not the total.
    EXPECT_EQ((Stock{after.gold - before.gold, after.bomb1 - before.bomb1, after.bomb2 - before.bomb2,
                     after.bomb3 - before.bomb3, after.radar - before.radar, after.hor - before.hor,
                     after.vert - before.vert}),
              c.grant);
    EXPECT_TRUE(w.log().Contains(std::string("Purchase item: ") + c.product));
  }
  EXPECT_EQ(Now().gold, 100 + 1250 + 2750 + 6250 + 4400 + 8200 + 15600);
}

TEST_F(PurchaseGrantsTest, ABundleMissingFromTheConfigurationGrantsNothingAndUnknownItemsAreSkipped) {
  // Only bundle1 is configured. Its unknown item "chest" stands before the radars, so the grant
  // has to go on past it to reach them.
  remote["PROD_2_MONETISATION_BUNDLES"] =
      R"({"bundles": [{"bundle_id": "bundle1", "bundle_percentage": 10, "bundle_items": [
          {"item_id": "money", "item_value": 10}, {"item_id": "chest", "item_value": 1},
          {"item_id": "bomb1", "item_value": 0}, {"item_id": "radar", "item_value": 2}]}]})";
  Make(false, &store);
  backEnd->OnPurchaseItem("com.zantrow.tuvrik.thechocolatebundle", "t1");
  EXPECT_EQ(Now(), (Stock{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(w.log().Contains("the configuration holds no bundle \"bundle2\"; nothing is granted"));
  backEnd->OnPurchaseItem("com.zantrow.tuvrik.thecaramelbundle", "t2");
  // 10 coins from "money", nothing for the chest, 0 bombs as configured and 2 radars. The
  // percentage of 10 does not change the amounts.
  EXPECT_EQ(Now(), (Stock{10, 0, 0, 0, 2, 0, 0}));
}

TEST_F(PurchaseGrantsTest, AStoreHandingOverOneTransactionAgainGrantsItOnce) {
  Make(false, &store);
  w.AdvanceSeconds(0.1);
  handler->BuyGoldSet2();
  w.Step();
  EXPECT_EQ(Now().gold, 2750);
  // The restart below counts on this one purchase having the transaction fake-1.
  ASSERT_EQ(store.calls().Count("Buy"), 1);
  // The next start: the store reports the first run's transaction again, and one never granted.
  testing_support::FakeStore restarted{w.runtime()};
  restarted.CompleteLater("com.zantrow.tuvrik.starterpack", "fake-1");
  restarted.CompleteLater("com.zantrow.tuvrik.handfulofcoins", "fake-2");
  // The new back-end can know of fake-1 only from the preferences.
  Make(false, &restarted);
  w.Step();
  // 4000 coins: granting fake-1 again would give 6750.
  EXPECT_EQ(Now().gold, 2750 + 1250);
  EXPECT_TRUE(w.log().Contains("Purchase fake-1 was granted before"));
}

// The pending record holds the values to reach, not the amounts to add, so applying it over a
// half-done grant cannot count anything twice: 40 + 4400 = 4440 coins and 1 + 4 = 5 radars.
TEST_F(PurchaseGrantsTest, AGrantAKilledRunLeftHalfDoneIsFinishedOnceAtTheNextStart) {
  Make(false, &store);
  handler->SetTotalGold(40);
  handler->IncrementBombByType(4, 1);
  // The run died after writing what the caramel bundle would reach and raising the coins only.
  w.runtime().preferences().SetString(
      PurchaseGrants::kPreferenceKey,
      R"({"granted": ["t0"], "pendingTransaction": "t1", "pending": [{"Id": "TotalGold", "value": 4440},
          {"Id": "TotalRadars", "value": 5}]})");
  // The coins are already at their target while the radars still stand at 1.
  handler->SetTotalGold(4440);
  testing_support::FakeStore restarted{w.runtime()};
  restarted.CompleteLater("com.zantrow.tuvrik.thecaramelbundle", "t1");
  Make(false, &restarted);
  // The store hands over t1 as well; granting it on top of the finished record would give 8840
  // coins.
  w.Step();
  EXPECT_EQ(Now().gold, 4440);
  EXPECT_EQ(Now().radar, 5);
  EXPECT_TRUE(backEnd->grants().WasGranted("t1"));
  EXPECT_TRUE(w.log().Contains("Finishing the grant of purchase t1"));
  Make(false, &store);
  EXPECT_EQ(Now().gold, 4440) << "finished once, not again";
}

TEST_F(PurchaseGrantsTest, WithoutAStorePurchasesAreLoggedAndPricesUnknown) {
  Make();
  handler->BuyBundleSet1();
  EXPECT_TRUE(w.log().Contains("No store connected; cannot buy com.zantrow.tuvrik.thecaramelbundle"));
  // Starts at 0 so that the -1 for an unknown price is seen to be written by the call.
  float price = 0;
  std::string currency;
  handler->GetPriceCoinSet1(price, currency);
  EXPECT_EQ(price, -1);
  EXPECT_EQ(currency, "USD");
  store.SetPrice("com.zantrow.tuvrik.purseofcoins", 4.99);
  Make(false, &store);
  w.Step();
  handler->GetPriceCoinSet3(price, currency);
  // The price was given as a double and comes back as a float, so it is compared with a float's
  // tolerance.
  EXPECT_FLOAT_EQ(price, 4.99f);
}

}  // namespace
