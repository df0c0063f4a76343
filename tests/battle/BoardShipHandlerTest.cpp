// The shot dispatch in a battle between the player's hub and a scripted opponent: the answers to
// both sides' shots, sinkings, reveals, the end of the battle and the fleet exchange.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleConnector.h"
#include "battle/BattleControllerUtils.h"
#include "battle/BoardShipHandler.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/board/GameBoard.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/fleet/ShipTemplates.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "battle/placement/ShipPlacementRules.h"
#include "battle/weapons/BombingController.h"
#include "battle/weapons/RadarController.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataTables.h"
#include "multiplayer/INetworkGameManager.h"
#include "presentation/battle/BoardShipHandlerAnimation.h"
#include "presentation/effects/EffectPrefabs.h"
#include "presentation/effects/HitEffectConfig.h"
#include "presentation/effects/ShotFire.h"
#include "presentation/ships/ShipController.h"
#include "presentation/ships/ShipLooksLibrary.h"
#include "shell/GameSettingsSystem.h"
#include "tests/support/FleetKit.h"
#include "tests/support/TestWorld.h"

namespace {

// The hash of a position is the cell id, x * 256 + y, so Id(3, 3) is 771.
int Id(int x, int y) { return IntVector2(x, y).GetHashCode(); }
// Undoes Id for on-board cells: 771 gives 771 / 256 = 3 and 771 % 256 = 3, printed as "3,3".
std::string At(int id) { return std::to_string(id / 256) + "," + std::to_string(id % 256); }
std::string Cells(const std::vector<int>& ids) {
  std::string out;
  for (int id : ids) out += (out.empty() ? "" : " ") + At(id);
  return out;
}
// Puts every argument of a sinking into one string, so a single comparison checks the hit cell,
// ship cells, size, orientation, anchor and type, and a failure prints readable coordinates.
std::string Sinking(const char* who, int hit, const std::vector<int>& cells, int size, int variant, int start,
                    int type) {
  return std::string(who) + " hit=" + At(hit) + " size=" + std::to_string(size) + " v=" + std::to_string(variant) +
         " start=" + At(start) + " type=" + std::to_string(type) + " cells=" + Cells(cells);
}
std::string Answer(const char* who, int cell, SHOOT_RESULT r, int type) {
  return std::string(who) + " " + At(cell) + (r == SHOOT_RESULT::HIT ? " HIT " : " MISS ") + std::to_string(type);
}

// Takes the place of the real radar display and only notes the calls. `aimed` and `enemyAimed`
// grow with each scan, while `marked` holds the cells of the last one.
class RecordingRadar : public RadarController {
 public:
  void ShowRadar(CellKeeper* shootCell, const std::vector<CellKeeper*>& cellsWithShips) override {
    aimed.push_back(shootCell);
    marked = cellsWithShips;
  }
  void ShowEnemyRadar(CellKeeper* shootCell) override { enemyAimed.push_back(shootCell); }
  std::vector<CellKeeper*> aimed, marked, enemyAimed;
};

// Notes calls without drawing a run. The tests set the inherited angleIndex, which is where the
// dispatch reads the direction for both sides' runs.
class RecordingBombing : public BombingController {
 public:
  void ConsumeBombingButton() override { ++consumed; }
  void ShowEnemyBombing(Cell* initEnemyCell) override { enemyRuns.push_back(initEnemyCell); }
  int consumed = 0;
  std::vector<Cell*> enemyRuns;
};

// Formats a fleet message like Sinking does, with the who part "net". The argument called shipType
// carries the ship's size.
class RecordingNetwork : public INetworkGameManager {
 public:
  void EnenyShowRemainShip(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant, int startCellId,
                           int type) override {
    sent.push_back(Sinking("net", hitCell, cells, shipType, shipVariant, startCellId, type));
  }
  std::vector<std::string> sent;
};

// A ship by size, orientation (0 vertical, 1 horizontal) and anchor.
struct Placed {
  int size, variant, x, y;
};

// Default fleets. The opponent's: one cell at (0, 0), two up from (5, 5), three right from
// (2, 8). The player's: one cell at (9, 9), two right from (3, 3).
const std::vector<Placed> kTheirs = {{1, 0, 0, 0}, {2, 0, 5, 5}, {3, 1, 2, 8}};
// The two-cell ship comes second here but first in the records, which follow the board: (3, 3) has
// flat index 33 and (9, 9) has 99.
const std::vector<Placed> kMine = {{1, 0, 9, 9}, {2, 1, 3, 3}};

// Two boards with cell views, two hubs joined by the connector, two fleets laid with the
// placement rules, the launcher and the dispatch. The test stands in for the battle driver: it
// keeps the opponent's fleet message and rebuilds the own records when the battle starts.
class Battle : public ::testing::Test {
 protected:
  Battle() {
    // The ship templates and the effect table are loaded first, since the ships, effect prefabs
    // and shot launcher set up later draw on them.
    w.runtime().Module<ShipTemplates>().Load();
    engine::DataTables tables(engine::DataTables::ShippedAssetDir(), w.runtime().log());
    // Copied into the fixture because the shot launcher is given a pointer to it and uses it for
    // the whole test.
    effects = *HitEffectConfig::Load(tables, "effects/hit_effects", w.runtime().log());
    EffectPrefabs::Register(w.runtime(), effects);
    w.runtime().RegisterPrefab("Test/BattleCell", [](engine::Runtime& rt, engine::GameObject* parent) {
      engine::GameObject* go = rt.CreateGameObject("Cell", parent);
      go->AddComponent<engine::SpriteRenderer>("cell");
      auto* view = go->AddComponent<CellKeeper>();
      view->Crack = rt.CreateGameObject("Crack", go);
      view->Crack->AddComponent<engine::SpriteRenderer>("crack");
      return go;
    });
    {
      // MakeBoard fills in the holder and template after adding the component, so both boards are
      // made inside one construction scope. Without it a board could build before it knows where
      // to publish.
      engine::Runtime::ConstructionScope scope(w.runtime());
      MakeBoard("PlayerBoard", playerBoard, 0);
      // The opponent's board stands 20 units to the right, so its columns lie at x = 20 to 29,
      // clear of the player's at 0 to 9.
      enemyBoardObject = MakeBoard("EnemyBoard", enemyBoard, 20);
    }
    shotFire = w.CreateWith<com::Graphics::Animations::ShotFire>("ShotFire");
    shotFire->_hitEffectConfig = &effects;
    // Joins the two hubs, so a shot raised on one side reaches the other and its answer comes
    // back. It needs a frame to start, which Begin and the network test give it before any shot.
    auto* connector = w.CreateWith<BattleConnector>("Connector");
    connector->player1 = &player;
    connector->player2 = &enemy;
    driver = w.Create("Battle");
    radar = w.Create("Radar", driver)->AddComponent<RecordingRadar>();
    bombing = w.Create("Bombing", driver)->AddComponent<RecordingBombing>();
    handler = driver->AddComponent<BoardShipHandler>();
    // In a local game the opponent's ships already stand on their board. The network test turns
    // this off before wiring.
    settings.SetLocalGame(true);
  }

  // Must be called inside a construction scope, because the holder and the view template are set
  // after the component is added.
  engine::GameObject* MakeBoard(const char* name, BoardSystem& holder, float x) {
    engine::GameObject* go = w.Create(name);
    go->transform().SetPosition({x, 0, 0});
    auto* board = go->AddComponent<GameBoard>();
    board->m_BoardSystem = &holder;
    board->cellViewTemplate = "Test/BattleCell";
    return go;
  }

  // Makes a ship and enters it in the fleet without putting it on a board. The network test uses
  // this alone for ships whose place is not yet known.
  ShipKeeper* MakeShip(int size, int variant, ShipPlaceSystemNotofier& fleet) {
    ShipKeeper* keeper = testing_support::MakeShip(w.runtime(), size, variant, fleet);
    fleet.AddShip(keeper);
    return keeper;
  }
  // Laying a ship takes two steps: TryPlace tests and sets the position by the anchor cell, then
  // ShipTakePlace fixes it there. A fleet that breaks the placement rules fails the expectation at
  // once.
  ShipKeeper* Place(const Placed& p, BoardSystem& board, ShipPlaceSystemNotofier& fleet) {
    ShipKeeper* keeper = MakeShip(p.size, p.variant, fleet);
    EXPECT_TRUE(ShipPlacer::TryPlace(board.FindCell(Id(p.x, p.y)), keeper, nullptr));
    ShipPlacer::ShipTakePlace(keeper, true);
    return keeper;
  }

  // Lays the fleets, sets the dispatch up, exchanges the opponent's fleet and, when `ready`,
  // starts the battle (the own records are built).
  void Begin(const std::vector<Placed>& mine = kMine, const std::vector<Placed>& theirs = kTheirs, bool ready = true) {
    // The order matters: ships are laid first because the fleet message is read off the board, and
    // the hubs are wired before it is sent, or nobody would store the records. UpdateEnemyData
    // comes last and builds the own records.
    for (const Placed& p : mine) playerShips.push_back(Place(p, playerBoard, playerFleet));
    for (const Placed& p : theirs) enemyShips.push_back(Place(p, enemyBoard, enemyFleet));
    Wire();
    w.Step();  // the connector and the views start
    // Sends the opponent's fleet to the player's hub, whose OnEnemyShowShips subscription in Wire
    // turns each message into a record.
    BattleControllerUtils::SendAllShipSetups(enemyBoard, player, false);
    if (ready) handler->UpdateEnemyData();
  }
  void Wire() {
    // The handler gets pointers to the fixture's own lists, so a ship it takes off after a reveal
    // also disappears from enemyShips. Tests that need such a ship later keep their own pointer to
    // it.
    handler->SetUp({.playerNotifier = &player,
                    .enemyNotifier = &enemy,
                    .playerBoard = &playerBoard,
                    .enemyBoard = &enemyBoard,
                    .playerShips = &playerShips,
                    .enemyShips = &enemyShips,
                    .shipNotifier = &playerFleet,
                    .shotFire = shotFire,
                    .gameSettings = &settings,
                    .radarController = radar,
                    .bombingController = bombing});
    // Hit cell and type are ignored, as a fleet record has no use for them. The hit flags start as
    // one false for each cell of the ship.
    keep.push_back(player.OnEnemyShowShips.Subscribe(
        [this](int, const std::vector<int>& cells, int size, int variant, int start, int) {
          handler->AppendEnemyShips(ShipData{cells, size, variant, start, 0, std::vector<bool>(cells.size(), false)});
        }));
    Record();
  }
  // Events of both hubs go into one list in the order raised, which lets a test check that a
  // sinking comes before its cell's answer, or a loss between the two. The subscriptions are held
  // in `keep` for the length of the test.
  void Record() {
    keep.push_back(player.OnPlayerShootResult.Subscribe(
        [this](int c, SHOOT_RESULT r, int t) { events.push_back(Answer("result", c, r, t)); }));
    keep.push_back(player.OnEnemyShootResult.Subscribe(
        [this](int c, SHOOT_RESULT r, int t) { events.push_back(Answer("answer", c, r, t)); }));
    keep.push_back(player.OnEnemyShipSinked.Subscribe(
        [this](int hit, const std::vector<int>& cells, int size, int variant, int start, int type) {
          events.push_back(Sinking("enemy sunk", hit, cells, size, variant, start, type));
        }));
    keep.push_back(player.OnPlayerShipSinked.Subscribe(
        [this](int hit, const std::vector<int>& cells, int size, int variant, int start, int type) {
          events.push_back(Sinking("own sunk", hit, cells, size, variant, start, type));
        }));
    keep.push_back(player.OnLoose.Subscribe([this] { events.push_back("lost"); }));
    keep.push_back(player.OnWin.Subscribe([this] { events.push_back("won"); }));
    keep.push_back(enemy.OnLoose.Subscribe([this] { events.push_back("opponent lost"); }));
    keep.push_back(enemy.OnWin.Subscribe([this] { events.push_back("opponent won"); }));
  }

  // Each side shoots through its own hub, as the game does, so the dispatch is reached by events
  // and not by calling it. Type 0 is the plain shot.
  void Shoot(int x, int y, int type = 0) { player.PlayerShoot(Id(x, y), type); }
  void TheyShoot(int x, int y, int type = 0) { enemy.PlayerShoot(Id(x, y), type); }
  // Counts exact matches of the whole string, so for a sinking each argument has to agree.
  int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
  Cell* EnemyCell(int x, int y) { return enemyBoard.FindCell(Id(x, y)); }
  Cell* PlayerCell(int x, int y) { return playerBoard.FindCell(Id(x, y)); }
  // The still-empty cells around a ship (its own cells excluded).
  std::vector<Cell*> Ring(const std::vector<Cell*>& ship) {
    // Cells shared by neighbours are added once. The row (2, 8) to (4, 8) gives a block of 5 by 3
    // less its own 3 cells, so 12. The state of a cell is not looked at here.
    std::vector<Cell*> ring;
    for (Cell* c : ship)
      for (Cell* n : c->BorderCell)
        if (n && std::find(ship.begin(), ship.end(), n) == ship.end() &&
            std::find(ring.begin(), ring.end(), n) == ring.end())
          ring.push_back(n);
    return ring;
  }
  int InState(const std::vector<Cell*>& cells, CELL_STATE s) {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [s](Cell* c) { return c->state() == s; }));
  }

  // The boards, hubs and fleets outlive the scene objects that point at them.
  BoardSystem playerBoard, enemyBoard;
  BattleSystemNotofier player, enemy;
  ShipPlaceSystemNotofier playerFleet, enemyFleet;
  GameSettingsSystem settings;
  HitEffectConfig effects;
  std::vector<ShipKeeper*> playerShips, enemyShips;
  std::vector<engine::Subscription> keep;
  // Declared after the boards, hubs, fleets and effects, so it is torn down before them and
  // components that still point at them during teardown find them alive.
  testing_support::TestWorld w;
  engine::GameObject* enemyBoardObject = nullptr;
  engine::GameObject* driver = nullptr;
  com::Graphics::Animations::ShotFire* shotFire = nullptr;
  RecordingRadar* radar = nullptr;
  RecordingBombing* bombing = nullptr;
  BoardShipHandler* handler = nullptr;
  std::vector<std::string> events;
};

struct Shot {
  int x, y, type;
};

// What one shot raises on the player's hub, after some earlier shots (whose projectiles have
// landed and whose events are not counted).
struct ShotCase {
  const char* name;
  std::vector<Shot> before;
  Shot shot;
  std::vector<std::string> expected;
};

// Shots by the player, checked against the opponent's fleet records.
class OwnShot : public Battle, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(OwnShot, AnswersEveryCellThatSinksNothingAndEachSunkShipOnceAtItsFirstCell) {
  const ShotCase& c = GetParam();
  Begin();
  for (const Shot& s : c.before) Shoot(s.x, s.y, s.type);
  // Half a second is enough for misses to land and mark their cells, yet short of the one second
  // after which a sunk ship is revealed, so no reveal mixes into the case.
  w.AdvanceSeconds(0.5);  // the misses have landed
  events.clear();
  Shoot(c.shot.x, c.shot.y, c.shot.type);
  EXPECT_EQ(events, c.expected) << c.name;
}

const auto M = SHOOT_RESULT::MISS;
const auto H = SHOOT_RESULT::HIT;

// For own shots a sinking replaces the answers of the ship's cells and names the aimed cell as the
// hit. The row bomb covers ten cells: seven misses and one sinking make eight events, the sinking
// standing where (2, 8) would be answered. Cells that are no longer empty are skipped, which is
// why repeating the square bomb raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, OwnShot,
    ::testing::Values(
        ShotCase{"plain_miss", {}, {7, 2, 0}, {Answer("result", Id(7, 2), M, 0)}},
        ShotCase{"plain_hit", {}, {5, 5, 0}, {Answer("result", Id(5, 5), H, 0)}},
        ShotCase{"plain_shot_sinks_a_one_cell_ship",
                 {},
                 {0, 0, 0},
                 {Sinking("enemy sunk", Id(0, 0), {Id(0, 0)}, 1, 0, Id(0, 0), 0)}},
        // Pattern: (6,6), up, up-right, right, down-right, down, down-left (5,5), left (5,6), up-left.
        ShotCase{"square_bomb_over_a_whole_two_cell_ship",
                 {},
                 {6, 6, 3},
                 {Answer("result", Id(6, 6), M, 3), Answer("result", Id(6, 7), M, 3), Answer("result", Id(7, 7), M, 3),
                  Answer("result", Id(7, 6), M, 3), Answer("result", Id(7, 5), M, 3), Answer("result", Id(6, 5), M, 3),
                  Sinking("enemy sunk", Id(6, 6), {Id(5, 5), Id(5, 6)}, 2, 0, Id(5, 5), 3),
                  Answer("result", Id(5, 7), M, 3)}},
        ShotCase{"row_bomb_over_a_whole_three_cell_ship",
                 {},
                 {0, 8, 6},
                 {Answer("result", Id(0, 8), M, 6), Answer("result", Id(1, 8), M, 6),
                  Sinking("enemy sunk", Id(0, 8), {Id(2, 8), Id(3, 8), Id(4, 8)}, 3, 1, Id(2, 8), 6),
                  Answer("result", Id(5, 8), M, 6), Answer("result", Id(6, 8), M, 6), Answer("result", Id(7, 8), M, 6),
                  Answer("result", Id(8, 8), M, 6), Answer("result", Id(9, 8), M, 6)}},
        ShotCase{"plain_shot_completing_a_ship_hit_before",
                 {{5, 5, 0}},
                 {5, 6, 0},
                 {Sinking("enemy sunk", Id(5, 6), {Id(5, 5), Id(5, 6)}, 2, 0, Id(5, 5), 0)}},
        ShotCase{"plus_bomb_with_its_centre_shot_answers_the_arms",
                 {{7, 2, 0}},
                 {7, 2, 1},
                 {Answer("result", Id(7, 3), M, 1), Answer("result", Id(8, 2), M, 1), Answer("result", Id(7, 1), M, 1),
                  Answer("result", Id(6, 2), M, 1)}},
        ShotCase{"bomb_over_cells_all_shot_raises_nothing", {{6, 6, 3}}, {6, 6, 3}, {}},
        ShotCase{"shot_at_no_cell_raises_nothing", {}, {12, 3, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Shots by the opponent against the own fleet, where the rules for answers differ from those for
// own shots.
class TheirShot : public Battle, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(TheirShot, AnswersEveryCellAndSinksOwnShipsBeforeTheirCellsResult) {
  const ShotCase& c = GetParam();
  Begin();
  for (const Shot& s : c.before) TheyShoot(s.x, s.y, s.type);
  // The same wait as for own shots, so landed misses and hits from the earlier shots are in place
  // before the measured one.
  w.AdvanceSeconds(0.5);
  events.clear();
  TheyShoot(c.shot.x, c.shot.y, c.shot.type);
  EXPECT_EQ(events, c.expected) << c.name;
}

// Here each covered cell is answered, even one shot before, and a sinking is raised at each hit
// cell of a ship that is now complete, naming that cell. The row bomb therefore gives ten answers
// and two sinkings. The plus bomb goes centre, up, right, down, left.
INSTANTIATE_TEST_SUITE_P(
    Cases, TheirShot,
    ::testing::Values(
        ShotCase{"plain_miss", {}, {0, 9, 0}, {Answer("answer", Id(0, 9), M, 0)}},
        ShotCase{"plain_hit", {}, {3, 3, 0}, {Answer("answer", Id(3, 3), H, 0)}},
        ShotCase{
            "plain_shot_completing_a_ship_sinks_it_with_type_0",
            {{3, 3, 0}},
            {4, 3, 0},
            {Sinking("own sunk", Id(4, 3), {Id(3, 3), Id(4, 3)}, 2, 1, Id(3, 3), 0), Answer("answer", Id(4, 3), H, 0)}},
        ShotCase{
            "row_bomb_over_a_whole_ship_sinks_it_at_each_cell",
            {},
            {0, 3, 6},
            {Answer("answer", Id(0, 3), M, 6), Answer("answer", Id(1, 3), M, 6), Answer("answer", Id(2, 3), M, 6),
             Sinking("own sunk", Id(3, 3), {Id(3, 3), Id(4, 3)}, 2, 1, Id(3, 3), 6), Answer("answer", Id(3, 3), H, 6),
             Sinking("own sunk", Id(4, 3), {Id(3, 3), Id(4, 3)}, 2, 1, Id(3, 3), 6), Answer("answer", Id(4, 3), H, 6),
             Answer("answer", Id(5, 3), M, 6), Answer("answer", Id(6, 3), M, 6), Answer("answer", Id(7, 3), M, 6),
             Answer("answer", Id(8, 3), M, 6), Answer("answer", Id(9, 3), M, 6)}},
        // The aimed cell sinks with type 0, a side cell with the weapon's type.
        ShotCase{
            "plus_bomb_aimed_at_the_sinking_cell",
            {{4, 3, 0}},
            {3, 3, 1},
            {Sinking("own sunk", Id(3, 3), {Id(3, 3), Id(4, 3)}, 2, 1, Id(3, 3), 0), Answer("answer", Id(3, 3), H, 1),
             Answer("answer", Id(3, 4), M, 1), Sinking("own sunk", Id(4, 3), {Id(3, 3), Id(4, 3)}, 2, 1, Id(3, 3), 1),
             Answer("answer", Id(4, 3), H, 1), Answer("answer", Id(3, 2), M, 1), Answer("answer", Id(2, 3), M, 1)}},
        ShotCase{
            "shot_at_a_ship_sunk_earlier_sinks_it_again",
            {{3, 3, 0}, {4, 3, 0}},
            {3, 3, 0},
            {Sinking("own sunk", Id(3, 3), {Id(3, 3), Id(4, 3)}, 2, 1, Id(3, 3), 0), Answer("answer", Id(3, 3), H, 0)}},
        ShotCase{"shot_at_no_cell_raises_nothing", {}, {3, 10, 3}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Battle, TheLastOwnShipSinkingRaisesTheLossOnceBeforeItsResult) {
  Begin();
  // Sinks the one-cell ship first. A ship is still afloat, so no loss may be raised yet, and this
  // is checked before the event list is cleared.
  TheyShoot(9, 9);
  EXPECT_EQ(Count("lost"), 0);
  events.clear();
  // Both cells of the last ship in one shot: two sinkings, one loss, while the ship still shows.
  TheyShoot(0, 3, BombConsts::HorizontalBomb);
  ASSERT_GE(events.size(), 6u);
  // The row bomb starts at x = 0, so events 0 to 2 are the misses at (0, 3), (1, 3) and (2, 3).
  // The loss then falls between the sinking at (3, 3) and that cell's answer.
  EXPECT_EQ(events[3], Sinking("own sunk", Id(3, 3), {Id(3, 3), Id(4, 3)}, 2, 1, Id(3, 3), 6));
  EXPECT_EQ(events[4], "lost");
  EXPECT_EQ(events[5], "opponent won");
  EXPECT_EQ(events[6], Answer("answer", Id(3, 3), H, 6));
  // The second sinking at (4, 3) also finds no ship afloat, but the loss has been raised already
  // and is not repeated.
  EXPECT_EQ(Count("lost"), 1);
  EXPECT_TRUE(handler->IsLost());
  EXPECT_TRUE(playerShips[1]->Sunk);
}

TEST_F(Battle, ASunkEnemyShipIsRevealedOneSecondLaterAndTheLastOneEndsTheBattle) {
  Begin();
  // Sinks the three-cell ship with plain shots. The last one completes it and starts the
  // one-second wait for the reveal.
  Shoot(2, 8);
  Shoot(3, 8);
  Shoot(4, 8);
  const std::vector<Cell*> ship = {EnemyCell(2, 8), EnemyCell(3, 8), EnemyCell(4, 8)};
  const std::vector<Cell*> ring = Ring(ship);
  ASSERT_EQ(ring.size(), 12u);
  // The checks bracket the delay: at 0.9 s nothing has changed, at 1.1 s the reveal is done.
  // Changing the reveal time means changing both steps.
  w.AdvanceSeconds(0.9);
  EXPECT_EQ(handler->EnemyShips().size(), 3u);
  EXPECT_EQ(handler->Opponents().size(), 3u);
  EXPECT_EQ(InState(ring, CELL_STATE::EMPTY), 12);
  w.AdvanceSeconds(0.2);
  EXPECT_EQ(handler->EnemyShips().size(), 2u);
  EXPECT_EQ(std::count(handler->EnemyShips().begin(), handler->EnemyShips().end(), enemyShips[2]), 0);
  // The record of the revealed ship goes along with the ship. The other two are found by their
  // anchors, not by position in the list.
  ASSERT_EQ(handler->Opponents().size(), 2u);
  EXPECT_NE(handler->Opponents()[0].startCellId, Id(2, 8));
  EXPECT_NE(handler->Opponents()[1].startCellId, Id(2, 8));
  EXPECT_EQ(InState(ship, CELL_STATE::HIT), 3);
  EXPECT_EQ(InState(ring, CELL_STATE::MISS), 12) << "the ring round every cell of the ship";
  EXPECT_FLOAT_EQ(enemyShips[2]->transform().position().z, -3.f);
  EXPECT_EQ(Count("opponent lost"), 0);

  Shoot(0, 0);
  // The three by three bomb round (6, 6) covers (5, 5) and (5, 6), the whole two-cell ship. Both
  // remaining ships are now sunk at the same moment.
  Shoot(6, 6, BombConsts::Bomb3);
  w.AdvanceSeconds(0.9);
  EXPECT_EQ(Count("opponent lost"), 0);
  w.AdvanceSeconds(0.2);
  EXPECT_TRUE(handler->EnemyShips().empty());
  EXPECT_TRUE(handler->Opponents().empty());
  // The win waits for the reveal, not for the last hit: it is raised once when the list of hidden
  // ships runs empty.
  EXPECT_EQ(Count("opponent lost"), 1);
  EXPECT_EQ(Count("won"), 1);
  // The anchors stand in the order in which the ships were sunk, which differs from the order of
  // the records.
  EXPECT_EQ(handler->singedShips(), (std::vector<int>{Id(2, 8), Id(0, 0), Id(5, 5)}));
}

TEST_F(Battle, AfterTheLossTheRemainingShipsShowThreeSecondsLaterAndASecondLossShowsNothing) {
  Begin();
  Shoot(0, 0);  // one ship of theirs sunk and revealed before the loss
  w.AdvanceSeconds(1.1);
  // Three shots sink both own ships: the one-cell ship at (9, 9), then the row (3, 3) and (4, 3).
  TheyShoot(9, 9);
  TheyShoot(3, 3);
  TheyShoot(4, 3);
  ASSERT_EQ(Count("lost"), 1);
  // The loss has its own three-second wait, bracketed here at 2.9 and 3.1 s. Two ships are still
  // hidden until then, because the one at (0, 0) was revealed earlier.
  w.AdvanceSeconds(2.9);
  EXPECT_EQ(handler->EnemyShips().size(), 2u);
  w.AdvanceSeconds(0.2);
  EXPECT_TRUE(handler->EnemyShips().empty());
  EXPECT_EQ(handler->Opponents().size(), 2u) << "the records stay once the player has lost";
  EXPECT_EQ(
      InState({EnemyCell(5, 5), EnemyCell(5, 6), EnemyCell(2, 8), EnemyCell(3, 8), EnemyCell(4, 8)}, CELL_STATE::HIT),
      5);
  // Emptying the list of hidden ships ends a battle that is still running, but this one is over,
  // so the reveal after a loss must not raise a win.
  EXPECT_EQ(Count("opponent won"), 1);
  EXPECT_EQ(Count("opponent lost"), 0) << "the battle ended once, with the player's loss";
  EXPECT_EQ(Count("won"), 0);

  // Raises the loss a second time by hand. Four seconds are more than the reveal delay, so a
  // second reveal would have run by then and logged the ships it could not find.
  player.PlayerLoose();
  w.AdvanceSeconds(4);
  EXPECT_FALSE(w.log().Contains("Not found ship"));
  EXPECT_EQ(Count("opponent lost"), 0);
}

// A remote opponent's ship objects stand nowhere until they are revealed: the first hidden one of
// the right size is turned and laid at the received anchor; after a loss the rest follow in the
// order of the fleet records.
TEST_F(Battle, InANetworkGameTheRevealLaysTheFirstHiddenShipOfItsSizeAtTheRecord) {
  // Begin is not used here, since it would lay the opponent's ships on the board. The fleet is
  // created, wired and sent record by record instead.
  settings.SetLocalGame(false);
  for (int size : {1, 2, 3}) enemyShips.push_back(MakeShip(size, 0, enemyFleet));
  for (const Placed& p : kMine) playerShips.push_back(Place(p, playerBoard, playerFleet));
  Wire();
  w.Step();
  std::vector<ShipKeeper*> laid;
  // Notes the order in which the hidden ships are laid, which is what the test compares with the
  // order of the records.
  keep.push_back(enemyFleet.OnShipPlaceOnBoard.Subscribe([&](ShipKeeper* k) { laid.push_back(k); }));
  // The records arrive as sizes 3, 1, 2 while the ship objects stand as 1, 2, 3, so the two orders
  // can be told apart later.
  ASSERT_TRUE(handler->AppendEnemyShips(ShipData{{Id(8, 4), Id(8, 5), Id(8, 6)}, 3, 0, Id(8, 4), 0, {}}));
  ASSERT_TRUE(handler->AppendEnemyShips(ShipData{{Id(0, 0)}, 1, 0, Id(0, 0), 0, {}}));
  ASSERT_TRUE(handler->AppendEnemyShips(ShipData{{Id(6, 1), Id(7, 1)}, 2, 1, Id(6, 1), 0, {}}));
  handler->UpdateEnemyData();
  // These pointers are taken now because a revealed ship is removed from enemyShips and the
  // positions in that list shift.
  ShipKeeper* one = enemyShips[0];
  ShipKeeper* two = enemyShips[1];
  ShipKeeper* three = enemyShips[2];

  Shoot(6, 1);
  Shoot(7, 1);
  EXPECT_EQ(Count(Sinking("enemy sunk", Id(7, 1), {Id(6, 1), Id(7, 1)}, 2, 1, Id(6, 1), 0)), 1);
  w.AdvanceSeconds(1.1);
  // The two-cell ship is picked by its size. It was made with orientation 0 and takes 1 from the
  // record, so it covers (6, 1) and (7, 1).
  ASSERT_EQ(laid, std::vector<ShipKeeper*>{two});
  EXPECT_EQ(enemyShips, (std::vector<ShipKeeper*>{one, three}));
  EXPECT_EQ(two->VariantNumber(), 1);
  EXPECT_EQ(EnemyCell(6, 1)->ship, two->ship());
  EXPECT_EQ(EnemyCell(7, 1)->ship, two->ship());
  EXPECT_EQ(two->transform().parent(), &enemyBoardObject->transform());
  EXPECT_FLOAT_EQ(two->transform().position().z, -3.f);

  // Sinks both own ships, the second with a row bomb along y = 3, to bring on the loss and the
  // reveal of what is left.
  TheyShoot(9, 9);
  TheyShoot(0, 3, BombConsts::HorizontalBomb);
  w.AdvanceSeconds(3.1);
  // Size 3 comes before size 1, as in the records, although the list of ship objects has them the
  // other way round.
  EXPECT_EQ(laid, (std::vector<ShipKeeper*>{two, three, one})) << "the rest in the order of the records";
  // The last cell of a three-cell ship standing upright from (8, 4), so the whole length was laid
  // and not just the anchor.
  EXPECT_EQ(EnemyCell(8, 6)->ship, three->ship());
}

TEST_F(Battle, TheOpponentsFleetMessageBecomesTheirRecordsInTheOrderOfTheBoard) {
  Begin();
  const auto& records = handler->Opponents();
  // The order comes from the flat indices 0, 55 and 82 of the lowest cells (0, 0), (5, 5) and (2,
  // 8).
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].cells, (std::vector<int>{Id(0, 0)}));
  EXPECT_EQ(records[1].cells, (std::vector<int>{Id(5, 5), Id(5, 6)}));
  EXPECT_EQ(records[1].shipvariant, 0);
  EXPECT_EQ(records[2].cells, (std::vector<int>{Id(2, 8), Id(3, 8), Id(4, 8)}));
  EXPECT_EQ(records[2].shiptype, 3);
  EXPECT_EQ(records[2].shipvariant, 1);
  EXPECT_EQ(records[2].startCellId, Id(2, 8));
  EXPECT_EQ(records[2].sinkedCells, std::vector<bool>(3, false));
  // The hit type is the size of the ship recorded at that cell, or 0 where there is none.
  EXPECT_EQ(handler->GetEnemyShipHitType(Id(3, 8)), 3);
  EXPECT_EQ(handler->GetEnemyShipHitType(Id(7, 7)), 0);
  // The own records, built from the own board when the battle starts.
  ASSERT_EQ(handler->MyShips().size(), 2u);
  EXPECT_EQ(handler->MyShips()[0].cells, (std::vector<int>{Id(3, 3), Id(4, 3)}));
  EXPECT_EQ(handler->MyShips()[1].startCellId, Id(9, 9));
}

TEST_F(Battle, TheFleetMessageGoesByLowestFlatIndexOncePerShipAndSkipsSunkShips) {
  // The lowest flat indices are 99, 50, 33 and 7 in the order given, so the message order is
  // nearly the reverse of the placing order.
  Begin({{1, 0, 9, 9}, {1, 0, 0, 5}, {2, 1, 3, 3}, {3, 0, 7, 0}});
  // Marks the one-cell ship at (0, 5) as sunk by hand, without a shot, so it must be missing from
  // all the messages below.
  playerShips[1]->Sunk = true;
  std::vector<std::string> sent;
  // The player's fleet is announced on the opponent's hub, the mirror of what Begin does. The hit
  // cell equals the anchor, and the last argument equals the orientation: 1 for the horizontal
  // ship and 0 for the others.
  keep.push_back(enemy.OnEnemyShowShips.Subscribe(
      [&](int hit, const std::vector<int>& cells, int size, int variant, int start, int type) {
        sent.push_back(Sinking("ship", hit, cells, size, variant, start, type));
      }));
  BattleControllerUtils::SendAllShipSetups(playerBoard, enemy, false);
  EXPECT_EQ(sent, (std::vector<std::string>{
                      Sinking("ship", Id(7, 0), {Id(7, 0), Id(7, 1), Id(7, 2)}, 3, 0, Id(7, 0), 0),
                      Sinking("ship", Id(3, 3), {Id(3, 3), Id(4, 3)}, 2, 1, Id(3, 3), 1),
                      Sinking("ship", Id(9, 9), {Id(9, 9)}, 1, 0, Id(9, 9), 0),
                  }));

  // Over the network it goes to the match manager only, and nowhere without one.
  sent.clear();
  // No match manager is registered at this point, so the call must log that and return without
  // falling back to the hub.
  BattleControllerUtils::SendAllShipSetups(playerBoard, enemy, true, &w.runtime().log());
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(w.log().Contains("No network game manager"));
  RecordingNetwork network;
  // Instance is shared by the whole process and points at a local object here. It is set back to
  // null right after the call, or later tests would use an object that is gone.
  INetworkGameManager::Instance = &network;
  BattleControllerUtils::SendAllShipSetups(playerBoard, enemy, true);
  INetworkGameManager::Instance = nullptr;
  EXPECT_TRUE(sent.empty());
  ASSERT_EQ(network.sent.size(), 3u);
  // The same order and arguments as through the hub: the horizontal ship at (3, 3) is again the
  // second message.
  EXPECT_EQ(network.sent[1], Sinking("net", Id(3, 3), {Id(3, 3), Id(4, 3)}, 2, 1, Id(3, 3), 1));
}

// Each malformed record of the opponent's fleet is logged and dropped; the records held stay.
struct RecordCase {
  const char* name;
  ShipData record;
};

class MalformedRecord : public Battle, public ::testing::WithParamInterface<RecordCase> {};

// Begin has stored three well-formed records, so a bad one must leave the count at 3 and return
// false, besides being logged.
TEST_P(MalformedRecord, IsDropped) {
  Begin();
  const RecordCase& c = GetParam();
  EXPECT_FALSE(handler->AppendEnemyShips(c.record)) << c.name;
  EXPECT_EQ(handler->Opponents().size(), 3u);
  EXPECT_TRUE(w.log().Contains("Dropped opponent fleet record")) << c.name;
}

// Most cases sit round (7, 1), away from the ships held at (0, 0), (5, 5) and (2, 8), so it is
// their own shape that gets them dropped. The last four are well shaped and clash with the ship at
// (5, 5) and (5, 6). Running off the top uses ids 1800, 1801 and 1802: evenly spaced, yet the last
// one decodes to (7, 10), so the step alone proves nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedRecord,
    ::testing::Values(RecordCase{"size_0", {{Id(7, 1)}, 0, 0, Id(7, 1), 0, {false}}},
                      RecordCase{"size_5", {{Id(7, 1), Id(7, 2), Id(7, 3), Id(7, 4), Id(7, 5)}, 5, 0, Id(7, 1), 0, {}}},
                      RecordCase{"fewer_cells_than_its_size", {{Id(7, 1)}, 2, 0, Id(7, 1), 0, {}}},
                      RecordCase{"more_cells_than_its_size", {{Id(7, 1), Id(7, 2)}, 1, 0, Id(7, 1), 0, {}}},
                      RecordCase{"no_cells", {{}, 1, 0, Id(7, 1), 0, {}}},
                      RecordCase{"a_cell_off_the_board", {{Id(9, 1), Id(10, 1)}, 2, 1, Id(9, 1), 0, {}}},
                      RecordCase{"running_off_the_top", {{Id(7, 8), Id(7, 9), Id(7, 10)}, 3, 0, Id(7, 8), 0, {}}},
                      RecordCase{"a_negative_id", {{-1}, 1, 0, -1, 0, {}}},
                      RecordCase{"anchor_off_the_board", {{Id(7, 1)}, 1, 0, Id(12, 1), 0, {}}},
                      RecordCase{"orientation_2", {{Id(7, 1), Id(7, 2)}, 2, 2, Id(7, 1), 0, {}}},
                      RecordCase{"a_gap", {{Id(7, 1), Id(7, 3)}, 2, 0, Id(7, 1), 0, {}}},
                      RecordCase{"across_its_orientation", {{Id(7, 1), Id(8, 1)}, 2, 0, Id(7, 1), 0, {}}},
                      RecordCase{"diagonal", {{Id(7, 1), Id(8, 2)}, 2, 1, Id(7, 1), 0, {}}},
                      RecordCase{"anchor_at_the_wrong_end", {{Id(7, 1), Id(7, 2)}, 2, 0, Id(7, 2), 0, {}}},
                      RecordCase{"anchor_off_the_ship", {{Id(7, 1), Id(7, 2)}, 2, 0, Id(8, 8), 0, {}}},
                      RecordCase{"a_cell_twice", {{Id(7, 1), Id(7, 1)}, 2, 0, Id(7, 1), 0, {}}},
                      RecordCase{"overlapping_a_ship_held", {{Id(5, 6), Id(5, 7)}, 2, 0, Id(5, 6), 0, {}}},
                      RecordCase{"touching_a_ship_held_at_a_corner", {{Id(6, 7)}, 1, 0, Id(6, 7), 0, {}}},
                      RecordCase{"touching_a_ship_held_at_a_side", {{Id(4, 5)}, 1, 0, Id(4, 5), 0, {}}},
                      RecordCase{"a_ship_held_again", {{Id(5, 5), Id(5, 6)}, 2, 0, Id(5, 5), 0, {false, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Battle, AWellFormedRecordIsKeptWithEveryCellUnhit) {
  Begin();
  // The record claims that both cells are already hit. The handler resets the flags, since
  // otherwise the first shot at the ship would count as sinking it.
  EXPECT_TRUE(handler->AppendEnemyShips(ShipData{{Id(8, 2), Id(9, 2)}, 2, 1, Id(8, 2), 0, {true, true}}));
  ASSERT_EQ(handler->Opponents().size(), 4u);
  EXPECT_EQ(handler->Opponents().back().sinkedCells, std::vector<bool>(2, false));
  // No ship object stands at (8, 2), yet the shot is a hit: own shots are judged by the fleet
  // records, not by the opponent's board.
  Shoot(8, 2);
  EXPECT_EQ(events.back(), Answer("result", Id(8, 2), H, 0)) << "hit, not sunk";
}

TEST_F(Battle, AnOpponentShotBeforeTheBattleStartsFindsNoOwnShip) {
  // Leaves out UpdateEnemyData, so ships stand on the own board but no own records exist yet.
  Begin(kMine, kTheirs, /*ready=*/false);
  EXPECT_TRUE(handler->MyShips().empty());
  TheyShoot(3, 3);
  TheyShoot(4, 4, BombConsts::Bomb3);
  // One answer for the plain shot and nine for the bomb round (4, 4). Opponent shots are judged by
  // the own records, so (3, 3) answers as a miss although a ship stands there.
  EXPECT_EQ(events.size(), 10u);
  EXPECT_EQ(events[0], Answer("answer", Id(3, 3), M, 0));
  EXPECT_EQ(Count("lost"), 0);
}

TEST_F(Battle, BombingRunsGoAlongTheirDirectionAndUseUpTheRun) {
  Begin();
  // A run covers the aimed cell and the three cells after it on the diagonal: (2, 2), (3, 3), (4,
  // 4) and (5, 5). The last holds half of the two-cell ship, so it is a hit and not a sinking.
  bombing->angleIndex = 1;  // up-right
  Shoot(2, 2, BombConsts::Bombing);
  EXPECT_EQ(events, (std::vector<std::string>{Answer("result", Id(2, 2), M, 5), Answer("result", Id(3, 3), M, 5),
                                              Answer("result", Id(4, 4), M, 5), Answer("result", Id(5, 5), H, 5)}));
  EXPECT_EQ(bombing->consumed, 1);
  EXPECT_EQ(w.log().Count("shoot bombing"), 1);

  events.clear();
  // Both sides read the same angleIndex, so it has to be set before each run. Down-left from (5,
  // 4) passes (4, 3), the second cell of the player's ship.
  bombing->angleIndex = 3;  // down-left, as the peer's message set it
  TheyShoot(5, 4, BombConsts::Bombing);
  EXPECT_EQ(events, (std::vector<std::string>{Answer("answer", Id(5, 4), M, 5), Answer("answer", Id(4, 3), H, 5),
                                              Answer("answer", Id(3, 2), M, 5), Answer("answer", Id(2, 1), M, 5)}));
  // The opponent's run is shown once, from its aimed cell on the player's board, and does not use
  // up the player's own run.
  EXPECT_EQ(bombing->enemyRuns, std::vector<Cell*>{PlayerCell(5, 4)});
  EXPECT_EQ(w.log().Count("shoot bombing"), 2);
}

TEST_F(Battle, ABombingRunWithADirectionOutsideTheFourIsDropped) {
  Begin();
  // Two directions, tried by both sides, make the four log entries expected below. A dropped run
  // shoots no cell, shows nothing and leaves the player's run unspent.
  for (int angle : {4, -1}) {
    bombing->angleIndex = angle;
    Shoot(2, 2, BombConsts::Bombing);
    TheyShoot(5, 4, BombConsts::Bombing);
  }
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(bombing->consumed, 0);
  EXPECT_TRUE(bombing->enemyRuns.empty());
  EXPECT_EQ(w.log().Count("Dropped bombing run"), 4);
}

TEST_F(Battle, ARadarShowsTheEmptyCellsThatHideShipsAndAnswersNothing) {
  Begin();
  // Hits one cell of the three-cell ship beforehand, since the scan has to leave out cells that
  // are no longer empty.
  Shoot(3, 8);
  events.clear();
  // The square round (4, 7) spans x = 2 to 6 and y = 5 to 9. It holds five ship cells, and four
  // remain once the hit one is left out.
  Shoot(4, 7, BombConsts::Radar);
  EXPECT_TRUE(events.empty());
  ASSERT_EQ(radar->aimed, std::vector<CellKeeper*>{EnemyCell(4, 7)->cellKeeper});
  // Column by column from the left, each from the bottom; (3, 8) is already hit.
  EXPECT_EQ(radar->marked, (std::vector<CellKeeper*>{EnemyCell(2, 8)->cellKeeper, EnemyCell(4, 8)->cellKeeper,
                                                     EnemyCell(5, 5)->cellKeeper, EnemyCell(5, 6)->cellKeeper}));
  // For the opponent's scan only the aimed cell is passed on. The player is not shown which of
  // their ships it found.
  TheyShoot(3, 3, BombConsts::Radar);
  EXPECT_EQ(radar->enemyAimed, std::vector<CellKeeper*>{PlayerCell(3, 3)->cellKeeper});
  EXPECT_TRUE(events.empty());

  // One aim is off the right edge and one off the top. Both are logged and dropped, so the
  // recorded scans stay at one for each side.
  Shoot(11, 4, BombConsts::Radar);
  TheyShoot(4, 11, BombConsts::Radar);
  EXPECT_EQ(radar->aimed.size(), 1u);
  EXPECT_EQ(radar->enemyAimed.size(), 1u);
  EXPECT_TRUE(w.log().Contains("Dropped radar"));
  EXPECT_TRUE(w.log().Contains("Dropped opponent radar"));
}

TEST_F(Battle, AGoneDispatchAnswersNothingAndRevealsNothing) {
  Begin();
  Shoot(0, 0);
  // The dispatch goes away while the reveal of the ship at (0, 0) is still waiting. Handler, radar
  // and bombing sit on or under this object, so the test must not use their pointers from here on.
  w.runtime().Destroy(driver);
  w.Step();
  w.AdvanceSeconds(2);
  EXPECT_EQ(enemyShips.size(), 3u);
  // The neighbours of the sunk ship would have turned to misses in the reveal, so their empty
  // state shows that the waiting call did not run.
  EXPECT_EQ(InState({EnemyCell(0, 1), EnemyCell(1, 0)}, CELL_STATE::EMPTY), 2) << "no reveal";
  events.clear();
  // Neither side's shot gets an answer, which shows that the dispatch no longer listens on the
  // hubs.
  Shoot(5, 5);
  TheyShoot(3, 3);
  EXPECT_TRUE(events.empty());
}

}  // namespace

namespace {

// The opponent's fleet as the computer lays it: real ships in their looks, standing hidden on
// the board the player shoots at. Every reaction of every ship is recorded with whether the
// ship was in sight when it reacted, and every shake sound of a miss.
class HiddenEnemyShip : public Battle {
 protected:
  // The looks library is installed before BeginHidden makes the ships, because a ship gets its
  // controller when it is made. Without it the reactions could not be recorded.
  HiddenEnemyShip() {
    EXPECT_TRUE(w.runtime().Module<ShipLooksLibrary>().Install());
    // The ships animate only while a camera sees them: one over the opponent's board.
    engine::GameObject* eye = w.Create("Main Camera");
    eye->SetTag("MainCamera");
    // The middle of the opponent's board: columns x = 20 to 29 and rows y = 0 to 9 centre on
    // (24.5, 4.5).
    eye->transform().SetPosition({24.5f, 4.5f, -10});
    eye->AddComponent<engine::Camera>()->orthographicSize = 7;
  }

  void BeginHidden() {
    Begin(kMine, {{2, 0, 5, 5}, {1, 0, 0, 0}});
    // Hidden after Begin, so the ships are laid and recorded in the normal way and differ from
    // other tests only in being out of sight.
    for (ShipKeeper* s : enemyShips) s->SetShown(false);
    // The fixture adds just the handler to this object, so finding the animation component here
    // also shows that it came with the dispatch.
    anim = driver->GetComponent<BoardShipHandlerAnimation>();
    ASSERT_NE(anim, nullptr);
    // Replaces the sound output with a counter. Both shake sounds count, so a miss is noticed
    // whichever side's sound it uses.
    anim->playSound = [this](SoundType t, float) {
      shakes += t == SoundType::ShakeCookies || t == SoundType::EnemyShakeCookies;
    };
    for (ShipKeeper* s : enemyShips) {
      ASSERT_NE(s->shipController, nullptr) << "the ships wear their looks";
      // The list is chosen by whether the ship is shown at the moment it reacts, so a reaction too
      // early stays in `unseen` even after the ship has been revealed.
      keep.push_back(s->shipController->reactionSound.Subscribe(
          [this, s](ShipController::ShipState state, int) { (s->Shown() ? seen : unseen).push_back(state); }));
    }
    w.AdvanceSeconds(1);  // the ships settle into idle
  }
  CellKeeper* View(int x, int y) { return EnemyCell(x, y)->cellKeeper; }

  BoardShipHandlerAnimation* anim = nullptr;
  std::vector<ShipController::ShipState> seen, unseen;
  int shakes = 0;
};

TEST_F(HiddenEnemyShip, LooksAndSoundsLikeWaterUntilItsRevealAndLikeAShipAfter) {
  BeginHidden();
  ShipKeeper* ship = enemyShips[0];  // (5, 5) and (5, 6)
  ASSERT_FALSE(ship->Shown());
  // The argument true takes in renderers on inactive children too, so a part switched off for now
  // cannot slip past the check.
  for (auto* r : ship->gameObject().GetComponentsInChildren<engine::Renderer>(true))
    EXPECT_FALSE(r->enabled()) << r->gameObject().name() << " gives the ship away";
  // A radar mark from an earlier scan on the cell about to be hit.
  engine::GameObject* mark = w.Create("ShipHint", &View(5, 5)->gameObject());
  mark->AddComponent<engine::SpriteRenderer>("icon_ship");
  // The view holds a handle to the mark, which tests false once the object is destroyed. That is
  // how the check after the hit sees that the mark is gone.
  View(5, 5)->ShipHint = engine::Handle<engine::GameObject>(mark);

  Shoot(5, 5);
  EXPECT_EQ(EnemyCell(5, 5)->state(), CELL_STATE::HIT);
  // The time is chosen to fall inside the cell's pulse, when its scale is away from 1. Other
  // effect timings would need another moment.
  w.AdvanceSeconds(0.5);  // landed, and the cell's pulse is under way
  EXPECT_NE(View(5, 5)->transform().localScale().x, 1.f) << "the cell shows the hit itself";
  EXPECT_TRUE(ship->disableOnSink().empty()) << "no projectile went into the hidden ship";
  w.AdvanceSeconds(0.8);
  EXPECT_FALSE(View(5, 5)->ShipHint) << "the radar mark went with the hit";

  // (4, 4) touches (5, 5) at a corner, where a ship in sight would react to the miss. Here the
  // cell must sound like open water.
  Shoot(4, 4);  // a miss beside the hidden ship
  w.AdvanceSeconds(0.6);
  EXPECT_EQ(EnemyCell(4, 4)->state(), CELL_STATE::MISS);
  EXPECT_EQ(shakes, 1) << "the plain miss sound, as beside water";

  // Completes the ship, which has one more second to stay hidden. The checks at 0.9 and 1.1 s
  // bracket the reveal.
  Shoot(5, 6);  // sinks it; its reveal follows 1 s later
  w.AdvanceSeconds(0.9);
  EXPECT_FALSE(ship->Shown());
  w.AdvanceSeconds(0.2);
  EXPECT_TRUE(ship->Shown());
  // Covers everything so far: a hit, a near miss and the sinking all passed without the ship
  // reacting while hidden.
  EXPECT_TRUE(unseen.empty()) << unseen.size() << " reactions of a hidden ship";
  w.AdvanceSeconds(5);  // the reveal's own reaction has played out
  EXPECT_FALSE(seen.empty()) << "the revealed ship reacts to its reveal";

  // Now a miss beside it makes it react instead of sounding like water.
  seen.clear();
  shakes = 0;
  // The animation is called directly because the reveal has already turned the ring round the
  // ship, (6, 4) included, to misses, and a shot there would be skipped. (7, 7) is two columns
  // from the ship and (6, 4) touches it at a corner, so one sound and one reaction are expected.
  anim->ExplodeCell(View(7, 7), SHOOT_RESULT::MISS, {.isBomb = true});
  anim->ExplodeCell(View(6, 4), SHOOT_RESULT::MISS, {.isBomb = true});
  w.AdvanceSeconds(0.6);
  EXPECT_EQ(seen, std::vector<ShipController::ShipState>{ShipController::ShipState::Miss});
  EXPECT_EQ(shakes, 1) << "only the miss far from every ship sounds like water";
  EXPECT_TRUE(unseen.empty());
}

}  // namespace
