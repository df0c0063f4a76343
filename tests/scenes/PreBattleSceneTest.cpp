// The weapon choice, the golden bomb for an advert and the first lesson, played in the battle scene
// through the pointer.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/placement/ShipPlacer.h"
#include "battle/tutorial/Tutorial.h"
#include "battle/tutorial/TutorialCursor.h"
#include "battle/weapons/BombButton.h"
#include "battle/weapons/BombController.h"
#include "battle/weapons/BombingButton.h"
#include "battle/weapons/GetBombForAd.h"
#include "battle/weapons/GoldBombButton.h"
#include "battle/weapons/SelectBombPanel.h"
#include "economy/ads/RewardedVideoHandler.h"
#include "economy/ads/WatchRewaredVideo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Data/UserData.h"
#include "scenes/GameAssets.h"
#include "scenes/GameScene.h"
#include "scenes/RunServices.h"
#include "tests/scenes/BattleSceneWorld.h"
#include "tests/support/FakeAdsClient.h"
#include "tests/support/InputScript.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

using testing_support::TestWorld;

// The battle scene against the computer after the profile got `stock` (shot type → amount); the
// lesson is owed only when `lesson` says so. The rewarded videos come from the fake ads client.
class PreBattle {
 public:
  // The lambda prepares the profile and the ads client from inside battle_'s construction, so only
  // members declared before battle_ may be written there. The scene's objects are looked up
  // afterwards, in the constructor body.
  PreBattle(const std::map<int, int>& stock, bool lesson, std::uint64_t seed = 3)
      : battle_(seed, false,
                [&](TestWorld& w) {
                  engine::Runtime& r = w.runtime();
                  ads = std::make_unique<testing_support::FakeAdsClient>(r);
                  // Bound before EnsureRunServices, so services that ask for an ads client find
                  // the fake one.
                  r.injector().Bind<platform::IAdsClient>(ads.get());
                  r.preferences().SetInt(BombingButton::kFirstTimeKey, 0);
                  scenes::EnsureRunServices(r);
                  auto* profile = r.Module<UserStats::Common::UserStatInstaller>().handler();
                  // A profile that loads too slowly only records a failure and the setup goes on,
                  // while a null one ends it here, before the lines below dereference it.
                  EXPECT_TRUE(profile && w.RunUntil([&] { return profile->IsLoaded(); }, 10));
                  if (!profile) return;
                  // The amounts are added to whatever the profile already holds; they do not
                  // replace it. An empty map leaves the stock as it was loaded.
                  for (auto [type, amount] : stock) profile->IncrementBombByType(type, amount);
                  // The flag reads the opposite way to its name: 0 means the lesson is still owed,
                  // 1 means it has been passed or skipped.
                  profile->UserData().NeedTotorial = lesson ? 0 : 1;
                  RewardedVideoHandler::Of(r).LoadAdAndCache();
                }),
        world(battle_.world),
        rt(world.runtime()) {
    world.Step();
    // These lookups are not checked here, so a missing object leaves a null pointer; tests assert
    // the ones they rely on before using them.
    stats = rt.Module<UserStats::Common::UserStatInstaller>().handler();
    selection = rt.FindObjectOfType<SelectBombPanel>();
    offer = rt.FindObjectOfType<GetBombForAd>();
    panel = rt.FindObjectOfType<BombController>();
    gold = rt.FindObjectOfType<GoldBombButton>();
    tutorial = rt.FindObjectOfType<Tutorial>();
    placer = rt.FindObjectOfType<ShipPlacer>();
    world.AdvanceSeconds(0.7);  // the selection has dropped in
  }
  // The body runs while battle_ is still alive, so rt is a valid reference here. The members then
  // go in reverse order, the battle before the ads client.
  ~PreBattle() { rt.injector().Unbind<platform::IAdsClient>(); }

  // Looks once and does not wait, so the caller must first advance the world until the element is
  // there. A failed ASSERT leaves only this helper; the test itself runs on.
  void Tap(const std::string& name) {
    engine::GameObject* go = rt.Find(name);
    ASSERT_NE(go, nullptr) << name;
    testing_support::TapElement(world, *go);
  }
  // Buttons count from 0 and shot types from 1: button 0 is shot type 1 (PlusBomb) and button 6 is
  // shot type 7 (ColumnBomb).
  void Choose(int buttonNumber) { Tap("Kind " + std::to_string(buttonNumber)); }
  // Object names in hand order, the golden bomb included, so a comparison checks both the contents
  // and their order.
  std::vector<std::string> Hand() const {
    std::vector<std::string> names;
    for (engine::RectTransform* r : panel->bombsInHand) names.push_back(r->gameObject().name());
    return names;
  }
  // The advert slots shown, by index.
  std::vector<int> AdvertSlots() const {
    std::vector<int> shown;
    for (std::size_t i = 0; i < panel->watchAdForBomb.size(); ++i)
      if (panel->watchAdForBomb[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }
  // The shape in use takes the pointer.
  static bool Touchable(ShipKeeper& ship) {
    // One disabled collider is enough to say no; a shape without any collider counts as touchable.
    for (auto* c : ship.ship()->gameObject().GetComponentsInChildren<engine::BoxCollider2D>(true))
      if (!c->enabled()) return false;
    return true;
  }
  Cell* PlayerCell(int x, int y) const {
    // Cells lie row by row, ten to a row: (4, 3) is index 4 + 10 * 3 = 34. The coordinates are not
    // checked, so both must be within 0 to 9.
    return rt.Module<scenes::GameAssets>().playerBoard.Board()[static_cast<std::size_t>(x + 10 * y)];
  }

 public:
  // Before the battle, so the client outlives the runtime that was handed it.
  std::unique_ptr<testing_support::FakeAdsClient> ads;

 private:
  // Must stay below ads, which its setup lambda fills, and above world and rt, which are
  // references into it and are initialised in declaration order.
  scenes_test::BattleSceneWorld battle_;

 public:
  TestWorld& world;
  engine::Runtime& rt;
  // Borrowed pointers into the running game, not owned here. Those to scene objects belong to the
  // scene the constructor found; after another scene load, look the objects up again as the
  // skipping test does.
  UserStats::Common::UserStatsHandler* stats = nullptr;
  SelectBombPanel* selection = nullptr;
  GetBombForAd* offer = nullptr;
  BombController* panel = nullptr;
  GoldBombButton* gold = nullptr;
  Tutorial* tutorial = nullptr;
  ShipPlacer* placer = nullptr;
};

TEST(WeaponChoice, AtMostThreeOwnedKindsGoIntoTheHandAndTheGamePausesWhileTheChoiceIsOpen) {
  PreBattle b({{1, 2}, {2, 1}, {4, 1}, {7, 3}}, false);
  ASSERT_TRUE(b.selection && b.panel);
  EXPECT_TRUE(b.selection->shown());
  EXPECT_TRUE(GamePause::Pause);
  EXPECT_EQ(b.selection->bombsToSelect, 4);
  EXPECT_TRUE(b.AdvertSlots().empty()) << "four kinds owned: no offer";
  b.Choose(0);
  b.Choose(1);
  b.Choose(3);
  b.Choose(6);  // a fourth is refused
  b.Choose(2);  // not owned
  // Five taps leave three names in the order tapped: buttons 0, 1 and 3 are the owned shot types
  // 1, 2 and 4.
  EXPECT_EQ(b.Hand(), (std::vector<std::string>{"PlusBomb", "XBomb", "Radar"}));
  EXPECT_EQ(b.selection->bombsSelected, 3);
  // Taking one back closes the gap, and another kind can be chosen.
  b.Choose(1);
  EXPECT_EQ(b.Hand(), (std::vector<std::string>{"PlusBomb", "Radar"}));
  b.Choose(6);
  EXPECT_EQ(b.Hand(), (std::vector<std::string>{"PlusBomb", "Radar", "ColumnBomb"}));
  // The layout has to follow the list: after XBomb left, Radar is at index 1 and must stand at the
  // second slot's height, not where it was first put.
  for (std::size_t i = 0; i < b.panel->bombsInHand.size(); ++i)
    EXPECT_EQ(b.panel->bombsInHand[i]->anchoredPosition().y, b.panel->bombsPlacePosY[i]);
  b.Tap("AcceptSelection");
  EXPECT_FALSE(GamePause::Pause);
  EXPECT_FALSE(b.selection->shown());
  b.world.AdvanceSeconds(1);
  EXPECT_EQ(b.Hand(), (std::vector<std::string>{"PlusBomb", "Radar", "ColumnBomb"})) << "the hand stays as chosen";
  EXPECT_EQ(b.panel->transform().parent(), b.selection->bombUiOriginalHolder);
}

TEST(WeaponChoice, APlayerWithTwoKindsOrFewerIsOfferedOneMissingKindDrawnUniformly) {
  std::set<int> offered;
  // Each seed builds a whole new battle, and the set gathers the kind each one grants. The draws
  // depend on the seeds, so a change in how random numbers are used can change which kinds turn
  // up.
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE(seed);
    PreBattle b({{1, 1}, {4, 1}}, false, seed);
    // Kinds here count from 0, so the owned shot types 1 and 4 are kinds 0 and 3 and are left out.
    // Kind 4 is not in the list either.
    EXPECT_EQ(b.selection->bombsToGiveForAd, (std::vector<int>{1, 2, 5, 6}));
    EXPECT_TRUE(b.panel->showAdForBomb);
    EXPECT_EQ(b.AdvertSlots(), std::vector<int>{0});
    b.Choose(0);
    EXPECT_EQ(b.AdvertSlots(), std::vector<int>{1}) << "the offer sits in the first free slot";
    // The offer pays only after the video: watch it and read the grant.
    b.Tap("AdvertSlot 1");
    b.world.AdvanceSeconds(0.7);
    // -1 stands for no golden bomb. The value is static, so it is read from the class and not from
    // this battle's offer.
    EXPECT_EQ(GetBombForAd::goldenBombType, -1);
    b.Tap("WatchVideo");
    EXPECT_EQ(GetBombForAd::goldenBombType, -1) << "nothing before the reward";
    // The reward comes in a later frame than the tap, so the world has to step before the grant
    // can be read.
    b.world.Step(5);
    offered.insert(GetBombForAd::goldenBombType);
    EXPECT_EQ(b.Hand(), (std::vector<std::string>{"PlusBomb", "GoldBomb"}));
    EXPECT_TRUE(b.AdvertSlots().empty());
    EXPECT_FALSE(b.offer->watchRewaredVideo->Button->gameObject().activeSelf()) << "the offer cannot be taken twice";
  }
  EXPECT_EQ(offered, (std::set<int>{1, 2, 5, 6}));
}

TEST(GoldenBomb, FiresOnceWithoutTouchingTheStockIsHeardApartAndIsGoneNextBattle) {
  // Held by pointer so that this battle can be destroyed in mid-test, before the next one is
  // built.
  auto b = std::make_unique<PreBattle>(std::map<int, int>{{4, 1}}, false, 2);
  ASSERT_TRUE(b->gold);
  b->Tap("AdvertSlot 0");
  b->world.AdvanceSeconds(0.7);
  b->Tap("WatchVideo");
  b->world.Step(5);
  b->world.AdvanceSeconds(0.8);  // the offer has closed
  const int kind = GetBombForAd::goldenBombType;
  // Has to stop the test on failure, since kind is used below to look up stock and to work out the
  // shot type.
  ASSERT_GE(kind, 0);
  EXPECT_NE(kind, 3) << "the radar is owned";
  b->Tap("AcceptSelection");
  b->world.AdvanceSeconds(1.6);
  b->Tap("AutoPlaceButton");
  ASSERT_TRUE(b->world.RunUntil([&] { return b->rt.Find("FinishButton") != nullptr; }, 10));
  b->world.AdvanceSeconds(0.9);
  b->Tap("FinishButton");
  BattleController* driver = b->rt.FindObjectOfType<BattleController>();
  ASSERT_TRUE(b->world.RunUntil([&] { return driver->State() == BattleStates::PlayerTurn; }, 60));
  b->world.AdvanceSeconds(4);

  // Golden and ordinary bombs announce their selection through separate events; listening to both
  // shows that the golden press reaches its own listeners alone.
  std::vector<int> goldSelected, ordinarySelected;
  engine::Subscription s1 = GoldBombButton::OnBombSelected.Subscribe([&](int t) { goldSelected.push_back(t); });
  engine::Subscription s2 = BombButton::OnBombSelected.Subscribe([&](int t) { ordinarySelected.push_back(t); });
  const int stockBefore = BombButton::StockOf(b->stats, kind);
  // A kind may have no counter. Both readings then give -1 and the later comparison holds;
  // otherwise the pointer is read again after the shot to see whether the count moved.
  const int* counter = BombButton::CounterOf(kind);
  const int counterBefore = counter ? *counter : -1;
  b->gold->OnPress();
  EXPECT_EQ(goldSelected, std::vector<int>{kind});
  EXPECT_TRUE(ordinarySelected.empty());
  // The driver works with shot types, one above the kind: golden kind 1 is fired as shot type 2.
  EXPECT_EQ(driver->GetCurrentShotType(), kind + 1);
  driver->ConsumeBomb(kind + 1);
  b->rt.Module<scenes::GameAssets>().playerHub().PlayerShoot(0, kind + 1);
  EXPECT_EQ(GetBombForAd::goldenBombType, -1);
  EXPECT_EQ(BombButton::StockOf(b->stats, kind), stockBefore);
  EXPECT_EQ(counter ? *counter : -1, counterBefore);
  EXPECT_FALSE(b->gold->_enabled);
  EXPECT_EQ(b->gold->_iconImg->material.GetFloat(engine::MaterialPropertyBlock::kEffectAmount), 1) << "greyed";
  EXPECT_EQ(b->Hand().back(), "GoldBomb") << "it stays in its slot";

  // A granted golden bomb that was never fired does not survive its battle.
  GetBombForAd::goldenBombType = 1;
  // The old world goes first, while the static value stays at 1. The -1 below therefore shows that
  // ending one battle and starting the next clears it.
  b.reset();
  PreBattle next({{4, 1}}, false, 2);
  EXPECT_EQ(GetBombForAd::goldenBombType, -1);
  EXPECT_EQ(next.Hand(), std::vector<std::string>{});
}

TEST(PlacementLesson, TeachesStepByStepKeepsTheShipVerticalIsStoredAsPassedAndIsNotShownAgain) {
  PreBattle b({}, true);
  ASSERT_TRUE(b.tutorial && b.placer);
  EXPECT_TRUE(b.tutorial->running());
  EXPECT_TRUE(b.rt.Find("SkipTutorial")->activeSelf());
  b.Tap("AcceptSelection");
  b.world.AdvanceSeconds(1.2);
  ShipKeeper* ship = b.placer->GetShipForTutorial();
  ASSERT_NE(ship, nullptr);
  // Kept for the whole lesson: the button is locked now and must open again after the rotation
  // step.
  auto* autoButton = b.rt.Find("AutoPlaceButton")->GetComponent<engine::Button>();
  EXPECT_FALSE(autoButton->interactable());
  EXPECT_TRUE(b.Touchable(*ship));
  for (ShipKeeper* other : b.placer->GetAllShips())
    if (other != ship) {
      EXPECT_FALSE(b.Touchable(*other)) << "only the lesson ship can be picked up";
    }
  EXPECT_TRUE(b.tutorial->_cursorIn3d->gameObject().activeSelf());

  // A turn before the ship is on the board is undone on the next frame.
  ship->NextVariant();
  b.world.Step(2);
  EXPECT_EQ(ship->VariantNumber(), 0);

  // Drag the ship onto the board.
  Cell* target = b.PlayerCell(4, 3);
  testing_support::DragWorld(b.world, ship->transform().position(), target->cellKeeper->WorldPosition(), 8);
  // The pointing cursor disappears when the lesson accepts the placement, so this wait comes
  // before the checks on the ship and the stored flag.
  ASSERT_TRUE(b.world.RunUntil([&] { return !b.tutorial->_cursorIn3d->gameObject().activeSelf(); }, 3));
  EXPECT_TRUE(ship->OnBoard());
  EXPECT_EQ(b.stats->UserData().NeedTotorial, 1) << "stored as passed once the ship is on the board";
  b.world.AdvanceSeconds(1.2);
  b.Tap("RotateButton");
  b.world.AdvanceSeconds(0.8);
  EXPECT_TRUE(autoButton->interactable());
  b.Tap("AutoPlaceButton");
  b.world.AdvanceSeconds(1.5);
  // Rotating only unlocks automatic placement; the lesson is over once that button has been used
  // too.
  EXPECT_FALSE(b.tutorial->running());
  EXPECT_FALSE(b.tutorial->_skipTutorialButton->activeSelf());
  EXPECT_TRUE(b.tutorial->_rotateBtn->gameObject().GetComponent<engine::Button>()->interactable());
  for (ShipKeeper* s : b.placer->GetAllShips()) EXPECT_TRUE(b.Touchable(*s));
  BattleController* driver = b.rt.FindObjectOfType<BattleController>();
  // The driver stays unsubscribed while the lesson runs, as the skipping test checks, so this
  // shows that control has gone back to the battle.
  EXPECT_TRUE(driver->subscribedToGame());
  b.world.AdvanceSeconds(0.5);
  b.Tap("FinishButton");
  EXPECT_TRUE(b.world.RunUntil([&] { return driver->battleStarted(); }, 5));
}

TEST(PlacementLesson, SkippingAtAnyStepRestoresEverythingAndFinishesOnce) {
  // With the 0.6 added below, the skip comes 0.8 or 2.1 seconds after the choice is accepted,
  // either side of the 1.2 seconds at which the full lesson already has its ship and cursor out.
  for (double skipAfter : {0.2, 1.5}) {
    SCOPED_TRACE(skipAfter);
    PreBattle b({}, true);
    b.Tap("AcceptSelection");
    b.world.AdvanceSeconds(skipAfter + 0.6);
    BattleController* driver = b.rt.FindObjectOfType<BattleController>();
    EXPECT_FALSE(driver->subscribedToGame());
    b.Tap("SkipTutorial");
    EXPECT_FALSE(b.tutorial->running());
    EXPECT_TRUE(driver->subscribedToGame());
    EXPECT_TRUE(b.rt.Find("AutoPlaceButton")->GetComponent<engine::Button>()->interactable());
    for (ShipKeeper* s : b.placer->GetAllShips()) EXPECT_TRUE(b.Touchable(*s));
    EXPECT_FALSE(b.tutorial->_cursorIn3d->gameObject().activeSelf());
    EXPECT_EQ(b.stats->UserData().NeedTotorial, 1);
    // Called directly, not through the button, so it reaches the tutorial whatever state the
    // button is in.
    b.tutorial->SkipTutorial();  // a second press does nothing more
    EXPECT_TRUE(driver->subscribedToGame());
    // The next battle of this profile does not teach again.
    b.world.LoadScene(scenes::kGameScene);
    b.world.Step(2);
    auto* again = b.rt.FindObjectOfType<Tutorial>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->running());
    EXPECT_FALSE(again->_skipTutorialButton->activeSelf());
  }
}

}  // namespace
