// The weapons of the battle scene, used through the game's own input against the computer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleController.h"
#include "battle/BoardAnimationEventHandler.h"
#include "battle/InputController.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/weapons/BombButton.h"
#include "battle/weapons/BombController.h"
#include "battle/weapons/BombingButton.h"
#include "battle/weapons/BombingController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Data/UserData.h"
#include "scenes/GameAssets.h"
#include "scenes/RunServices.h"
#include "tests/scenes/BattleSceneWorld.h"
#include "tests/support/InputScript.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

using testing_support::TestWorld;

// Stock statistic of each shot type (1..7; the bombing run, 5, has none).
const std::map<int, std::string> kStockIds = {{1, "TotalBombs1"},          {2, "TotalBombs2"},
                                              {3, "TotalBombs3"},          {4, "TotalRadars"},
                                              {6, "TotalHorizontalBombs"}, {7, "TotalVerticalBombs"}};

// The battle scene against the computer, without autoplay and not the installation's first battle
// (no lesson), loaded after the profile got `stock` (shot type → amount). The player's weapons are
// chosen in the selection popup, as a person taps them: by default the owned kinds in button order,
// at most three. The tests play the player's side through the pointer.
class WeaponScene {
 public:
  static constexpr int kOwnedInOrder = -1;

  explicit WeaponScene(const std::map<int, int>& stock, std::vector<int> choose = {kOwnedInOrder})
      : battle_(3, false,
                [&](TestWorld& w) {
                  engine::Runtime& r = w.runtime();
                  r.preferences().SetInt(BombingButton::kFirstTimeKey, 0);  // not the installation's first battle
                  scenes::EnsureRunServices(r);
                  auto* profile = r.Module<UserStats::Common::UserStatInstaller>().handler();
                  EXPECT_TRUE(profile && w.RunUntil([&] { return profile->IsLoaded(); }, 10));
                  if (profile) {
                    for (auto [type, amount] : stock) profile->IncrementBombByType(type, amount);
                    profile->UserData().NeedTotorial = 1;
                  }
                }),
        world(battle_.world),
        rt(world.runtime()) {
    stats = rt.Module<UserStats::Common::UserStatInstaller>().handler();
    world.Step();  // every component has started

    driver = rt.FindObjectOfType<BattleController>();
    input = rt.FindObjectOfType<InputController>();
    panel = rt.FindObjectOfType<BombController>();
    run_ = rt.FindObjectOfType<BombingButton>();
    for (BombButton* b : rt.FindObjectsOfType<BombButton>()) weapons[b->bombType] = b;
    hub = &rt.Module<scenes::GameAssets>().playerHub();
    subs.push_back(hub->OnPlayerShoot.Subscribe([this](int cell, int type) { shots.emplace_back(cell, type); }));
    subs.push_back(hub->OnPlayerStateChange.Subscribe([this](BattleStates s) {
      if (s == BattleStates::PlayerTurn) ++playerTurns;
    }));
    subs.push_back(hub->OnWin.Subscribe([this] { over = true; }));
    subs.push_back(hub->OnLoose.Subscribe([this] { over = true; }));
    if (choose == std::vector<int>{kOwnedInOrder}) {
      choose.clear();
      for (auto& [number, button] : weapons)
        if (button->GetAmount() > 0 && choose.size() < 3) choose.push_back(number);
    }
    world.AdvanceSeconds(0.7);  // the selection has dropped in
    for (int number : choose) testing_support::TapElement(world, *rt.Find("Kind " + std::to_string(number)));
    testing_support::TapElement(world, *rt.Find("AcceptSelection"));
    world.AdvanceSeconds(0.8);  // the selection has gone, the panel is back in the battle screen
  }

  // The scene holds the side panel with its six weapon buttons and the run's button.
  bool Built() const { return panel && run_ && weapons.size() == 6; }
  int Stock(int type) const { return stats->GetUserStat(kStockIds.at(type)); }
  BombButton& Weapon(int buttonNumber) { return *weapons.at(buttonNumber); }
  BombingButton& Run() { return *run_; }
  static engine::Vec2 Anchored(const engine::Component& c) {
    return c.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
  }
  static engine::Rect ScreenRect(const engine::Component& c) {
    return c.gameObject().GetComponent<engine::RectTransform>()->screenRect();
  }

  // Auto placement, then the finish button, as a person taps them.
  void PlaceFleet() {
    world.AdvanceSeconds(1.6);  // the board has flown in
    testing_support::TapElement(world, *rt.Find("AutoPlaceButton"));
    ASSERT_TRUE(world.RunUntil([&] { return rt.Find("FinishButton") != nullptr; }, 10));
    world.AdvanceSeconds(0.9);  // the button has grown
    testing_support::TapElement(world, *rt.Find("FinishButton"));
    ASSERT_TRUE(world.RunUntil([&] { return hub->PlayerReady(); }, 5));
  }

  // Until the player may shoot: his turn, the gate open, the panel in view, the next-shot delay over.
  bool WaitForMyShot(double maxSeconds = 60) {
    return world.RunUntil(
        [&] {
          const BoardAnimationEventHandler* gate = BoardAnimationEventHandler::Instance;
          return driver->State() == BattleStates::PlayerTurn && gate && !gate->IsAnimating &&
                 std::abs(panel->BombView->anchoredPosition().y - panel->_startX) < 1e-3f &&
                 input->SecondsSinceLastShot() >= input->delayForNextShoot();
        },
        maxSeconds);
  }

  Cell* EnemyCell(int x, int y) const {
    if (x < 0 || x > 9 || y < 0 || y > 9) return nullptr;
    return rt.Module<scenes::GameAssets>().enemyBoard.Board()[static_cast<std::size_t>(x + 10 * y)];
  }
  static bool Empty(const Cell* c) { return c && c->state() == CELL_STATE::EMPTY; }
  // The first still-empty enemy cell, walking the board from the middle outwards in rings.
  Cell* OpenEnemyCell(bool withEmptyUpRight = false) const {
    for (int ring = 0; ring < 10; ++ring)
      for (int x = 4 - ring; x <= 5 + ring; ++x)
        for (int y = 4 - ring; y <= 5 + ring; ++y) {
          Cell* c = EnemyCell(x, y);
          if (Empty(c) && (!withEmptyUpRight || Empty(EnemyCell(x + 1, y + 1)))) return c;
        }
    return nullptr;
  }
  void TapCell(const Cell& cell) {
    const engine::Vec3 at = engine::Camera::main(rt)->WorldToScreenPoint(cell.cellKeeper->WorldPosition());
    testing_support::TapScreen(world, at.xy());
  }
  void TapButton(const engine::Component& button) { testing_support::TapElement(world, button.gameObject()); }

  // Errors, and warnings of a missing sprite or animator state.
  std::vector<std::string> Problems() const {
    std::vector<std::string> out = battle_.Errors();
    for (const engine::LogEntry& e : world.log().Entries())
      if (e.level == engine::LogLevel::Warning &&
          (e.message.find("sprite table") != std::string::npos || e.message.rfind("Animator on", 0) == 0))
        out.push_back(e.message);
    return out;
  }

 private:
  scenes_test::BattleSceneWorld battle_;

 public:
  TestWorld& world;
  engine::Runtime& rt;
  UserStats::Common::UserStatsHandler* stats = nullptr;
  BattleController* driver = nullptr;
  InputController* input = nullptr;
  BombController* panel = nullptr;
  BattleSystemNotofier* hub = nullptr;
  std::map<int, BombButton*> weapons;
  std::vector<std::pair<int, int>> shots;  // (cell id, shot type) of the player's hub
  int playerTurns = 0;
  bool over = false;

 private:
  BombingButton* run_ = nullptr;
  std::vector<engine::Subscription> subs;  // last: gone before the hub
};

constexpr float kParked = BombController::kParkedX;

TEST(WeaponPanelScene, TheHandHoldsTheChosenWeaponsInButtonOrderWithTheRunUnderThem) {
  struct Case {
    const char* name;
    std::map<int, int> stock;  // shot type → amount
    std::vector<int> hand;     // button numbers
    float runY;                // the run's anchored y under them
  };
  const Case cases[] = {
      {"a fresh profile", {}, {}, 153},
      {"one kind", {{1, 1}}, {0}, 71},
      {"four kinds", {{2, 1}, {4, 2}, {6, 1}, {7, 4}}, {1, 3, 5}, -100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WeaponScene b(c.stock);
    ASSERT_TRUE(b.Built());
    std::vector<int> hand;
    for (engine::RectTransform* r : b.panel->bombsInHand)
      hand.push_back(r->gameObject().GetComponent<BombButton>()->bombType);
    EXPECT_EQ(hand, c.hand);
    for (std::size_t i = 0; i < c.hand.size(); ++i)
      EXPECT_EQ(b.Anchored(b.Weapon(c.hand[i])).y, b.panel->bombsPlacePosY[i]);
    // The panel hangs at the right edge of the screen; the weapons outside the hand lie beyond it.
    for (auto& [number, button] : b.weapons)
      if (std::find(c.hand.begin(), c.hand.end(), number) == c.hand.end()) {
        EXPECT_EQ(b.Anchored(*button).x, kParked) << "button " << number;
        EXPECT_GE(b.ScreenRect(*button).x, 1280) << "button " << number;
      }
    const engine::Rect run = b.ScreenRect(b.Run());
    EXPECT_GT(run.x, 1100);
    EXPECT_LE(run.x + run.width, 1280);
    EXPECT_EQ(b.Anchored(b.Run()).y, c.runY);
    for (std::size_t i = 0; i < b.panel->ropes.size(); ++i) {
      EXPECT_EQ(b.panel->ropes[i]->activeSelf(), i < c.hand.size()) << "rope " << i;
      EXPECT_FALSE(b.panel->emptyBombs[i]->activeSelf()) << "empty slot " << i;
    }
    EXPECT_TRUE(b.Problems().empty()) << b.Problems().front();
  }
}

struct FireCase {
  const char* name;
  int shotType;
  const char* countAfter;  // the button's usable count after one shot with a stock of 3
};

void PrintTo(const FireCase& c, std::ostream* os) { *os << c.name; }

class WeaponPanelFire : public testing::TestWithParam<FireCase> {};

TEST_P(WeaponPanelFire, ATappedWeaponFiresAtTheTappedEnemyCellAndUsesUpOneOfTheStock) {
  const FireCase& c = GetParam();
  WeaponScene b(std::map<int, int>{{c.shotType, 3}});
  ASSERT_TRUE(b.Built());
  ASSERT_NO_FATAL_FAILURE(b.PlaceFleet());
  ASSERT_TRUE(b.WaitForMyShot());
  BombButton& button = b.Weapon(c.shotType - 1);

  b.TapButton(button);
  EXPECT_EQ(b.driver->GetCurrentShotType(), c.shotType);
  EXPECT_TRUE(button.Glow.front()->gameObject().activeSelf());
  EXPECT_TRUE(b.shots.empty()) << "the tap on the panel fired nothing";

  const Cell* target = b.OpenEnemyCell();
  ASSERT_NE(target, nullptr);
  b.TapCell(*target);
  ASSERT_EQ(b.shots.size(), 1u);
  EXPECT_EQ(b.shots[0], std::make_pair(target->Id(), c.shotType));
  EXPECT_EQ(b.Stock(c.shotType), 2);
  EXPECT_EQ(button._text->text, c.countAfter);
  EXPECT_EQ(b.driver->GetCurrentShotType(), 0) << "the weapon is deselected after its shot";

  b.world.AdvanceSeconds(10);  // the shot's effects (a radar's scan and marks) play out
  EXPECT_TRUE(b.Problems().empty()) << b.Problems().front();
}

INSTANTIATE_TEST_SUITE_P(Weapons, WeaponPanelFire,
                         testing::Values(FireCase{"PlusBomb", 1, "1"}, FireCase{"Radar", 4, "0"},
                                         FireCase{"ColumnBomb", 7, "1"}),
                         [](const testing::TestParamInfo<FireCase>& info) { return std::string(info.param.name); });

TEST(WeaponPanelScene, TheBombingRunChargesByTheSixthTurnAndFliesFromItsButton) {
  WeaponScene b({});
  ASSERT_TRUE(b.Built());
  BombingButton& run = b.Run();
  EXPECT_FALSE(run.IsBombingReady());
  EXPECT_EQ(run.stepCountText->text, "5");
  ASSERT_NO_FATAL_FAILURE(b.PlaceFleet());

  // Plain shots until the sixth turn of the player begins.
  while (true) {
    ASSERT_TRUE(b.WaitForMyShot()) << "turn " << b.playerTurns;
    if (b.playerTurns >= 6) break;
    EXPECT_FALSE(run.IsBombingReady()) << "turn " << b.playerTurns;
    const Cell* cell = b.OpenEnemyCell();
    ASSERT_NE(cell, nullptr);
    b.TapCell(*cell);
    ASSERT_FALSE(b.over);
  }
  EXPECT_TRUE(run.IsBombingReady());
  EXPECT_TRUE(run._iconImg->gameObject().activeInHierarchy());

  // The run: its button, the start cell (the bee comes), then the cell up-right of it.
  b.shots.clear();
  b.TapButton(run);
  EXPECT_EQ(b.driver->GetCurrentShotType(), 5);
  const Cell* start = b.OpenEnemyCell(true);
  ASSERT_NE(start, nullptr);
  b.TapCell(*start);
  BombingController* bombing = b.driver->GetBombingController();
  EXPECT_TRUE(bombing->readyForShoot);
  EXPECT_TRUE(bombing->beeObj->activeSelf());
  b.world.AdvanceSeconds(1);  // the smoke has cleared: the bee waits with its arrows
  EXPECT_TRUE(bombing->arrows->activeSelf());
  b.TapCell(*b.EnemyCell(start->position.x + 1, start->position.y + 1));
  ASSERT_EQ(b.shots.size(), 1u);
  EXPECT_EQ(b.shots[0], std::make_pair(start->Id(), 5));
  EXPECT_EQ(bombing->angleIndex, 1);
  EXPECT_FALSE(run.IsBombingReady());
  EXPECT_EQ(run.stepCountText->text, "5");

  b.world.AdvanceSeconds(6);
  EXPECT_FALSE(bombing->beeObj->activeSelf()) << "the bee has left in its smoke";
  EXPECT_TRUE(b.Problems().empty()) << b.Problems().front();
}

}  // namespace
