// The claim popups as the menu builds them: what they count up, on the game clock, and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/MonetisationBundlesConfig.h"
#include "economy/rewards/PurchaseAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/ShopViews.h"
#include "shell/RemoteConfig.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// Opens the claim popups built by BuildClaimPopups and reads their labels frame by frame on
// simulated time. The constructor loads a scene whose builder fills claims, so each test starts
// with popups ready to show. A test then shows one popup, lets Counts advance the world while
// sampling a label, and compares the texts in the order they appeared. Time passes just through
// the world's steps, so consecutive sampling windows follow on from each other.
struct ClaimPopups : testing::Test {
  ClaimPopups() {
    RemoteConfig::Reset();
    world.LoadScene("Start", [this](engine::Runtime& runtime, engine::Scene&) {
      claims = scenes::BuildClaimPopups(runtime);
    });
  }
  ~ClaimPopups() override {
    // The popups are destroyed and one more frame is run while the world member still exists;
    // members go after this body returns.
    world.runtime().DestroyAllObjects();
    world.Step();
  }
  // Every text `label` showed, frame by frame, over `seconds`, repeats dropped.
  std::vector<std::string> Counts(const engine::Text& label, double seconds) {
    std::vector<std::string> seen;
    // One Step is counted as a thirtieth of a second, so a window of 1.2 s is about 36 frames.
    for (double t = 0; t < seconds; t += 1.0 / 30) {
      world.Step();
      // An empty label is skipped, so a count that has not begun yields an empty list. Repeats are
      // dropped against the last text kept, so a value that came back later would be listed again.
      if (!label.text.empty() && (seen.empty() || seen.back() != label.text)) seen.push_back(label.text);
    }
    return seen;
  }
  engine::Text* RowText(int type) {
    // Row types count from 1 and the list from 0: type 5 is bundleItems[4].
    return claims->bundleItems[static_cast<std::size_t>(type - 1)]
        ->GetComponent<PurchaseAnimationBundleItem>()
        ->bundleItemAmountText.get();
  }

  TestWorld world;
  PurchaseAnimation* claims = nullptr;
};

TEST_F(ClaimPopups, CoinsCountUpInStepsOf250AndEndOnTheAmount) {
  using V = std::vector<std::string>;
  struct Case {
    int coins;
    V shown;
  };
  // 1250 takes five steps of 250 after "+0". 100 is less than one step and goes straight to the
  // amount, and 0 stays at its opening text.
  const Case cases[] = {{1250, V{"+0", "+250", "+500", "+750", "+1000", "+1250"}},
                        {100, V{"+0", "+100"}},
                        {0, V{"+0"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    claims->ShowPurchasedCoins(c.coins);
    EXPECT_TRUE(claims->coinsHolder->activeSelf());
    EXPECT_TRUE(claims->claimButton->activeSelf());
    EXPECT_EQ(Counts(*claims->coinsAmountText, 1.2), (V{})) << "nothing before the icon has dropped in";
    // This window starts where the 1.2 s one ended, so it covers 1.2 to 2.7 s after the showing.
    EXPECT_EQ(Counts(*claims->coinsAmountText, 1.5), c.shown);
    claims->ClosePurchaseAnimationPopup();
    world.AdvanceSeconds(2);  // the burst's coins land and go
  }
}

TEST_F(ClaimPopups, ABundleCountsItsCoinsBy550AndShowsOnlyTheItemsItHolds) {
  MonetisationBundlesConfig::Bundles bundle = MonetisationBundlesConfig::GetDefault().bundles[0];
  // The bundle is a copy, so these changes leave the default configuration as it was for other
  // tests.
  bundle.bundle_items[2].item_value = 0;  // no X bombs
  bundle.bundle_items.push_back({ItemIds::Chest, 1});
  claims->PlayBundleAnimation(bundle, PurchaseAnimation::BundleType::Bundle1);
  EXPECT_TRUE(claims->bundleIcons[0]->activeSelf());
  EXPECT_FALSE(claims->bundleIcons[3]->activeSelf());
  EXPECT_FALSE(claims->bundleItems[2]->activeSelf()) << "a value of 0 keeps its row hidden";
  EXPECT_TRUE(claims->bundleItems[5]->activeSelf());
  std::vector<std::string> expected;
  // Eight texts from "+0" to "+3850" come from the loop, and "+4400" is added as the ninth and
  // last.
  for (int i = 0; i < 4400; i += 550) expected.push_back("+" + std::to_string(i));
  expected.push_back("+4400");
  EXPECT_EQ(Counts(*RowText(1), 3), expected);
  EXPECT_EQ(RowText(2)->text, "+5");
  EXPECT_EQ(RowText(5)->text, "+4");
}

TEST_F(ClaimPopups, AWeaponPackCountsOneByOneAndClosingMidwayLeavesTheNextShowWhole) {
  claims->SetUpItemAnimation(3, ShopElementType::BuyRadar);
  claims->PlayItemAnimation();
  EXPECT_EQ(claims->icon->sprite, "weapon_icon_radar");
  world.AdvanceSeconds(0.5);  // still dropping in
  // Closing during the drop leaves a count still due. The 3 s that follow are long enough for it
  // to show up if it had not been stopped.
  claims->ClosePurchaseAnimationPopup();
  for (auto* holder : {claims->singleItemHolder.get(), claims->fadeHolder.get(), claims->claimButton.get()})
    EXPECT_FALSE(holder->activeSelf()) << holder->name();
  world.AdvanceSeconds(3);
  EXPECT_EQ(claims->amountText->text, "") << "the stopped count shows nothing more";

  claims->SetUpItemAnimation(3, ShopElementType::BuyBomb1);
  claims->PlayItemAnimation();
  // A complete run from "+0" shows that the interrupted radar popup left no state behind for this
  // one.
  EXPECT_EQ(Counts(*claims->amountText, 2.5), (std::vector<std::string>{"+0", "+1", "+2", "+3"}));
  EXPECT_TRUE(claims->singleItemHolder->activeSelf());
}

}  // namespace
