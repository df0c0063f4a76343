// The on-screen purchase confirmation of the local store, driven through the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "platform/store/LocalStore.h"
#include "platform/store/UiPurchaseConfirmView.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

using testing_support::TapElement;
using testing_support::TestWorld;

// Runs the local store with its on-screen panel and answers two purchases by tapping: the first is
// cancelled, the second bought. Buy brings up the panel, a tapped button passes the answer to the
// store, and the listener notes the product as failed or purchased. The store needs its connection
// time before the first Buy, and the world is stepped after each Buy and each tap because outcomes
// arrive on a later frame.
TEST(StoreConfirmOnScreen, ThePanelNamesTheProductAndItsPriceAndItsButtonsAnswer) {
  TestWorld world;
  auto* view = platform::UiPurchaseConfirmView::Create(world.runtime());
  platform::LocalStore store(world.runtime(), {}, *view);
  std::vector<std::string> purchased, failed;
  store.Initialize({[&](const std::string& id, const std::string&) { purchased.push_back(id); },
                    [&](const std::string& id, const std::string&) { failed.push_back(id); }});
  world.AdvanceSeconds(0.6);

  store.Buy("com.zantrow.tuvrik.starterpack");
  world.Step();
  ASSERT_TRUE(view->IsShowing());
  EXPECT_EQ(view->productText(), "Starter pack");
  EXPECT_EQ(view->priceText(), "1.99 USD");
  TapElement(world, view->cancelButton()->gameObject());
  world.Step();
  EXPECT_EQ(failed, (std::vector<std::string>{"com.zantrow.tuvrik.starterpack"}));

  // The same product again: the cancelled purchase must have released the store, or this one would
  // be turned down as a second purchase in progress.
  store.Buy("com.zantrow.tuvrik.starterpack");
  world.Step();
  TapElement(world, view->buyButton()->gameObject());
  world.Step();
  EXPECT_EQ(purchased, (std::vector<std::string>{"com.zantrow.tuvrik.starterpack"}));
  EXPECT_FALSE(view->IsShowing());
}

}  // namespace
