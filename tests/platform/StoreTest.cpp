// The local store (product table, confirmation, kept purchases) and the scriptable fake.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "platform/store/HeadlessPurchaseConfirmView.h"
#include "platform/store/LocalStore.h"
#include "tests/support/FakeStore.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::HeadlessPurchaseConfirmView;
using platform::LocalStore;
using testing_support::Answer;
using testing_support::ScratchDataDir;
using testing_support::TestWorld;

constexpr const char* kCoins = "com.zantrow.tuvrik.handfulofcoins";
constexpr const char* kBundle = "com.zantrow.tuvrik.thevanillabundle";

// What reached the game.
struct Outcomes {
  // Filled together with transactions, so the same index in both lists means the same purchase.
  std::vector<std::string> purchased;
  std::vector<std::string> transactions;
  // Product and reason joined as "id: reason", so one comparison checks both.
  std::vector<std::string> failed;
  // The callbacks hold a pointer to this object, so it has to stay in place and outlive every
  // store it was given to.
  platform::StoreListener Listener() {
    return {[this](const std::string& id, const std::string& transaction) {
              purchased.push_back(id);
              transactions.push_back(transaction);
            },
            [this](const std::string& id, const std::string& reason) { failed.push_back(id + ": " + reason); }};
  }
};

class LocalStoreTest : public testing::Test {
 protected:
  // One run of the game: a store over the shared data directory.
  struct Run {
    Run(TestWorld& world, const ScratchDataDir& dir, HeadlessPurchaseConfirmView::Answer answer)
        : view(world.runtime(), answer), store(world.runtime(), dir.path(), view) {}
    // Declared before the store, which is handed this view: it must be built first and destroyed
    // last.
    HeadlessPurchaseConfirmView view;
    LocalStore store;
  };
  // Returns a store that is already connected, as 0.6 seconds is more than the connection takes.
  // Purchases left over from an earlier run may reach outcomes during that wait. With the default
  // answer the view waits until the test calls Confirm or Cancel.
  std::unique_ptr<Run> Start(HeadlessPurchaseConfirmView::Answer answer = HeadlessPurchaseConfirmView::Answer::Wait) {
    auto run = std::make_unique<Run>(world, dir, answer);
    run->store.Initialize(outcomes.Listener());
    world.AdvanceSeconds(0.6);
    return run;
  }

  TestWorld world;
  ScratchDataDir dir;
  // Belongs to the fixture and not to a run, so it adds up over restarts. That is how the tests
  // notice a purchase handed over twice.
  Outcomes outcomes;
};

TEST_F(LocalStoreTest, TheShippedTableSellsTheCoinPacksAndBundlesButPricesWaitForTheConnection) {
  HeadlessPurchaseConfirmView view(world.runtime());
  LocalStore store(world.runtime(), dir.path(), view);
  ASSERT_EQ(store.products().size(), 6u);
  EXPECT_FALSE(store.Price(kCoins)) << "unknown before Initialize";
  store.Initialize(outcomes.Listener());
  // Still waiting at 0.4 seconds, connected at 0.4 + 0.2 = 0.6: the two checks enclose the moment
  // when prices become known.
  world.AdvanceSeconds(0.4);
  EXPECT_FALSE(store.Price(kCoins));
  world.AdvanceSeconds(0.2);
  ASSERT_TRUE(store.Price(kCoins));
  EXPECT_DOUBLE_EQ(store.Price(kCoins)->amount, 0.99);
  EXPECT_EQ(store.Price(kCoins)->currency, "USD");
  EXPECT_FALSE(store.Price("com.zantrow.tuvrik.unknown"));
  EXPECT_FALSE(world.log().Contains("left out"));
}

TEST_F(LocalStoreTest, AConfirmedPurchaseHandsBackItsIdOnTheNextFrameAndIsKept) {
  auto run = Start();
  run->store.Buy(kBundle);
  ASSERT_TRUE(run->view.IsShowing());
  EXPECT_EQ(run->view.product()->title, "The vanilla bundle");
  run->view.Confirm();
  // Confirm must not call the listener from inside itself; the outcome waits for the next frame.
  EXPECT_TRUE(outcomes.purchased.empty());
  world.Step();
  EXPECT_EQ(outcomes.purchased, (std::vector<std::string>{kBundle}));
  ASSERT_EQ(run->store.purchases().size(), 1u);
  EXPECT_TRUE(run->store.purchases()[0].delivered);

  // Ends the first run before the second one reads the shared record.
  run.reset();
  auto restarted = Start();
  ASSERT_EQ(restarted->store.purchases().size(), 1u) << "the record survives a restart";
  EXPECT_EQ(restarted->store.purchases()[0].productId, kBundle);
  EXPECT_EQ(outcomes.purchased.size(), 1u) << "a delivered purchase is not granted again";
}

TEST_F(LocalStoreTest, TheHeadlessPanelConfirmsByItselfInAHeadlessRun) {
  auto run = Start(HeadlessPurchaseConfirmView::Answer::Confirm);
  run->store.Buy(kCoins);
  // The test never calls Confirm: with this answer the view settles the purchase itself as time
  // passes.
  world.AdvanceSeconds(0.6);
  EXPECT_EQ(outcomes.purchased, (std::vector<std::string>{kCoins}));
}

struct FailureCase {
  const char* name;
  bool initialise;
  // Places the purchase before or after the connection: 0.1 seconds is too early, 1 second is late
  // enough.
  double secondsAfterInitialise;
  std::string product;
  bool secondPurchaseWaiting;
  std::string reason;
};

class LocalStoreFails : public LocalStoreTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(LocalStoreFails, APurchaseThatCannotStartFailsOnTheNextFrame) {
  const FailureCase& c = GetParam();
  HeadlessPurchaseConfirmView view(world.runtime());
  LocalStore store(world.runtime(), dir.path(), view);
  if (c.initialise) store.Initialize(outcomes.Listener());
  world.AdvanceSeconds(c.secondsAfterInitialise);
  // Left unanswered, so it is still open when the next Buy comes. Only that next purchase may
  // fail, which is why a single failure and no purchase are expected.
  if (c.secondPurchaseWaiting) store.Buy(kCoins);
  store.Buy(c.product);
  EXPECT_TRUE(outcomes.failed.empty());
  world.Step();
  if (!c.initialise) {
    // Without Initialize the store has no one to call, so the reason can only be found in the log.
    EXPECT_TRUE(outcomes.failed.empty()) << "no listener yet to tell";
    EXPECT_TRUE(world.log().Contains(c.reason));
  } else {
    EXPECT_EQ(outcomes.failed, (std::vector<std::string>{c.product + ": " + c.reason}));
  }
  EXPECT_TRUE(outcomes.purchased.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Purchases, LocalStoreFails,
    testing::Values(FailureCase{"BeforeInitialise", false, 0, kCoins, false, "The store is not initialised"},
                    FailureCase{"BeforeTheConnection", true, 0.1, kCoins, false, "The store is not connected yet"},
                    FailureCase{"UnknownProduct", true, 1, "com.zantrow.tuvrik.gems", false, "Unknown product"},
                    FailureCase{"WhileAnotherWaits", true, 1, kBundle, true, "Another purchase is in progress"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalStoreTest, ACancelledPurchaseFailsWithTheReasonAndKeepsNothing) {
  auto run = Start();
  run->store.Buy(kCoins);
  run->view.Cancel();
  world.Step();
  EXPECT_EQ(outcomes.failed, (std::vector<std::string>{std::string(kCoins) + ": Cancelled by the player"}));
  // An empty record also means that the next run has nothing to hand over.
  EXPECT_TRUE(run->store.purchases().empty());
}

TEST_F(LocalStoreTest, APurchasePaidJustBeforeTheGameQuitsIsHandedOverAfterTheNextConnection) {
  auto run = Start();
  run->store.Buy(kCoins);
  run->view.Confirm();
  run.reset();  // quit before the next frame delivered it
  // The store is gone by now, so this frame shows that nothing it had scheduled still reaches the
  // listener.
  world.Step();
  EXPECT_TRUE(outcomes.purchased.empty());

  auto restarted = Start();
  EXPECT_EQ(outcomes.purchased, (std::vector<std::string>{kCoins}));
  // The listener gets the transaction ID from the kept record, not a new one made for the late
  // delivery.
  EXPECT_EQ(outcomes.transactions, (std::vector<std::string>{restarted->store.purchases()[0].transactionId}));
  EXPECT_TRUE(restarted->store.purchases()[0].delivered);
  restarted.reset();
  // The returned run is dropped at once, but only after Start has let the connection time pass, so
  // a repeated delivery would already have been counted.
  Start();
  EXPECT_EQ(outcomes.purchased.size(), 1u) << "handed over exactly once";
}

TEST_F(LocalStoreTest, ADeliveryDelayKeepsThePaymentBeforeTheGameHearsOfItAndIdsStayApart) {
  HeadlessPurchaseConfirmView view(world.runtime(), HeadlessPurchaseConfirmView::Answer::Wait);
  LocalStore store(world.runtime(), dir.path(), view, {0.5, 2.0});
  store.Initialize(outcomes.Listener());
  world.AdvanceSeconds(0.6);
  // The second Buy is accepted although the first purchase is not yet delivered: once paid for, a
  // purchase no longer blocks the next one.
  for (int i = 0; i < 2; ++i) {
    store.Buy(kCoins);
    view.Confirm();
  }
  ASSERT_EQ(store.purchases().size(), 2u);
  EXPECT_FALSE(store.purchases()[0].delivered) << "paid and kept, not yet handed over";
  // Both were paid for at the same moment with a delay of 2.0 seconds. After 1.5 nothing has
  // arrived, and after 1.5 + 0.6 = 2.1 both have.
  world.AdvanceSeconds(1.5);
  EXPECT_TRUE(outcomes.purchased.empty());
  world.AdvanceSeconds(0.6);
  EXPECT_EQ(outcomes.purchased.size(), 2u);
  ASSERT_EQ(outcomes.transactions.size(), 2u);
  EXPECT_NE(outcomes.transactions[0], outcomes.transactions[1]);
}

TEST_F(LocalStoreTest, APurchaseWhoseHandlerThrowsStaysUndeliveredForTheNextRun) {
  // Built by hand because Start would install the listener of outcomes, and this test needs one
  // that throws.
  auto run = std::make_unique<Run>(world, dir, HeadlessPurchaseConfirmView::Answer::Wait);
  run->store.Initialize(
      {[](const std::string&, const std::string&) { throw std::runtime_error("grant failed"); }, {}});
  world.AdvanceSeconds(0.6);
  run->store.Buy(kCoins);
  run->view.Confirm();
  world.Step();
  EXPECT_TRUE(world.log().Contains("grant failed"));
  // A purchase counts as delivered only once the handler has returned. The exception is logged and
  // does not escape from Step, and the payment is kept.
  EXPECT_FALSE(run->store.purchases()[0].delivered);
  run.reset();

  Start();
  EXPECT_EQ(outcomes.purchased, (std::vector<std::string>{kCoins}));
}

TEST_F(LocalStoreTest, ADamagedPurchaseRecordIsReportedSetAsideAndStartedAfresh) {
  // This is valid JSON with a number where the product ID should be text, so a check of the syntax
  // alone would let it through.
  dir.Write("purchases.json", R"({"purchases": [{"transactionId": "local-1", "productId": 7}]})");
  auto run = Start();
  EXPECT_TRUE(run->store.purchases().empty());
  // The old record is kept under another name, so the save that follows does not overwrite it.
  EXPECT_TRUE(dir.Exists("purchases.json.damaged"));
  EXPECT_TRUE(world.log().Contains("is damaged"));

  run->store.Buy(kCoins);
  run->view.Confirm();
  world.Step();
  EXPECT_EQ(outcomes.purchased, (std::vector<std::string>{kCoins}));
  EXPECT_NE(dir.Read("purchases.json").find(kCoins), std::string::npos);
}

TEST_F(LocalStoreTest, AnUnfinishedSaveIsIgnoredAndTheLastCompleteRecordKept) {
  {
    // The inner block ends this run before the leftover file is planted, so the next store meets
    // it only at its start.
    auto run = Start();
    run->store.Buy(kCoins);
    run->view.Confirm();
    world.Step();
  }
  // Imitates a save cut off halfway. The complete record keeps its own name, so the half-written
  // text must be removed and not read.
  dir.Write("purchases.json.tmp", "{\"purch");
  auto run = Start();
  EXPECT_EQ(run->store.purchases().size(), 1u);
  EXPECT_FALSE(dir.Exists("purchases.json.tmp"));
}

TEST_F(LocalStoreTest, InitialisingAgainIsIgnored) {
  auto run = Start();
  Outcomes other;
  run->store.Initialize(other.Listener());
  run->store.Buy(kCoins);
  run->view.Confirm();
  world.Step();
  EXPECT_EQ(outcomes.purchased.size(), 1u);
  // The first listener stays in place: a second Initialize neither replaces it nor adds another.
  EXPECT_TRUE(other.purchased.empty());
  EXPECT_TRUE(world.log().Contains("already initialised"));
}

TEST(LocalStoreTable, RowsThatAreNotUsableAreReportedAndLeftOut) {
  ScratchDataDir assets;
  // Only the first of the five rows is usable. The others have an empty ID, an ID already taken, a
  // negative price and a currency written as "euro", which makes the four reports counted below.
  assets.Write("store_products.json", R"({"products": [
    {"id": "coins", "title": "Coins", "price": 1.5, "currency": "EUR"},
    {"id": "", "price": 1, "currency": "EUR"},
    {"id": "coins", "price": 2, "currency": "EUR"},
    {"id": "free", "price": -1, "currency": "EUR"},
    {"id": "euro", "price": 1, "currency": "euro"}]})");
  engine::RuntimeOptions options;
  // The product table is read from the asset directory, so this test points a runtime of its own
  // at the scratch folder instead of using the shipped table.
  options.assetDir = assets.path();
  engine::Runtime runtime(std::move(options));
  // Attached before the store is built, because the store reads the table and reports its rows
  // while it is being constructed.
  engine::MemoryLogSink log(runtime.log());
  HeadlessPurchaseConfirmView view(runtime);
  LocalStore store(runtime, {}, view);
  ASSERT_EQ(store.products().size(), 1u);
  EXPECT_EQ(store.products()[0].id, "coins");
  EXPECT_EQ(log.Count("left out"), 4);
}

TEST(FakeStore, PricesWaitForTheScriptedConnectionAndPurchasesAnswerAsScripted) {
  TestWorld world;
  testing_support::FakeStore store(world.runtime());
  Outcomes outcomes;
  store.SetPrice(kCoins, 0.99);
  // Scripts a purchase left over from an earlier run. It arrives with the connection, without any
  // Buy.
  store.CompleteLater(kBundle);
  // The connection is due after 1 second: there is no price at 0.9, and there is one at 0.9 + 0.2
  // = 1.1.
  store.initializeAnswer = Answer::After(1);
  store.Initialize(outcomes.Listener());
  world.AdvanceSeconds(0.9);
  EXPECT_FALSE(store.Price(kCoins));
  world.AdvanceSeconds(0.2);
  ASSERT_TRUE(store.Price(kCoins));
  EXPECT_EQ(outcomes.purchased, (std::vector<std::string>{kBundle})) << "the earlier run's purchase";

  store.Buy(kCoins);
  world.Step();
  // The answer applies to the purchases that follow, so it has to be set before Buy.
  store.buyAnswer = Answer::Failure("Payment declined");
  store.Buy(kCoins);
  world.Step();
  // Holds the purchase back however much time passes. ReleaseHeld below then delivers it at once,
  // without another frame.
  store.buyAnswer = Answer::Never();
  store.Buy(kBundle);
  world.AdvanceSeconds(5);
  EXPECT_EQ(outcomes.purchased, (std::vector<std::string>{kBundle, kCoins}));
  EXPECT_EQ(outcomes.failed, (std::vector<std::string>{std::string(kCoins) + ": Payment declined"}));
  store.responder().ReleaseHeld();
  EXPECT_EQ(outcomes.purchased.back(), kBundle);
  // Counts the purchases asked for, so the declined one and the held one are included.
  EXPECT_EQ(store.calls().Count("Buy"), 3);
}

}  // namespace
