// What each shot outcome shows: projectiles, arrival steps, reactions, eyes and the sunk ring.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/StateController.h"
#include "battle/board/Cell.h"
#include "battle/board/CellGrid.h"
#include "battle/board/CellKeeper.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataTables.h"
#include "presentation/battle/BoardShipHandlerAnimation.h"
#include "presentation/battle/SimpleEyes.h"
#include "presentation/effects/EffectPrefabs.h"
#include "presentation/effects/HitEffectConfig.h"
#include "presentation/effects/MeshAnimation.h"
#include "presentation/effects/ShotFire.h"
#include "presentation/ships/ShipController.h"
#include "presentation/ships/SpineAnimationConfig.h"
#include "shell/GameSettingsSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using com::Graphics::Animations::ShotFire;
using ShipState = ShipController::ShipState;

// One board of cell views, the launcher, the dispatcher and the turn machine of the player.
class ShotOutcome : public ::testing::Test {
 protected:
  // Builds the scene in dependency order: effect table and prefabs, a view for each grid cell,
  // then the launcher, eyes and turn machine that Setup hands to the dispatcher.
  ShotOutcome() {
    engine::DataTables tables(engine::DataTables::ShippedAssetDir(), w.runtime().log());
    effects = *HitEffectConfig::Load(tables, "effects/hit_effects", w.runtime().log());
    EffectPrefabs::Register(w.runtime(), effects);
    for (Cell* c : grid.flat()) {
      engine::GameObject* go = w.Create("Cell");
      // World position equals board position, so the cell (4, 5) stands at (4, 5, 0). Tests rely
      // on this when they compare projectile and face positions with columns and rows.
      go->transform().SetPosition({static_cast<float>(c->position.x), static_cast<float>(c->position.y), 0});
      go->AddComponent<engine::SpriteRenderer>("cell");
      auto* ck = go->AddComponent<CellKeeper>();
      // The link goes both ways: the view finds its cell through m_cell, and the cell finds its
      // view through cellKeeper and view.
      ck->m_cell = c;
      c->cellKeeper = ck;
      c->view = ck;
    }
    shotFire = w.CreateWith<ShotFire>("ShotFire");
    shotFire->_hitEffectConfig = &effects;
    eyes = w.CreateWith<SimpleEyes>("Eyes");
    eyes->eyesTransform().SetLocalScale({0, 0, 0});  // hidden until a pop
    machine = std::make_unique<StateSystem::StateController>(player, enemy, settings, true, [] { return 0.0; });
    handler = w.CreateWith<BoardShipHandlerAnimation>("Shots");
    handler->Setup(shotFire, machine.get(), eyes, &settings, &enemy, nullptr, nullptr, &player, nullptr);
    // Records sounds instead of playing them. Both lists grow together, so volumes[i] belongs to
    // sounds[i].
    handler->playSound = [this](SoundType t, float volume) {
      sounds.push_back(t);
      volumes.push_back(volume);
    };
    w.Step();
  }

  // x and y must lie on the 10 by 10 board, from 0 to 9, because the result of GetCell is used
  // directly.
  CellKeeper* At(int x, int y) { return grid.GetCell(x, y)->cellKeeper; }

  // A one-cell ship view standing on (x, y), recording its reactions.
  ShipKeeper* ShipAt(int x, int y, std::vector<ShipState>* reactions) {
    engine::GameObject* go = w.Create("Ship");
    go->transform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
    auto* keeper = go->AddComponent<ShipKeeper>();
    auto* controller = go->AddComponent<ShipController>();
    auto* shape = go->AddComponent<Ship>();
    shape->SetShape({Column{{1}}}, {0, 0});
    shape->shipKeeper = keeper;
    // Ties the ship's only cell to the board cell. The reverse link, from board cell to ship, is
    // set further down, and a shot at the board needs it to reach this ship.
    shape->Cells()[0]->boardCell = grid.GetCell(x, y);
    keeper->m_shipVariants = {shape};
    keeper->shipController = controller;
    grid.GetCell(x, y)->ship = shape;
    // A null list means the test does not care about reactions. Several ships may share one list,
    // which then holds their reactions in the order they came.
    if (reactions)
      subscriptions.push_back(
          controller->reactionSound.Subscribe([reactions](ShipState s, int) { reactions->push_back(s); }));
    return keeper;
  }

  // Counts projectiles in the whole world, inactive ones included, so landed and hidden ones still
  // add to the total.
  int Projectiles() {
    int n = 0;
    for (MeshAnimation* m : w.runtime().FindObjectsOfType<MeshAnimation>(true)) n += m ? 1 : 0;
    return n;
  }

  // The cells, tables and hubs outlive the views that point at them.
  CellGrid grid{10, 10};
  HitEffectConfig effects;
  BattleSystemNotofier player, enemy;
  GameSettingsSystem settings;
  testing_support::TestWorld w;
  ShotFire* shotFire = nullptr;
  SimpleEyes* eyes = nullptr;
  std::unique_ptr<StateSystem::StateController> machine;
  BoardShipHandlerAnimation* handler = nullptr;
  std::vector<SoundType> sounds;
  std::vector<float> volumes;
  // Declared last and therefore destroyed first, so the subscriptions end before the world removes
  // the controllers they listen to.
  std::vector<engine::Subscription> subscriptions;
};

// The hidden-enemy-ship hit: eyes only for a plain shot that neither sinks nor is a weapon's
// centre or side cell; every variant pulses the cell and bursts confetti.
struct EnemyHitCase {
  const char* name;
  bool isBomb, isSkink, showPow;
  bool eyes;
};

class EnemyHit : public ShotOutcome, public ::testing::WithParamInterface<EnemyHitCase> {};

// Fires one hit at (4, 4) on the player's turn and looks at three moments: straight after the
// call, after landing with the eyes still hidden, and once the eyes have had time to grow.
TEST_P(EnemyHit, EyesPopOnlyOnAPlainNonSinkingHit) {
  const EnemyHitCase& c = GetParam();
  machine->PlayerTurn();
  CellKeeper* ck = At(4, 4);
  // isBomb also feeds hideBoomMesh, so the side cell row is both a weapon shot and an invisible
  // projectile.
  handler->ExplodeCell(ck, SHOOT_RESULT::HIT,
                       {.isOnEnemyBoard = true,
                        .isBomb = c.isBomb,
                        .withPartcile = true,
                        .isSkink = c.isSkink,
                        .hideBoomMesh = c.isBomb,
                        .showPow = c.showPow});
  // A hit on the enemy board changes the state at once, before the projectile lands. A miss waits
  // for the landing, as MissReaction checks.
  EXPECT_EQ(ck->m_cell->state(), CELL_STATE::HIT);
  EXPECT_EQ(Projectiles(), 1);
  w.AdvanceSeconds(0.45);  // landed
  EXPECT_LT(eyes->eyesTransform().localScale().x, 0.01f);
  w.AdvanceSeconds(0.6);  // 0.5 s wait and most of the 0.3 s growth
  // One comparison serves both outcomes: scale must be above 0.5 where eyes are expected and at
  // most 0.5 where they are not.
  EXPECT_EQ(eyes->eyesTransform().localScale().x > 0.5f, c.eyes) << c.name;
  // The neighbour pulse shows the cell effects ran in every case.
  EXPECT_NE(At(4, 5)->transform().localScale().x, 1.f) << c.name;
}

// The sinking row sets showPow as well as isSkink, while the weapon centre row sets showPow alone,
// so showPow by itself is shown to keep the eyes away.
INSTANTIATE_TEST_SUITE_P(Cases, EnemyHit,
                         ::testing::Values(EnemyHitCase{"plain", false, false, false, true},
                                           EnemyHitCase{"side cell", true, false, false, false},
                                           EnemyHitCase{"sinking", false, true, true, false},
                                           EnemyHitCase{"weapon centre", false, false, true, false}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // Test names accept only letters, digits and underscores, so "side
                           // cell" becomes "side_cell".
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

// A miss reacts by its neighbours: none sounds the shake of the side on turn, one or two ships
// play Miss, three or more play All.
struct MissCase {
  const char* name;
  // How many entries of the spots table receive a ship; the table holds four, so this may not
  // exceed 4.
  int neighbours;
  bool playerTurn;
  SoundType sound;  // only read without neighbours
  // Not compared when there are no neighbours; those rows require an empty reaction list instead.
  ShipState reaction;
};

class MissReaction : public ShotOutcome, public ::testing::WithParamInterface<MissCase> {};

TEST_P(MissReaction, NeighboursOrTheShakeSoundReact) {
  const MissCase& c = GetParam();
  if (c.playerTurn)
    machine->PlayerTurn();
  else
    machine->EnemyTurn();
  // All four spots touch (4, 4). The last two are diagonal, so the rows with three and four ships
  // also show that diagonal neighbours react.
  const int spots[][2] = {{4, 5}, {5, 4}, {3, 3}, {5, 5}};
  std::vector<ShipState> reactions;
  for (int i = 0; i < c.neighbours; ++i) ShipAt(spots[i][0], spots[i][1], &reactions);
  // This ship writes to the same list, so a reaction from it would make the list one entry too
  // long.
  ShipAt(7, 7, &reactions);  // not a neighbour
  CellKeeper* ck = At(4, 4);
  handler->ExplodeCell(ck, SHOOT_RESULT::MISS, {.isBomb = true});
  // The first check falls during the flight and the second, at 0.5 s, after the landing.
  w.AdvanceSeconds(0.3);
  EXPECT_EQ(ck->m_cell->state(), CELL_STATE::EMPTY) << "the state follows the projectile";
  w.AdvanceSeconds(0.2);
  EXPECT_EQ(ck->m_cell->state(), CELL_STATE::MISS);
  if (c.neighbours == 0) {
    ASSERT_EQ(sounds.size(), 1u) << c.name;
    EXPECT_EQ(sounds[0], c.sound);
    EXPECT_FLOAT_EQ(volumes[0], 0.5f);
    EXPECT_TRUE(reactions.empty());
  } else {
    EXPECT_TRUE(sounds.empty()) << c.name;
    // Each neighbour must react exactly once and in the same way: three_ships expects All, All,
    // All.
    EXPECT_EQ(reactions, std::vector<ShipState>(static_cast<std::size_t>(c.neighbours), c.reaction)) << c.name;
  }
}

// The rows with two and three ships sit on either side of the change from Miss to All. The two
// rows without ships differ only in whose turn it is, which picks the sound.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissReaction,
    ::testing::Values(MissCase{"alone_player_turn", 0, true, SoundType::ShakeCookies, ShipState::Idle},
                      MissCase{"alone_enemy_turn", 0, false, SoundType::EnemyShakeCookies, ShipState::Idle},
                      MissCase{"one_ship", 1, true, SoundType::ShakeCookies, ShipState::Miss},
                      MissCase{"two_ships", 2, true, SoundType::ShakeCookies, ShipState::Miss},
                      MissCase{"three_ships", 3, false, SoundType::ShakeCookies, ShipState::All},
                      MissCase{"four_ships", 4, true, SoundType::ShakeCookies, ShipState::All}),
    [](const auto& info) { return std::string(info.param.name); });

// Fires once at (5, 4), lets that shot land, then fires a five-cell pattern that includes (5, 4)
// again.
TEST_F(ShotOutcome, EveryAffectedCellGetsOneProjectileAndACellFiredAtBeforeGetsNone) {
  machine->PlayerTurn();
  int arrivals = 0;
  // A plus-shaped weapon: the centre and four side cells; (5, 4) was hit earlier.
  handler->ExplodeCell(At(5, 4), SHOOT_RESULT::MISS, {.isBomb = true});
  w.AdvanceSeconds(0.5);
  ASSERT_EQ(Projectiles(), 1);
  std::vector<std::pair<int, int>> pattern = {{4, 4}, {4, 5}, {5, 4}, {4, 3}, {3, 4}};
  for (auto [x, y] : pattern) {
    bool centre = x == 4 && y == 4;
    // Only the centre shows the explosion caption; the four side cells have their projectile mesh
    // hidden.
    handler->ExplodeCell(At(x, y), SHOOT_RESULT::MISS, {.isBomb = true, .hideBoomMesh = !centre, .showPow = centre});
  }
  // One projectile from the earlier shot plus four new ones. Six would mean that (5, 4) had been
  // given a second.
  EXPECT_EQ(Projectiles(), 5);
  // The earlier shot has already made its sound, so only sounds added after this point are
  // counted.
  std::size_t before = sounds.size();
  w.AdvanceSeconds(0.5);
  for (auto [x, y] : pattern) arrivals += At(x, y)->m_cell->state() == CELL_STATE::MISS ? 1 : 0;
  EXPECT_EQ(arrivals, 5);
  // No ship stands near, so each arrival plays one shake sound. (5, 4) is silent because nothing
  // new lands there.
  EXPECT_EQ(sounds.size() - before, 4u) << "one arrival step per new projectile";
}

TEST_F(ShotOutcome, ProjectilesComeFromTheLeftOnThePlayersTurnAndFromTheRightOtherwise) {
  machine->PlayerTurn();
  handler->ExplodeCell(At(2, 2), SHOOT_RESULT::MISS, {.isBomb = true});
  // The turn changes with the first projectile already launched, so each shot keeps the side that
  // was valid when it was fired.
  machine->EnemyTurn();
  handler->ExplodeCell(At(7, 7), SHOOT_RESULT::MISS, {.isBomb = true});
  // No time has passed, so both projectiles are still at their launch points. The checks take p[0]
  // as the first shot and p[1] as the second.
  std::vector<MeshAnimation*> p = w.runtime().FindObjectsOfType<MeshAnimation>(true);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_LT(p[0]->transform().position().x, 2.f);
  EXPECT_GT(p[1]->transform().position().x, 7.f);
  EXPECT_NEAR(p[0]->transform().position().z, -12.f, 1e-4);
}

TEST_F(ShotOutcome, AHitOnAnOwnShipSticksTheProjectileIntoItAndPlaysHitExceptOnSideCells) {
  machine->EnemyTurn();
  std::vector<ShipState> reactions;
  ShipKeeper* a = ShipAt(2, 2, &reactions);
  ShipAt(6, 6, &reactions);
  handler->ExplodeCell(At(2, 2), SHOOT_RESULT::HIT, {});
  // The same hit as above but as a weapon's side cell. Both ships write to one list, so a single
  // Hit there means this ship stayed quiet.
  handler->ExplodeCell(At(6, 6), SHOOT_RESULT::HIT, {.isBomb = true, .hideBoomMesh = true});
  w.AdvanceSeconds(0.5);
  EXPECT_EQ(reactions, std::vector<ShipState>{ShipState::Hit});
  // The landed projectile is listed with the ship it struck, which ties it to that ship's sinking.
  ASSERT_EQ(a->disableOnSink().size(), 1u);
  engine::GameObject* stuck = a->disableOnSink()[0].get();
  ASSERT_NE(stuck, nullptr);
  // The projectile sticks 0.1 above the centre of its cell, which lies at y = 2.
  EXPECT_NEAR(stuck->transform().position().y, 2.1f, 1e-4);
  EXPECT_EQ(eyes->eyesTransform().localScale().x, 0.f) << "no pop-up eyes on the own board";
}

TEST_F(ShotOutcome, AHitOnASunkShipOnlyMarksTheCell) {
  ShipKeeper* keeper = ShipAt(3, 3, nullptr);
  // Set before the shot, because the dispatcher decides by this flag. Both checks follow without
  // any time passing: the mark is immediate and no projectile is ever made.
  keeper->Sunk = true;
  handler->ExplodeCell(At(3, 3), SHOOT_RESULT::HIT, {});
  EXPECT_EQ(At(3, 3)->m_cell->state(), CELL_STATE::HIT);
  EXPECT_EQ(Projectiles(), 0);
}

TEST_F(ShotOutcome, TheRingOfASunkOwnShipIsMissAtOnceAndMarked3Point5SecondsLater) {
  ShipKeeper* keeper = ShipAt(4, 4, nullptr);
  auto* crack = w.Create("Crack", &At(4, 5)->gameObject());
  crack->AddComponent<engine::SpriteRenderer>("crack");
  At(4, 5)->Crack = crack;
  // Starts inactive, so its later activation shows when the cell gets marked.
  crack->SetActive(false);
  At(3, 3)->m_cell->setState(CELL_STATE::HIT);  // already shot: not part of the ring
  handler->ShowMyShipSinkingAnimation(keeper, 0, grid.GetCell(4, 4)->Id());
  EXPECT_TRUE(keeper->Sunk);
  int ring = 0;
  // Counted straight after the call. The cell (4, 4) has eight neighbours and (3, 3) keeps its
  // HIT, which leaves 7.
  for (Cell* n : grid.GetCell(4, 4)->BorderCell) ring += n->state() == CELL_STATE::MISS ? 1 : 0;
  EXPECT_EQ(ring, 7);
  // The state of the ring is already MISS here; only the visible mark waits. The checks at 3.4 and
  // 3.6 s bracket the 3.5 s delay.
  w.AdvanceSeconds(3.4);
  EXPECT_FALSE(crack->activeSelf());
  w.AdvanceSeconds(0.2);
  EXPECT_TRUE(crack->activeSelf()) << "marked and cracked at 3.5 s";
}

TEST_F(ShotOutcome, TheRingOfARevealedEnemyShipIsMarkedOneSecondLater) {
  auto* crack = w.Create("Crack", &At(1, 1)->gameObject());
  crack->AddComponent<engine::SpriteRenderer>("crack");
  At(1, 1)->Crack = crack;
  crack->SetActive(false);
  handler->IShowArround(grid.GetCell(1, 1), 1.f);
  // A null cell must be ignored without disturbing the mark already scheduled for (1, 1).
  handler->IShowArround(nullptr, 1.f);
  EXPECT_EQ(grid.GetCell(1, 1)->state(), CELL_STATE::MISS);
  w.AdvanceSeconds(0.9);
  EXPECT_FALSE(crack->activeSelf());
  w.AdvanceSeconds(0.2);
  EXPECT_TRUE(crack->activeSelf());
}

TEST_F(ShotOutcome, ARevealedEnemyShipLiftsAndReactsAfterItsConfetti) {
  std::vector<ShipState> reactions;
  ShipKeeper* keeper = ShipAt(5, 5, &reactions);
  handler->IShowEnemyShip(At(5, 5), true);
  // Still silent at 1.2 s and done by 1.4 s. The reaction must come exactly once, and the lift is
  // a move to z = -3.
  w.AdvanceSeconds(1.2);
  EXPECT_TRUE(reactions.empty());
  w.AdvanceSeconds(0.2);
  EXPECT_EQ(reactions, std::vector<ShipState>{ShipState::Miss});
  EXPECT_FLOAT_EQ(keeper->transform().position().z, -3.f);
}

// A two-cell vertical ship on (2, 2) and (2, 3) with its face on the lower cell.
TEST_F(ShotOutcome, AProjectileOnTheFaceMovesItToAnIntactCellOrHidesOnceEveryCellIsHit) {
  machine->EnemyTurn();
  // Builds a ship in column x on rows 2 and 3, with its face on row 2. It links each ship cell to
  // its board cell and to that cell's view, which ShipAt does not do.
  auto make = [&](int x) {
    engine::GameObject* go = w.Create("Ship");
    auto* keeper = go->AddComponent<ShipKeeper>();
    auto* controller = go->AddComponent<ShipController>();
    engine::GameObject* face = w.Create("Face", go);
    face->transform().SetPosition({static_cast<float>(x), 2, 0});
    controller->shipFace = &face->transform();
    auto* shape = go->AddComponent<Ship>();
    shape->SetShape({Column{{1, 1}}}, {0, 0});
    shape->shipKeeper = keeper;
    keeper->m_shipVariants = {shape};
    keeper->shipController = controller;
    for (Cell* c : shape->Cells()) {
      // The ship cell with y = 0 goes to board row 3 and the other one to row 2, so the ship's
      // rows run opposite to the board's.
      Cell* board = grid.GetCell(x, 2 + (c->position.y == 0 ? 1 : 0));
      c->boardCell = board;
      c->cellKeeper = board->cellKeeper;
      board->ship = shape;
    }
    return shape;
  };
  Ship* intact = make(2);
  Ship* wrecked = make(6);
  for (Cell* c : wrecked->Cells()) c->setState(CELL_STATE::HIT);
  // Marks only the ship cell lying on (2, 2). The one on row 3 stays intact, so the face has
  // somewhere to go.
  for (Cell* c : intact->Cells())
    if (c->boardCell == grid.GetCell(2, 2)) c->setState(CELL_STATE::HIT);  // as the fleet record marks it
  handler->ExplodeCell(At(2, 2), SHOOT_RESULT::HIT, {});
  handler->ExplodeCell(At(6, 2), SHOOT_RESULT::HIT, {});
  // Long enough for the flight and the slide that follows. The first face moves from y = 2 to 3;
  // the second has no intact cell left and stays at 2.
  w.AdvanceSeconds(1.2);
  EXPECT_NEAR(intact->shipKeeper->shipController->GetFace()->position().y, 3.f, 1e-3) << "slides to the intact cell";
  EXPECT_NEAR(wrecked->shipKeeper->shipController->GetFace()->position().y, 2.f, 1e-3);
  // The hidden projectile still exists and is still listed with its ship; only its renderer is
  // switched off.
  ASSERT_EQ(wrecked->shipKeeper->disableOnSink().size(), 1u);
  auto* hidden = wrecked->shipKeeper->disableOnSink()[0]->GetComponent<MeshAnimation>();
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->VisibleRenderer()->enabled()) << "the projectile hides instead";
}

TEST(PopUpEyes, HideTheProjectileWhileTheyShowAndNeverWearTheWorriedLook) {
  testing_support::TestWorld w;
  engine::DataTables tables(engine::DataTables::ShippedAssetDir(), w.runtime().log());
  SpineAnimationConfig characters = *SpineAnimationConfig::Load(tables, "characters/characters", w.runtime().log());
  auto* eyes = w.CreateWith<SimpleEyes>("Eyes");
  eyes->_animationConfig = &characters;
  engine::GameObject* projectile = w.Create("Projectile");
  auto* sprite = w.Create("Sprite", projectile)->AddComponent<engine::SpriteRenderer>("projectile_stuck");
  const double t0 = w.now();
  eyes->Play({1, 2, -2}, &projectile->transform(), 0.5f);
  EXPECT_EQ(eyes->eyesTransform().position(), (engine::Vec3{1, 2, -2}));
  // Moves the clock to t seconds after the start, whatever has already passed, so frame rounding
  // does not add up. Going from 0.65 to 0.75 advances about 0.1 s. Times must be given in rising
  // order.
  auto at = [&](double t) { w.AdvanceSeconds(t - (w.now() - t0)); };
  at(0.65);
  EXPECT_FLOAT_EQ(sprite->color.a, 1.f);
  at(0.75);
  // The projectile is fully transparent by the time the eyes are past half size, so the two are
  // not seen together.
  EXPECT_FLOAT_EQ(sprite->color.a, 0.f);
  EXPECT_GT(eyes->eyesTransform().localScale().x, 0.5f);
  at(1.85);
  EXPECT_FLOAT_EQ(eyes->eyesTransform().localScale().x, 0.f);
  at(2.05);
  // The eyes are already gone at 1.85 s, yet the projectile stays transparent a little longer and
  // is fully back by 2.65 s.
  EXPECT_FLOAT_EQ(sprite->color.a, 0.f);
  at(2.65);
  EXPECT_FLOAT_EQ(sprite->color.a, 1.f);
  // The worried look is taken to be the last entry of the character table, so adding an entry
  // after it would make this test guard the wrong one.
  const std::string worried = characters.Characters.back().name;
  // One call could miss the worried look by chance, so the choice is repeated a hundred times.
  for (int i = 0; i < 100; ++i) {
    eyes->PlayHit(0, nullptr);
    ASSERT_NE(eyes->current(), nullptr);
    EXPECT_NE(eyes->current()->name, worried);
  }
}

}  // namespace
