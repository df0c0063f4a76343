// The battle-driven sinkings of the shot visuals: an own ship going down and a sunk enemy ship
// showing up, with their cell states, rings, records and ends of the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/IBoardDataKeeper.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/board/GameBoard.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/fleet/ShipTemplates.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "battle/placement/ShipPlacementRules.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataTables.h"
#include "presentation/battle/BoardShipHandlerAnimation.h"
#include "presentation/effects/EffectPrefabs.h"
#include "presentation/effects/HitEffectConfig.h"
#include "presentation/effects/MeshAnimation.h"
#include "presentation/effects/ShotFire.h"
#include "shell/GameSettingsSystem.h"
#include "tests/support/FleetKit.h"
#include "tests/support/TestWorld.h"

namespace {

// Turns coordinates into the id that board cells, ship records and hub events use, so expected
// values can be written as positions.
int Id(int x, int y) { return IntVector2(x, y).GetHashCode(); }

// The records of a battle, as the shot dispatch would keep them.
class Records : public IBoardDataKeeper {
 public:
  // This and the next two hand out references, so what the handler removes is gone from the
  // vectors the tests inspect.
  std::vector<ShipKeeper*>& EnemyShips() override { return enemyShips; }
  std::vector<ShipData>& Opponents() override { return opponents; }
  std::vector<ShipData>& MyShips() override { return myShips; }
  bool IsLost() const override { return lost; }
  std::vector<ShipKeeper*> enemyShips;
  std::vector<ShipData> opponents, myShips;
  // Set by a test to stand for a battle the player has already lost.
  bool lost = false;
};

// One own and one enemy board of cell views (each with a crack), the launcher, the two hubs and
// the two fleets; ships are laid with the placement rules.
class Sinkings : public ::testing::Test {
 protected:
  Sinkings() {
    w.runtime().Module<ShipTemplates>().Load();
    engine::DataTables tables(engine::DataTables::ShippedAssetDir(), w.runtime().log());
    effects = *HitEffectConfig::Load(tables, "effects/hit_effects", w.runtime().log());
    EffectPrefabs::Register(w.runtime(), effects);
    w.runtime().RegisterPrefab("Test/SinkCell", [](engine::Runtime& rt, engine::GameObject* parent) {
      engine::GameObject* go = rt.CreateGameObject("Cell", parent);
      go->AddComponent<engine::SpriteRenderer>("cell");
      auto* view = go->AddComponent<CellKeeper>();
      // Cracked counts these objects by their active flag, so each view needs its own.
      view->Crack = rt.CreateGameObject("Crack", go);
      view->Crack->AddComponent<engine::SpriteRenderer>("crack");
      return go;
    });
    {
      engine::Runtime::ConstructionScope scope(w.runtime());
      MakeBoard(ownBoard, 0);
      // Set 20 units to the right of the own board. Its object is kept because revealed ships
      // become children of it.
      enemyBoardObject = MakeBoard(enemyBoard, 20);
    }
    shotFire = w.CreateWith<com::Graphics::Animations::ShotFire>("ShotFire");
    shotFire->_hitEffectConfig = &effects;
    handler = w.CreateWith<BoardShipHandlerAnimation>("Shots");
    // Of the two fleets just the own one is passed. The enemy's ships reach the handler through
    // `records`, which is why Hide has to enter each of them there.
    handler->Setup(shotFire, nullptr, nullptr, &settings, &enemy, &enemyBoard, &ownFleet, &player, &records);
    // Against the computer a reveal looks for a ship at the exact start cell, which the test with
    // the wrong anchor relies on.
    settings.SetLocalGame(true);
    // Keeps each report in the order it came, so tests can check both how often the hub was told
    // and with which values.
    subscriptions.push_back(player.OnPlayerShipSinked.Subscribe(
        [this](int hit, const std::vector<int>& cells, int size, int variant, int start, int type) {
          sinkings.push_back({hit, cells, size, variant, start, type});
        }));
    subscriptions.push_back(player.OnLoose.Subscribe([this] { ++playerLosses; }));
    // The enemy hub's loss is the player's win. The two counters are separate so that a test sees
    // which side the battle ended for.
    subscriptions.push_back(enemy.OnLoose.Subscribe([this] { ++enemyLosses; }));
  }

  engine::GameObject* MakeBoard(BoardSystem& holder, float x) {
    engine::GameObject* go = w.Create("Board");
    go->transform().SetPosition({x, 0, 0});
    auto* board = go->AddComponent<GameBoard>();
    board->m_BoardSystem = &holder;
    board->cellViewTemplate = "Test/SinkCell";
    return go;
  }
  // Puts a ship into the fleet and onto the board with (x, y) as its start cell. Variant 0 runs
  // upwards and 1 to the right: size 3 at (4, 3) with variant 0 covers (4, 3), (4, 4) and (4, 5).
  // A position the rules refuse fails the test here, not later in a confusing count.
  ShipKeeper* Lay(int size, int variant, int x, int y, BoardSystem& board, ShipPlaceSystemNotofier& fleet) {
    ShipKeeper* keeper = testing_support::MakeShip(w.runtime(), size, variant, fleet);
    fleet.AddShip(keeper);
    EXPECT_TRUE(ShipPlacer::TryPlace(board.FindCell(Id(x, y)), keeper, nullptr));
    ShipPlacer::ShipTakePlace(keeper, true);
    return keeper;
  }
  // An enemy ship on the enemy board, hidden, with its record.
  ShipKeeper* Hide(int size, int variant, int x, int y) {
    ShipKeeper* keeper = Lay(size, variant, x, y, enemyBoard, enemyFleet);
    keeper->SetShown(false);
    records.enemyShips.push_back(keeper);
    // The first and last members, the cell ids and their hit flags, stay empty here and are filled
    // below.
    ShipData r{{}, size, variant, Id(x, y), 0, {}};
    for (Cell* c : keeper->ship()->Cells()) r.cells.push_back(c->boardCell->Id());
    // Has to follow the loop, as it takes its length from the cells: one flag for each, all set,
    // since the record describes a ship shot completely.
    r.sinkedCells.assign(r.cells.size(), true);
    records.opponents.push_back(r);
    return keeper;
  }
  // Builds the message for a sunk ship from its record, found by the start cell. A reveal that
  // succeeds removes that record, so the message has to be made first; without a record the result
  // is empty.
  SinkedShip Sunk(const ShipKeeper* keeper, int bulletType = 0) {
    for (const ShipData& r : records.opponents)
      if (r.startCellId == keeper->ship()->startCell()->boardCell->Id())
        return SinkedShip{r.cells, r.shiptype, r.shipvariant, r.startCellId, bulletType, true};
    return {};
  }
  // Returns the cells of the board under the ship, not the ship's own ones, because states and
  // cracks are checked on the board.
  std::vector<Cell*> CellsOf(const ShipKeeper* keeper) {
    std::vector<Cell*> out;
    for (Cell* c : keeper->ship()->Cells()) out.push_back(c->boardCell);
    return out;
  }
  // Collects the cells touching the ship, diagonals included, each once and without the ship
  // itself. Null neighbours, as at the edge of the board, are skipped. For a straight ship of 3
  // away from the edge that is a 5 by 3 block less the ship: 15 - 3 = 12.
  static std::vector<Cell*> Ring(const std::vector<Cell*>& ship) {
    std::vector<Cell*> ring;
    for (Cell* c : ship)
      for (Cell* n : c->BorderCell)
        if (n && std::find(ship.begin(), ship.end(), n) == ship.end() &&
            std::find(ring.begin(), ring.end(), n) == ring.end())
          ring.push_back(n);
    return ring;
  }
  static int InState(const std::vector<Cell*>& cells, CELL_STATE s) {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [s](Cell* c) { return c->state() == s; }));
  }
  static int Cracked(const std::vector<Cell*>& cells) {
    return static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [](Cell* c) { return c->cellKeeper->Crack->activeSelf(); }));
  }
  // Counts what exists at the moment, not shots fired by one call. A test with earlier shots has
  // to compare with a count taken before.
  int Projectiles() { return static_cast<int>(w.runtime().FindObjectsOfType<MeshAnimation>(true).size()); }

  struct Sinking {
    int hit;
    std::vector<int> cells;
    int size, variant, start, type;
  };

  // The boards, hubs, fleets, settings, effects and records are declared ahead of `w`, so they are
  // destroyed after it and the objects in the world never outlive what they point to.
  BoardSystem ownBoard, enemyBoard;
  BattleSystemNotofier player, enemy;
  ShipPlaceSystemNotofier ownFleet, enemyFleet;
  GameSettingsSystem settings;
  HitEffectConfig effects;
  Records records;
  testing_support::TestWorld w;
  engine::GameObject* enemyBoardObject = nullptr;
  com::Graphics::Animations::ShotFire* shotFire = nullptr;
  BoardShipHandlerAnimation* handler = nullptr;
  // Comes after the hubs, so the subscriptions are gone before the hubs they belong to.
  std::vector<engine::Subscription> subscriptions;
  std::vector<Sinking> sinkings;
  int playerLosses = 0, enemyLosses = 0;
};

TEST_F(Sinkings, AnOwnShipGoingDownTellsTheHubAndRingsEveryCellOfTheShip) {
  ShipKeeper* ship = Lay(3, 0, 4, 3, ownBoard, ownFleet);  // (4, 3) up to (4, 5)
  // Keeps the fleet from being wiped out: without this second ship the sinking below would also
  // raise the loss.
  Lay(1, 0, 9, 9, ownBoard, ownFleet);
  w.Step();
  const std::vector<Cell*> cells = CellsOf(ship);
  const std::vector<Cell*> ring = Ring(cells);
  ASSERT_EQ(ring.size(), 12u);
  // Hit in the middle, so that the hit cell (4, 4) and the start cell (4, 3) differ and a report
  // that mixed them up would be noticed.
  handler->ShowMyShipSinkingAnimation(ship, 0, Id(4, 4));

  ASSERT_EQ(sinkings.size(), 1u);
  EXPECT_EQ(sinkings[0].hit, Id(4, 4));
  EXPECT_EQ(sinkings[0].cells, (std::vector<int>{Id(4, 3), Id(4, 4), Id(4, 5)}));
  EXPECT_EQ(sinkings[0].size, 3);
  EXPECT_EQ(sinkings[0].variant, 0);
  EXPECT_EQ(sinkings[0].start, Id(4, 3));
  EXPECT_EQ(sinkings[0].type, 0);
  // No time has passed since the call: the states change at once, while the cracks that show them
  // come later.
  EXPECT_EQ(InState(cells, CELL_STATE::HIT), 3);
  EXPECT_EQ(InState(ring, CELL_STATE::MISS), 12) << "the ring is MISS at once";
  EXPECT_TRUE(ship->Sunk);
  // One for each cell of the ship.
  EXPECT_EQ(Projectiles(), 3);
  EXPECT_EQ(playerLosses, 0) << "a ship is still afloat";
  // 3.4 s and then 3.6 s lie on either side of the 3.5 s delay, so both an early and a late crack
  // would fail.
  w.AdvanceSeconds(3.4);
  EXPECT_EQ(Cracked(ring), 0);
  w.AdvanceSeconds(0.2);
  EXPECT_EQ(Cracked(ring), 12) << "marked 3.5 s later";
  EXPECT_EQ(InState(cells, CELL_STATE::HIT), 3);
}

TEST_F(Sinkings, TheLastOwnShipRaisesTheLossOnceHoweverOftenItSinks) {
  ShipKeeper* first = Lay(1, 0, 0, 0, ownBoard, ownFleet);
  // Variant 1 runs to the right, so this ship covers (5, 5) and (6, 5), the two cells hit below.
  ShipKeeper* last = Lay(2, 1, 5, 5, ownBoard, ownFleet);
  w.Step();
  handler->ShowMyShipSinkingAnimation(first, 0, Id(0, 0));
  EXPECT_EQ(playerLosses, 0);
  handler->ShowMyShipSinkingAnimation(last, 0, Id(5, 5));
  EXPECT_EQ(playerLosses, 1);
  // The count so far includes the shots of both sinkings; the repeated calls must leave it as it
  // is.
  const int fired = Projectiles();
  // The same shot's other cell of that ship, then a later shot at it: told again, no new loss,
  // and nothing is fired at a sunk ship.
  handler->ShowMyShipSinkingAnimation(last, BombConsts::Bomb1, Id(6, 5));
  handler->ShowMyShipSinkingAnimation(last, 0, Id(5, 5));
  // One for the first ship and three for the last: the hub hears of each call, while the loss is
  // tied to the ship going down for the first time.
  EXPECT_EQ(sinkings.size(), 4u);
  EXPECT_EQ(playerLosses, 1);
  EXPECT_EQ(Projectiles(), fired);
}

TEST_F(Sinkings, AnOwnShipWithoutAShapeIsToldOfButSinksNothing) {
  // A bare keeper that was never laid on a board: its ShipType says 2, but it has no cells to
  // report or to sink.
  auto* keeper = w.Create("Ship")->AddComponent<ShipKeeper>();
  keeper->ShipType = 2;
  ownFleet.AddShip(keeper);
  handler->ShowMyShipSinkingAnimation(keeper, 0, Id(1, 1));
  ASSERT_EQ(sinkings.size(), 1u);
  EXPECT_TRUE(sinkings[0].cells.empty());
  EXPECT_FALSE(keeper->Sunk);
  // It is the fleet's one ship, so marking it as sunk would have ended the battle.
  EXPECT_EQ(playerLosses, 0);
  // With no ship at all the hub is not told either, so the count stays at the one report from
  // before.
  handler->ShowMyShipSinkingAnimation(nullptr, 0, Id(1, 1));
  EXPECT_EQ(sinkings.size(), 1u);
}

TEST_F(Sinkings, ASunkEnemyShipShowsUpWithEveryCellHitAndItsWholeRingMarkedOneSecondLater) {
  ShipKeeper* ship = Hide(3, 1, 2, 5);  // (2, 5) right to (4, 5)
  // Stays hidden and recorded through the first reveal, which shows that a reveal picks out its
  // own ship and that the battle goes on while one is left.
  ShipKeeper* other = Hide(1, 0, 8, 8);
  w.Step();
  const std::vector<Cell*> cells = CellsOf(ship);
  const std::vector<Cell*> ring = Ring(cells);
  ASSERT_EQ(ring.size(), 12u);
  handler->ShowEnemyShipSinkedAnimation(Sunk(ship), &enemyBoardObject->transform(), false);

  // Both lists have to lose the same ship: the keeper here and its record in the next check.
  EXPECT_EQ(records.enemyShips, std::vector<ShipKeeper*>{other});
  ASSERT_EQ(records.opponents.size(), 1u);
  EXPECT_EQ(records.opponents[0].startCellId, Id(8, 8));
  EXPECT_TRUE(ship->Shown());
  EXPECT_FALSE(other->Shown());
  EXPECT_EQ(ship->transform().parent(), &enemyBoardObject->transform());
  // Moved in depth as well as under the board's object; the x and y places are not checked here.
  EXPECT_FLOAT_EQ(ship->transform().position().z, -3.f);
  EXPECT_EQ(InState(cells, CELL_STATE::HIT), 3);
  EXPECT_EQ(InState(ring, CELL_STATE::MISS), 12) << "the ring round every cell, not the anchor's alone";
  EXPECT_EQ(enemyLosses, 0);
  // The ring's delay of 1 s lies between the checks at 0.9 s and 1.1 s. The ship's own cells are
  // still without cracks at 1.1 s and have them at 2.1 s, after their delay of 2 s.
  w.AdvanceSeconds(0.9);
  EXPECT_EQ(Cracked(ring), 0);
  w.AdvanceSeconds(0.2);
  EXPECT_EQ(Cracked(ring), 12);
  EXPECT_EQ(Cracked(cells), 0);
  w.AdvanceSeconds(1);
  EXPECT_EQ(Cracked(cells), 3) << "each cell's crack 2 s later";

  // Its record is still there, so Sunk can build the message. With this the enemy list is empty,
  // and that is what raises the loss.
  handler->ShowEnemyShipSinkedAnimation(Sunk(other), &enemyBoardObject->transform(), false);
  EXPECT_TRUE(records.enemyShips.empty());
  EXPECT_EQ(enemyLosses, 1) << "the last one";
}

TEST_F(Sinkings, ARevealWithoutItsShipChangesNothing) {
  ShipKeeper* ship = Hide(2, 0, 1, 1);
  w.Step();
  // Each of the two messages is right but for one value: first the start cell, then the size, 4
  // for a ship of 2. The second Sunk call finds the record because the first reveal removed
  // nothing.
  SinkedShip wrong = Sunk(ship);
  wrong.startCellId = Id(6, 6);  // against the computer the ship must stand at the anchor
  handler->ShowEnemyShipSinkedAnimation(wrong, &enemyBoardObject->transform(), false);
  SinkedShip bigger = Sunk(ship);
  bigger.shipType = 4;
  handler->ShowEnemyShipSinkedAnimation(bigger, &enemyBoardObject->transform(), false);
  // One line in the log for each refused message.
  EXPECT_EQ(w.log().Count("Not found ship "), 2);
  EXPECT_EQ(records.enemyShips.size(), 1u);
  EXPECT_EQ(records.opponents.size(), 1u);
  EXPECT_EQ(enemyLosses, 0);
  EXPECT_EQ(InState(CellsOf(ship), CELL_STATE::EMPTY), 2);
}

TEST_F(Sinkings, AfterThePlayersLossTheLastRevealKeepsTheRecordsAndEndsNothing) {
  ShipKeeper* ship = Hide(2, 0, 1, 1);
  // The one difference from an ordinary last reveal. The ship still leaves the list and its cells
  // are still hit, but its record stays and no win is reported over the loss.
  records.lost = true;
  w.Step();
  handler->ShowEnemyShipSinkedAnimation(Sunk(ship), &enemyBoardObject->transform(), false);
  EXPECT_TRUE(records.enemyShips.empty());
  EXPECT_EQ(records.opponents.size(), 1u);
  EXPECT_EQ(enemyLosses, 0);
  EXPECT_EQ(InState(CellsOf(ship), CELL_STATE::HIT), 2);
}

// Only a one-cell ship sunk by a plus, X or square bomb is fired at again when it shows up.
struct OneCellCase {
  const char* name;
  // `projectiles` is the number expected right after the reveal.
  int size, bulletType, projectiles;
};

class RevealExplosion : public Sinkings, public ::testing::WithParamInterface<OneCellCase> {};

TEST_P(RevealExplosion, OnlyForAOneCellShipSunkByAnAreaBomb) {
  const OneCellCase& c = GetParam();
  // The single ship in the test, and nothing has been fired before, so the count needs no starting
  // value.
  ShipKeeper* ship = Hide(c.size, 0, 4, 4);
  w.Step();
  // The bullet type travels inside the message, which is where the reveal reads how the ship was
  // sunk.
  handler->ShowEnemyShipSinkedAnimation(Sunk(ship, c.bulletType), &enemyBoardObject->transform(), false);
  EXPECT_EQ(Projectiles(), c.projectiles) << c.name;
}

// Type 1 fires at a ship of one cell and not at one of two, so the size counts; types 0 and 5 fire
// at neither, so the kind of shot counts as well.
INSTANTIATE_TEST_SUITE_P(Cases, RevealExplosion,
                         ::testing::Values(OneCellCase{"plain_shot", 1, 0, 0}, OneCellCase{"plus_bomb", 1, 1, 1},
                                           OneCellCase{"square_bomb", 1, 3, 1}, OneCellCase{"bombing_run", 1, 5, 0},
                                           OneCellCase{"two_cells_by_a_plus_bomb", 2, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
