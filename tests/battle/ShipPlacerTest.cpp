// The placement screen played through pointer input: picking, dragging, red and legal lays,
// taps that turn, the automatic placement, the finish button, FinishWork and the countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleController.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/board/GameBoard.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipBoxData.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/fleet/ShipTemplates.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "battle/placement/ShipPlacer.h"
#include "battle/turns/TimerHandler.h"
#include "battle/turns/TimerView.h"
#include "common/BattleSystemNotofier.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataTables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "shell/GameSettingsSystem.h"
#include "shell/MusicManager.h"
#include "shell/sound/SoundConfigLoader.h"
#include "tests/support/FleetKit.h"
#include "tests/support/InputScript.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

using testing_support::DragWorld;
using testing_support::InputOf;
using testing_support::ScreenOf;
using testing_support::TapElement;
using testing_support::TapWorld;
using XY = std::pair<int, int>;

// The name must be the same in two places: the constructor registers the cell builder under it and
// Build gives it to the game board.
constexpr const char* kCellPrefab = "Test/PlacementCell";

// One waiting place in the ship box: its world position, the ship's length in cells, and 0 for
// standing or 1 for lying. The last number is also the VariantNumber a freshly spawned ship is
// expected to have.
struct Spawn {
  engine::Vec3 at;
  int size;
  int horizontal;
};

// A battle scene cut down to the placement screen: the player's board with cell views and
// colliders on the cell layer, the ship box with its backdrop, the buttons, the hubs and a camera
// that shows board and box.
class ShipPlacerTest : public ::testing::Test {
 protected:
  // Loads the ship table here because ShippedFleet reads it before Build is entered. Games are
  // local unless a test switches to a network game, which it does before Build so that the placer
  // starts with that setting.
  ShipPlacerTest() {
    world.runtime().Module<ShipTemplates>().Load();
    world.runtime().RegisterPrefab(kCellPrefab, [](engine::Runtime& r, engine::GameObject* parent) {
      engine::GameObject* go = r.CreateGameObject("Cell", parent);
      go->SetLayer(CellKeeper::kAimingLayer);
      go->AddComponent<engine::SpriteRenderer>();
      go->AddComponent<CellKeeper>();
      go->AddComponent<engine::BoxCollider2D>();
      return go;
    });
    testing_support::MakeMainCamera(world, {8, 4.5f, -10}, 7);
    engine::DataTables tables(engine::DataTables::ShippedAssetDir(), world.runtime().log());
    music = world.CreateWith<MusicManager>("Music", SoundConfigLoader::Load(tables, world.runtime().log()));
    settings.SetLocalGame(true);
  }
  // The pause flag is static and would outlive the fixture. A test that stops while paused would
  // otherwise leave the next one in the same process unable to pick ships.
  ~ShipPlacerTest() override { GamePause::Pause = false; }

  // A three-cell ship standing, a two-cell ship lying, a one-cell ship.
  static std::vector<Spawn> SmallFleet() { return {{{12, 0, 0}, 3, 0}, {{14, 5, 0}, 2, 1}, {{17, 8, 0}, 1, 0}}; }
  // Lays out the fleet of the shipped table in rows of three, 2.5 units apart. Entry 4 gets column
  // 4 % 3 = 1 and row 4 / 3 = 1, hence (14.5, 2.5); the row relies on integer division.
  std::vector<Spawn> ShippedFleet() {
    std::vector<Spawn> out;
    const std::vector<FleetEntry>& fleet = world.runtime().Module<ShipTemplates>().table().fleet;
    for (std::size_t i = 0; i < fleet.size(); ++i)
      out.push_back({{12.f + static_cast<float>(i % 3) * 2.5f, static_cast<float>(i / 3) * 2.5f, 0},
                     fleet[i].shipSize,
                     fleet[i].isHorizontal});
    return out;
  }

  // Builds and wires the whole scene, then runs one frame. Every pointer is assigned before the
  // construction scope closes and that frame is stepped, so no component goes through a frame half
  // wired. A new component belongs inside the inner block for the same reason.
  void Build(const std::vector<Spawn>& fleet = SmallFleet()) {
    {
      engine::Runtime::ConstructionScope scope(world.runtime());
      auto* gameBoard = world.CreateWith<GameBoard>("Board");
      // Top-level objects are noted for Teardown. Children such as the places, the backdrop and
      // the finish button are not, as they go with their parents.
      roots.push_back(&gameBoard->gameObject());
      gameBoard->m_BoardSystem = &board;
      gameBoard->cellViewTemplate = kCellPrefab;

      box = world.Create("ShipBox");
      roots.push_back(box);
      auto* boxData = box->AddComponent<ShipBoxData>();
      engine::GameObject* backdrop = world.Create("Backdrop", box);
      // The backdrop covers x from 11.5 to 18.5 and y from -1 to 10. That takes in the box places
      // and stays clear of the board, whose last column is centred on x = 9. Its z of 0.5 puts it
      // behind the ships at 0, seen from the camera at -10.
      backdrop->transform().SetPosition({15, 4.5f, 0.5f});
      backdrop->AddComponent<engine::BoxCollider2D>()->size = {7, 11};
      // The order matters: Ship(i) is expected to come from the i-th place.
      for (const Spawn& s : fleet) {
        engine::GameObject* place = world.Create("Place", box);
        place->transform().SetPosition(s.at);
        boxData->placesToSpawn.push_back({&place->transform(), s.size, s.horizontal});
      }

      engine::Canvas* canvas = testing_support::MakeCanvas(world);
      roots.push_back(&canvas->gameObject());
      finish = testing_support::MakeElement(world, "Finish", &canvas->gameObject(), {20, 640, 160, 60});
      finish->AddComponent<engine::Image>();
      auto* finishButton = finish->AddComponent<engine::Button>();
      timerText = testing_support::MakeElement(world, "Timer", &canvas->gameObject(), {560, 640, 160, 60})
                      ->AddComponent<engine::Text>();
      auto* timerView = timerText->gameObject().AddComponent<TimerView>();
      timerView->Text = timerText;
      auto* timer = world.CreateWith<TimerHandler>("Timers");
      roots.push_back(&timer->gameObject());
      timer->PlayerView = timerView;
      rotate = world.Create("Rotate");
      panel = world.Create("DisablePanel");
      engine::GameObject* driverObject = world.Create("Driver");
      roots.insert(roots.end(), {rotate, panel, driverObject});
      driverObject->SetActive(false);  // only its placedTime is read here
      driver = driverObject->AddComponent<BattleController>();

      placer = world.CreateWith<ShipPlacer>("ShipPlacer");
      roots.push_back(&placer->gameObject());
      placer->m_shipNotifier = &fleetHub;
      placer->_lobbySystemNotifier = &lobby;
      placer->m_boardSystem = &board;
      placer->m_battleSystem = &hub;
      placer->m_gameSettings = &settings;
      placer->m_finishButton = finishButton;
      placer->RotateButton = rotate;
      placer->DisablePanel = panel;
      placer->TimerHandler = timer;
      placer->m_shipBox = box;
      placer->m_battleController = driver;
      // Notes each quest step and checks on the spot that it counts one and resets nothing, so the
      // tests need to compare only the list of actions.
      placer->questActions = [this](ActionId a, int amount, bool reset) {
        quests.push_back(a);
        EXPECT_EQ(amount, 1);
        EXPECT_FALSE(reset);
      };
      placer->ExitButton = [this] { ++exits; };
      // Both panel callbacks raise the same counter, so one call of each makes 2.
      placer->selectBombPanel = [this] { ++panelsHidden; };
      placer->getBombForAd = [this] { ++panelsHidden; };
      // A tap on the button reaches the placer through this listener, as it would in play; tests
      // can also call FinishWork directly.
      finishButton->onClick.Add([this] { placer->FinishWork(); });
    }
    world.Step();
  }
  // Takes the scene down again, for tables of cases that each build their own.
  void Teardown() {
    // Destroys the roots and lets a frame pass before the next Build. The list has to be emptied,
    // or the next Teardown would destroy the same objects again. Clearing the sound records makes
    // Heard count from zero for the next case.
    for (engine::GameObject* go : roots) world.runtime().Destroy(go);
    roots.clear();
    world.Step();
    world.runtime().Module<engine::AudioSystem>().recorder()->ClearRecords();
  }

  // Cells lie row after row, so (3, 4) is index 43. Both coordinates must be within 0 to 9;
  // nothing checks them, and (10, 0) would quietly give (0, 1).
  Cell* At(int x, int y) { return board.Board()[static_cast<std::size_t>(x + 10 * y)]; }
  // Counts in spawn order and throws when the index is too large, so a missing ship ends the test
  // instead of reading beyond the list.
  ShipKeeper* Ship(std::size_t i) { return placer->GetAllShips().at(i); }
  static engine::Vec3 W(float x, float y) { return {x, y, 0}; }
  // Reads the colour from the property block, where the placement marks are set, and not from the
  // sprite's own colour. White means unmarked.
  engine::Color ColourOf(int x, int y) {
    return At(x, y)->cellKeeper->spriteRenderer()->propertyBlock().GetColor(engine::MaterialPropertyBlock::kColor);
  }
  // The board cells the ship's current shape claims, in flat order.
  std::vector<XY> Claimed(ShipKeeper* s) {
    std::vector<XY> out;
    // The first test matters for a ship without a shape: a null shape would otherwise match every
    // free cell.
    for (Cell* c : board.Board())
      if (c->ship && c->ship == s->ship()) out.emplace_back(c->position.x, c->position.y);
    return out;
  }
  // Counts claims by any ship at all. It also finds a claim left behind by a shape the ship no
  // longer has, which Claimed would miss because it compares with the current shape.
  int ClaimedCells() {
    int n = 0;
    for (Cell* c : board.Board()) n += c->ship != nullptr;
    return n;
  }
  // Drags a ship by its anchor and lets the frame after the release run (sounds start then).
  void DragTo(ShipKeeper* s, float x, float y, int frames = 5) {
    // Pressing at the ship's own position takes hold of its anchor, so the anchor ends up at (x,
    // y). Pressing another of its cells would move the anchor to that cell, as the tap test shows.
    DragWorld(world, s->transform().position(), W(x, y), frames);
    world.Step();
  }
  // Presses at a world point, holds for `frames` frames, releases.
  void Press(engine::Vec3 at, int frames) {
    engine::Input& input = InputOf(world);
    const engine::Vec2 screen = ScreenOf(world, at);
    input.PointerDown(screen);
    // The press itself is the first frame, so the loop adds frames - 1 moves on the spot. With
    // frames = 1 it adds none and the release follows the press directly.
    for (int i = 1; i < frames; ++i) input.PointerMove(screen);
    input.PointerUp(screen);
    testing_support::PlayInputScript(world);
    world.Step();
  }
  // Counts the starts of the type's clip by name since the last Teardown. Two types that shared a
  // clip would be counted together.
  int Heard(SoundType type) {
    auto* recorder = world.runtime().Module<engine::AudioSystem>().recorder();
    return recorder->Count(engine::NullAudioBackend::Call::Start, music->SourceOf(type)->clip()->name());
  }
  // A legal fleet, each ship object on its anchor cell.
  ::testing::AssertionResult LegalFleet() {
    const std::vector<ShipKeeper*>& ships = placer->GetAllShips();
    // The kit's check needs its namespace here, since this method has the same name and would hide
    // it. Its failure is passed on with its own message.
    if (auto legal = testing_support::LegalFleet(ships, board.Board()); !legal) return legal;
    for (ShipKeeper* s : ships) {
      // The anchor is the lowest column and row among the ship's cells; 10 is one above the
      // highest index, so the first cell replaces it. A ship on (3, 3), (3, 4) and (3, 5) must
      // have its object at (3, 3).
      int x = 10, y = 10;
      for (const Cell* c : s->ship()->Cells()) {
        x = std::min(x, c->boardCell->position.x);
        y = std::min(y, c->boardCell->position.y);
      }
      if (engine::Distance(s->transform().position(), At(x, y)->cellKeeper->WorldPosition()) > 1e-4f)
        return ::testing::AssertionFailure() << "a ship object is not on its anchor";
    }
    return ::testing::AssertionSuccess();
  }
  bool FinishShown() const { return finish->activeSelf(); }

  // The shared objects outlive the scene, as they do in the game.
  BoardSystem board;
  ShipPlaceSystemNotofier fleetHub;
  BattleSystemNotofier hub;
  LobbySystemNotofier lobby;
  GameSettingsSystem settings;
  // Members are destroyed in reverse order, so the world, declared after the board, the hubs and
  // the settings, goes first. Its components hold raw pointers to those objects; moving this line
  // above them would leave the pointers dangling during destruction.
  testing_support::TestWorld world;
  // The pointers from here on do not own anything: their objects belong to the world. Build sets
  // the scene's pointers anew, so one copied before a Teardown must not be used after it.
  MusicManager* music = nullptr;
  engine::GameObject* box = nullptr;
  engine::GameObject* finish = nullptr;
  engine::GameObject* rotate = nullptr;
  engine::GameObject* panel = nullptr;
  engine::Text* timerText = nullptr;
  BattleController* driver = nullptr;
  ShipPlacer* placer = nullptr;
  std::vector<engine::GameObject*> roots;
  std::vector<ActionId> quests;
  int exits = 0;
  int panelsHidden = 0;
};

TEST_F(ShipPlacerTest, SpawnsTheBoxFleetIntoItsPlacesAndStartsNotReady) {
  // Both sides are marked ready before the scene exists, so the checks for false below prove that
  // the start of the placement screen resets them.
  hub.SetPlayerReady(true);
  hub.SetEnemyReady(true);
  Build();
  ASSERT_EQ(placer->GetAllShips().size(), 3u);
  EXPECT_EQ(fleetHub.GetAllShips(), placer->GetAllShips());
  const std::vector<Spawn> fleet = SmallFleet();
  for (std::size_t i = 0; i < fleet.size(); ++i) {
    EXPECT_EQ(Ship(i)->ShipType, fleet[i].size);
    EXPECT_EQ(Ship(i)->VariantNumber(), fleet[i].horizontal);
    EXPECT_EQ(Ship(i)->transform().position(), fleet[i].at);
    // A waiting ship hangs under the box itself and not under the place it was spawned at.
    EXPECT_EQ(&Ship(i)->transform().parent()->gameObject(), box);
    EXPECT_FALSE(Ship(i)->OnBoard());
  }
  EXPECT_EQ(placer->GetShipForTutorial(), nullptr) << "no ship of size 4";
  EXPECT_FALSE(hub.PlayerReady());
  EXPECT_FALSE(hub.EnemyReady());
  EXPECT_FALSE(FinishShown());
  ASSERT_NE(placer->boardSprite(), nullptr);
  EXPECT_EQ(placer->boardSprite()->name(), "Backdrop");
  EXPECT_TRUE(placer->boardSprite()->activeSelf());
  EXPECT_FALSE(rotate->activeSelf());
}

TEST_F(ShipPlacerTest, ADraggedShipFloatsOnTheDragPlaneOverCellsShownGreenOrRed) {
  Build();
  DragTo(Ship(0), 3, 3);
  ShipKeeper* two = Ship(1);
  engine::Input& input = InputOf(world);
  // The pointer is pressed and moved but not released, so the preview can be read in the middle of
  // the drag.
  input.PointerDown(ScreenOf(world, two->transform().position()));
  input.PointerMove(ScreenOf(world, W(7, 1)));
  testing_support::PlayInputScript(world);
  EXPECT_EQ(placer->draggedShip(), two);
  // A dragged ship is held at z = -1, nearer to the camera than the cells and the waiting ships at
  // 0.
  EXPECT_LT(engine::Distance(two->transform().position(), {7, 1, -1}), 1e-4f);
  EXPECT_TRUE(placer->shipCanBePlaced());
  // The lying ship covers (7, 1) and (8, 1), so its ring reaches from column 6 to 9 and from row 0
  // to 2. The list takes both covered cells and two opposite corners of the ring.
  for (XY c : std::vector<XY>{{7, 1}, {8, 1}, {6, 0}, {9, 2}})
    EXPECT_EQ(ColourOf(c.first, c.second), CellKeeper::kAllowedColor);
  EXPECT_EQ(ColourOf(5, 1), engine::Color::White()) << "beyond the ring";

  // Next to the standing ship: the covered cells turn red and so does the ring around that ship.
  input.PointerMove(ScreenOf(world, W(4, 2)));
  testing_support::PlayInputScript(world);
  EXPECT_FALSE(placer->shipCanBePlaced());
  EXPECT_EQ(ColourOf(4, 2), CellKeeper::kNotAllowedColor);
  // The ship standing on (3, 3) to (3, 5) has a ring over columns 2 to 4 and rows 2 to 6, so this
  // is the corner farthest from the dragged ship.
  EXPECT_EQ(ColourOf(2, 6), CellKeeper::kNotAllowedColor) << "the ring of the ship it would touch";
  EXPECT_EQ(ColourOf(7, 1), engine::Color::White()) << "the last place's marks are wiped";
  input.PointerUp(ScreenOf(world, W(4, 2)));
  testing_support::PlayInputScript(world);
}

TEST_F(ShipPlacerTest, ADropOnFreeCellsLaysTheShipLegally) {
  Build();
  ShipKeeper* three = Ship(0);
  DragTo(three, 3, 3);
  EXPECT_TRUE(three->OnBoard());
  EXPECT_EQ(Claimed(three), (std::vector<XY>{{3, 3}, {3, 4}, {3, 5}}));
  EXPECT_EQ(three->transform().position(), W(3, 3));
  EXPECT_EQ(placer->draggedShip(), nullptr);
  EXPECT_EQ(placer->lastUsedShip(), three);
  EXPECT_TRUE(rotate->activeSelf());
  EXPECT_EQ(Heard(SoundType::PickUpUnit), 1);
  EXPECT_EQ(Heard(SoundType::PlaceUnit), 1);
  EXPECT_EQ(ColourOf(4, 4), engine::Color::White()) << "the marks of the drag are wiped";

  // Where its lying shape would stand there is no ship to pick.
  Press(W(5, 3), 6);
  EXPECT_EQ(Claimed(three), (std::vector<XY>{{3, 3}, {3, 4}, {3, 5}}));
  EXPECT_EQ(Heard(SoundType::PickUpUnit), 1);
}

TEST_F(ShipPlacerTest, ATouchingDropStaysRedUntilTheShipThatBlocksItMovesAway) {
  Build();
  ShipKeeper* three = Ship(0);
  ShipKeeper* two = Ship(1);
  DragTo(three, 3, 3);
  DragTo(two, 4, 6);  // (4, 6) touches (3, 5) diagonally
  EXPECT_FALSE(two->OnBoard());
  EXPECT_EQ(two->transform().position(), W(4, 6)) << "it stays where it was dropped";
  // A red ship still claims its cells although OnBoard is false, so tests must not take a claim
  // for a legal lay.
  EXPECT_EQ(Claimed(two), (std::vector<XY>{{4, 6}, {5, 6}}));
  EXPECT_EQ(ColourOf(4, 6), CellKeeper::kNotAllowedColor);
  EXPECT_EQ(Heard(SoundType::WrongPlace), 1);

  // The standing ship goes to (8, 0) to (8, 2), far from (4, 6). Its drop has the other ships
  // judged again, which frees the two-cell ship.
  DragTo(three, 8, 0);
  EXPECT_TRUE(three->OnBoard());
  EXPECT_TRUE(two->OnBoard()) << "legal again without being touched";
  EXPECT_EQ(Claimed(two), (std::vector<XY>{{4, 6}, {5, 6}}));
  EXPECT_EQ(ColourOf(4, 6), engine::Color::White());
}

TEST_F(ShipPlacerTest, ADropOverNoCellSendsTheShipBackToItsBoxPlace) {
  Build();
  ShipKeeper* two = Ship(1);
  DragTo(two, 5, 5);
  ASSERT_TRUE(two->OnBoard());
  placer->RotateShipCmd();  // even a turned ship goes back as it waited
  ASSERT_EQ(two->VariantNumber(), 0);
  // Column -3 is left of the board and the box starts at 11.5, so there is no cell under the
  // release. The way back restores the place and the variant together, here from 0 to the 1 it was
  // spawned with.
  DragTo(two, -3, 4);
  EXPECT_FALSE(two->OnBoard());
  EXPECT_EQ(two->transform().position(), (engine::Vec3{14, 5, 0}));
  EXPECT_EQ(two->VariantNumber(), 1);
  EXPECT_EQ(ClaimedCells(), 0);
  EXPECT_EQ(placer->lastUsedShip(), nullptr);
  EXPECT_FALSE(rotate->activeSelf());
  // Two different sounds tell the failures apart: WrongPosition when the ship goes back to the
  // box, WrongPlace when it stays on the board in red.
  EXPECT_EQ(Heard(SoundType::WrongPosition), 1);
}

TEST_F(ShipPlacerTest, AShipHangingOffTheBoardIsRedAndClaimsOnlyTheCellsUnderIt) {
  Build();
  ShipKeeper* three = Ship(0);
  // The legal lay comes first so that there are old claims on (3, 3) to (3, 5) that the second
  // drag has to release.
  DragTo(three, 3, 3);
  DragTo(three, 5, 9, 3);  // its second cell would stand at y = 10, its third at 11
  EXPECT_FALSE(three->OnBoard());
  EXPECT_EQ(Claimed(three), (std::vector<XY>{{5, 9}}));
  EXPECT_EQ(ClaimedCells(), 1) << "no cell of its earlier place stays claimed";
  EXPECT_EQ(ColourOf(3, 5), engine::Color::White());
  EXPECT_EQ(Heard(SoundType::WrongPlace), 1);
}

TEST_F(ShipPlacerTest, ATapOnAShipInTheBoxNeitherMovesNorTurnsIt) {
  Build();
  ShipKeeper* three = Ship(0);
  // The tap is short enough to turn a ship on the board, but its release is over no cell, so the
  // ship is sent back to the place it already has.
  TapWorld(world, three->transform().position());
  world.Step();
  EXPECT_EQ(three->transform().position(), (engine::Vec3{12, 0, 0}));
  EXPECT_EQ(three->VariantNumber(), 0);
  EXPECT_FALSE(three->OnBoard());
  EXPECT_EQ(Heard(SoundType::WrongPosition), 1);
  EXPECT_EQ(Heard(SoundType::TurningUnit), 0);
}

// A press on the middle cell of a standing ship re-lays it with its anchor there; only a press
// shorter than shortKlickTime (0.1 s) then turns it about that cell.
TEST_F(ShipPlacerTest, AShortTapOnABoardShipTurnsItAboutTheCellUnderThePointerALongPressDoesNot) {
  struct Case {
    const char* name;
    int frames;  // 1/30 s each
    // Doubles as the expected count of turning sounds: 1 when the press turned the ship, 0 when it
    // did not.
    int variant;
    std::vector<XY> cells;
  };
  for (const Case& c :
       {Case{"tap", 1, 1, {{3, 4}, {4, 4}, {5, 4}}}, Case{"long press", 6, 0, {{3, 4}, {3, 5}, {3, 6}}}}) {
    Build();
    ShipKeeper* three = Ship(0);
    DragTo(three, 3, 3);
    // The ship stands on (3, 3) to (3, 5). Pressing (3, 4) moves its anchor there, giving (3, 4)
    // to (3, 6); one frame, about 0.03 s, then turns it to (3, 4) to (5, 4), while six frames, 0.2
    // s, leave it standing.
    Press(W(3, 4), c.frames);
    EXPECT_EQ(three->VariantNumber(), c.variant) << c.name;
    EXPECT_EQ(Claimed(three), c.cells) << c.name;
    EXPECT_TRUE(three->OnBoard()) << c.name;
    EXPECT_EQ(three->transform().position(), W(3, 4)) << c.name;
    EXPECT_EQ(Heard(SoundType::TurningUnit), c.variant) << c.name;
    Teardown();
  }
}

TEST_F(ShipPlacerTest, TheRotateCommandTurnsTheLastUsedShipAndATurnOffTheBoardLeavesItRed) {
  struct Case {
    const char* name;
    float x, y;
    bool legal;
    // In the second case the turned ship would need (8, 0), (9, 0) and (10, 0). The last is off
    // the board, so two claimed cells are expected and the lay is red.
    std::vector<XY> cells;
  };
  for (const Case& c : {Case{"room to turn", 2, 2, true, {{2, 2}, {3, 2}, {4, 2}}},
                        Case{"turn off the board", 8, 0, false, {{8, 0}, {9, 0}}}}) {
    Build();
    ShipKeeper* three = Ship(0);
    DragTo(three, c.x, c.y);
    // No ship is named: the command turns the one laid last, so the drag just before it decides
    // which.
    placer->RotateShipCmd();
    world.Step();
    EXPECT_EQ(three->VariantNumber(), 1) << c.name;
    EXPECT_EQ(three->OnBoard(), c.legal) << c.name;
    EXPECT_EQ(Claimed(three), c.cells) << c.name;
    EXPECT_EQ(Heard(SoundType::TurningUnit), 1) << c.name;
    // The turn is made and heard in both cases; the illegal one is followed by a warning sound and
    // is not undone.
    EXPECT_EQ(Heard(SoundType::WrongPosition), c.legal ? 0 : 1) << c.name;
    Teardown();
  }
}

TEST_F(ShipPlacerTest, WhileTheTutorialRunsOnlyItsShipCanBePickedAndWhilePausedNone) {
  // The first ship has four cells, the size GetShipForTutorial looks for, so the other one must
  // refuse the drag.
  Build({{{12, 0, 0}, 4, 0}, {{14, 5, 0}, 2, 1}});
  settings.IsRuningTutorial = true;
  DragTo(Ship(1), 5, 5);
  EXPECT_FALSE(Ship(1)->OnBoard());
  EXPECT_EQ(Ship(1)->transform().position(), (engine::Vec3{14, 5, 0}));
  ASSERT_EQ(placer->GetShipForTutorial(), Ship(0));
  GamePause::Pause = true;
  DragTo(Ship(0), 1, 1);
  EXPECT_FALSE(Ship(0)->OnBoard());
  GamePause::Pause = false;
  // The tutorial is still running here. The same drag now works, which shows that the pause alone
  // stopped it a moment ago.
  DragTo(Ship(0), 1, 1);
  EXPECT_TRUE(Ship(0)->OnBoard());
}

TEST_F(ShipPlacerTest, TheAutomaticPlacementLaysTheWholeShippedFleetLegallyEveryTime) {
  Build(ShippedFleet());
  ASSERT_EQ(placer->GetAllShips().size(), world.runtime().Module<ShipTemplates>().table().fleet.size());
  // One ship laid by hand makes the first run start from a partly filled board. It also sets the
  // last used ship, which the automatic placement has to clear again.
  DragTo(Ship(0), 4, 4);
  for (int run = 0; run < 200; ++run) {
    // From the second run on the whole fleet is already placed, so the old claims must be given up
    // before the new ones, or the cells would fill up. The assertion stops at the first bad layout
    // and names its run.
    placer->AutoPlace();
    ASSERT_TRUE(LegalFleet()) << "run " << run;
  }
  EXPECT_TRUE(placer->autoPlacedUsed);
  EXPECT_EQ(placer->lastUsedShip(), nullptr);
  world.Step();
  EXPECT_FALSE(rotate->activeSelf());
  EXPECT_TRUE(FinishShown());
  // The backdrop of the box is hidden too, now that no ship waits in it.
  EXPECT_FALSE(placer->boardSprite()->activeSelf());
}

TEST_F(ShipPlacerTest, TheFinishButtonOnlyWorksWithTheWholeFleetPlaced) {
  Build();
  TapElement(world, *finish);
  EXPECT_FALSE(hub.PlayerReady()) << "hidden while nothing is placed";

  DragTo(Ship(0), 1, 1);
  DragTo(Ship(1), 5, 1);
  EXPECT_FALSE(FinishShown());
  DragTo(Ship(2), 8, 8);
  EXPECT_TRUE(FinishShown());
  // The lying ship holds (5, 1) and (6, 1), so (6, 2) is directly next to it. The button has to
  // disappear again, not just stay away until the fleet is first complete.
  DragTo(Ship(2), 6, 2);  // touches the lying ship
  EXPECT_FALSE(FinishShown());
  TapElement(world, *finish);
  EXPECT_FALSE(hub.PlayerReady());

  DragTo(Ship(2), 8, 8);
  ASSERT_TRUE(FinishShown());
  TapElement(world, *finish);
  EXPECT_TRUE(hub.PlayerReady());
  EXPECT_TRUE(LegalFleet());
}

// What finishing raises against the computer, and the quest step for each way of placing.
TEST_F(ShipPlacerTest, FinishWorkDeclaresThePlayerReadyAndMovingFirstAgainstTheComputer) {
  for (bool automatic : {false, true}) {
    // The list of quest steps belongs to the fixture and not to the scene, so Teardown leaves it
    // alone and each round has to empty it.
    quests.clear();
    Build();
    if (automatic) {
      placer->AutoPlace();
    } else {
      DragTo(Ship(0), 1, 1);
      DragTo(Ship(1), 5, 1);
      DragTo(Ship(2), 8, 8);
    }
    world.AdvanceSeconds(0.6);  // the finish button has grown in
    // Has to be declared before the subscriptions: their callbacks write into it by reference, and
    // being declared later they are destroyed before it.
    std::vector<std::string> raised;
    // This round's own listeners; they end with the round and leave every other listener alone.
    std::vector<engine::Subscription> listening;
    listening.push_back(hub.OnPlayerMoveTimerStart.Subscribe([&](bool on, float time) {
      raised.push_back("timer " + std::to_string(on) + " " + std::to_string(static_cast<int>(time)));
    }));
    listening.push_back(hub.OnPlayerReady.Subscribe([&] { raised.push_back("ready"); }));
    listening.push_back(
        hub.OnSwitchToPlayerMove.Subscribe([&](bool on) { raised.push_back("switch " + std::to_string(on)); }));
    listening.push_back(hub.OnPlayerStateChange.Subscribe(
        [&](BattleStates s) { raised.push_back(std::string("state ") + ToString(s)); }));
    // Pausing the sound first gives the check below something to prove: finishing has to switch it
    // on again.
    world.runtime().Module<engine::AudioSystem>().SetPaused(true);
    const double before = world.runtime().monotonic().Seconds();

    TapElement(world, *finish);
    EXPECT_EQ(quests, (std::vector<ActionId>{automatic ? ActionId::SetUnitsAuto : ActionId::SetUnits}));
    // The order is checked as well as the content: the timer stops first, then the player is
    // declared ready, and the move and the state follow. The timer's entry reads as off with a
    // time of 15.
    EXPECT_EQ(raised, (std::vector<std::string>{"timer 0 15", "ready", "switch 1", "state PlayerTurn"}));
    EXPECT_GT(driver->placedTime, before);
    EXPECT_LE(driver->placedTime, world.runtime().monotonic().Seconds());
    EXPECT_FALSE(world.runtime().Module<engine::AudioSystem>().paused());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(placer->boardSprite()->activeSelf());
    EXPECT_FALSE(placer->enabled());
    // Dragging had lifted the ships to z = -1; finishing puts each back to the depth it had in the
    // box.
    for (ShipKeeper* s : placer->GetAllShips())
      EXPECT_EQ(s->transform().position().z, placer->shipDefaultPos().at(s).Pos.z);
    // The sounds asked for during the tap start in the next frame, so they can be counted only
    // after it.
    world.Step();
    EXPECT_EQ(Heard(SoundType::RoundBeggin), 1);
    EXPECT_TRUE(world.runtime().Module<engine::AudioSystem>().recorder()->IsAudible(
        music->SourceOf(SoundType::BackgoundMusicOnPlay)->clip()->name()));

    // A second call only hides the panels again: no second ready, no second quest step.
    panel->SetActive(true);
    placer->FinishWork();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(quests.size(), 1u);
    EXPECT_EQ(raised.size(), 4u);
    listening.clear();
    // The hub outlives the scene and still says PlayerTurn, so it is put back before the next
    // round builds its own placement screen. The listeners have been dropped just before and do
    // not record this.
    hub.SetPlayerState(BattleStates::PlacingShips);
    Teardown();
  }
}

TEST_F(ShipPlacerTest, AtTheEndOfTheNetworkCountdownTheDragEndsTheFleetIsPlacedAndTheScreenFinishes) {
  // Both settings are made before Build. A local game would have no such countdown, and the short
  // time keeps the test quick.
  settings.SetLocalGame(false);
  settings.ShipPlaceTime = 3;
  Build(ShippedFleet());
  int switches = 0;
  hub.OnSwitchToPlayerMove.Add([&](bool) { ++switches; });
  world.AdvanceSeconds(1.0);
  // Build has already run one frame, so slightly less than 2 s are left after this second, and
  // cutting off gives 1 where rounding would give 2.
  EXPECT_EQ(timerText->text, "1") << "whole seconds left, cut off below";
  EXPECT_EQ(placer->countdownText(), "1");

  engine::Input& input = InputOf(world);
  input.PointerDown(ScreenOf(world, Ship(0)->transform().position()));
  input.PointerMove(ScreenOf(world, W(4, 4)));
  testing_support::PlayInputScript(world);
  // The drag is deliberately left open: the countdown has to end it without a release from the
  // player.
  ASSERT_EQ(placer->draggedShip(), Ship(0));
  GamePause::Pause = true;  // the countdown runs on while the game is paused
  ASSERT_TRUE(world.RunUntil([&] { return placer->wasCalledToStart(); }, 3));
  EXPECT_EQ(placer->draggedShip(), nullptr);
  EXPECT_EQ(timerText->text, "0");
  EXPECT_EQ(panelsHidden, 2);
  EXPECT_TRUE(LegalFleet());
  // Placing and finishing are two steps: the fleet lies legally at once, and the ready signal
  // comes a second later.
  EXPECT_FALSE(hub.PlayerReady());
  GamePause::Pause = false;
  input.PointerUp(ScreenOf(world, W(4, 4)));

  // 0.85 s and the single frame of the press below stay under the one second; the further 0.2 s go
  // past it, to about 1.08 s.
  world.AdvanceSeconds(0.85);
  EXPECT_FALSE(hub.PlayerReady()) << "finishing waits 1 s";
  input.PointerDown(ScreenOf(world, Ship(0)->transform().position()));
  world.Step();
  EXPECT_EQ(placer->draggedShip(), nullptr) << "the placed fleet can no longer be picked";
  input.PointerUp(ScreenOf(world, Ship(0)->transform().position()));
  world.AdvanceSeconds(0.2);
  EXPECT_TRUE(hub.PlayerReady());
  EXPECT_TRUE(LegalFleet());
  EXPECT_EQ(quests, (std::vector<ActionId>{ActionId::SetUnitsAuto}));
  EXPECT_EQ(switches, 0) << "in a network game the first mover is not decided here";
  EXPECT_EQ(hub.PlayerState(), BattleStates::PlacingShips);
  // Still 2 from the end of the countdown, so finishing did not hide those panels a second time.
  EXPECT_EQ(panelsHidden, 2);
}

TEST_F(ShipPlacerTest, AfterALostConnectionTheCountdownHoldsTheFinishButtonStaysHiddenAndThePlayerMayLeave) {
  // A network game with plenty of time left, so that the countdown cannot reach its end during the
  // test and finish by itself.
  settings.SetLocalGame(false);
  settings.ShipPlaceTime = 30;
  Build(ShippedFleet());
  placer->ExitIfDisconnected();
  EXPECT_EQ(exits, 0) << "leaving is for a lost connection";
  placer->AutoPlace();
  // The button has to be visible first, otherwise its absence after the lost connection would
  // prove nothing.
  ASSERT_TRUE(FinishShown());
  world.AdvanceSeconds(1.5);
  lobby.ConnectionLost();
  EXPECT_FALSE(FinishShown());
  const std::string shown = timerText->text;
  const float left = placer->timeToStart();
  world.AdvanceSeconds(5);
  EXPECT_EQ(timerText->text, shown);
  // Compared exactly: a single frame of counting in those five seconds would already change the
  // value.
  EXPECT_EQ(placer->timeToStart(), left);
  // Laying a legal fleet normally brings the button up, so this checks that the lost connection
  // outweighs the layout.
  placer->AutoPlace();
  EXPECT_FALSE(FinishShown());
  placer->ExitIfDisconnected();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(hub.PlayerReady());
}

}  // namespace

TEST_F(ShipPlacerTest, TurningAShipIntoAnotherKeepsBothRedUntilTheLayoutIsLegalAgain) {
  Build();
  ShipKeeper* three = Ship(0);
  ShipKeeper* two = Ship(1);
  DragTo(two, 5, 3);
  // Laid second so that it is the last used ship, the one the rotate command will turn. Both lays
  // are legal: its ring ends at column 4 and the other ship starts at 5.
  DragTo(three, 3, 3);
  ASSERT_TRUE(three->OnBoard());
  ASSERT_TRUE(two->OnBoard());
  placer->RotateShipCmd();  // lying, it would cover (5, 3), which the two-cell ship holds
  world.Step();
  // A tap on an empty cell, well away from both ships. Its release makes the placer paint the
  // board again, and the red marks must survive that.
  TapWorld(world, W(8, 8));
  world.Step();
  // The first four are the cells the two ships cover together, (5, 3) being shared. The other four
  // belong to the rings around them.
  for (XY c : std::vector<XY>{{3, 3}, {4, 3}, {5, 3}, {6, 3}, {2, 3}, {4, 4}, {7, 3}, {3, 2}})
    EXPECT_EQ(ColourOf(c.first, c.second), CellKeeper::kNotAllowedColor) << c.first << "," << c.second;
  EXPECT_FALSE(three->OnBoard());
  EXPECT_FALSE(two->OnBoard());
}

TEST_F(ShipPlacerTest, TurningAShipLaidRedOverAnotherKeepsTheWarningAndTheFinishButtonAway) {
  // The shipped fleet, so the finish button would show for a legal layout of it.
  Build(ShippedFleet());
  ShipKeeper* four = nullptr;
  ShipKeeper* three = nullptr;
  // Takes the first ship of each of the two sizes, as the fleet may hold several.
  for (ShipKeeper* s : placer->GetAllShips()) {
    if (s->ShipType == 4 && !four) four = s;
    if (s->ShipType == 3 && !three) three = s;
  }
  ASSERT_TRUE(four && three);
  placer->AutoPlace();
  world.Step();
  ASSERT_TRUE(FinishShown());
  // The three-cell ship dropped with its anchor on a cell the four-cell ship holds: red.
  const Cell* held = nullptr;
  // The loop runs through to leave the last cell of the ship in held. The automatic placement
  // decides where that is, so the test asks the ship instead of naming coordinates.
  for (const Cell* c : four->ship()->Cells()) held = c->boardCell;
  ASSERT_NE(held, nullptr);
  DragTo(three, static_cast<float>(held->position.x), static_cast<float>(held->position.y));
  ASSERT_FALSE(three->OnBoard());
  ASSERT_FALSE(FinishShown());
  // The second turn brings the ship back to the variant it was dropped in, so both of its shapes
  // are tried on the held cell.
  for (int turn = 1; turn <= 2; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    placer->RotateShipCmd();  // the rotate button: the ship turns about the held cell, into the other ship either way
    world.Step();
    TapWorld(world, W(20, 20));  // a release elsewhere redraws the board, as the button's own release does
    world.Step();
    EXPECT_FALSE(three->OnBoard());
    EXPECT_FALSE(four->OnBoard());
    EXPECT_FALSE(FinishShown());
    int red = 0;
    for (Cell* c : board.Board()) red += ColourOf(c->position.x, c->position.y) == CellKeeper::kNotAllowedColor;
    // The number of red cells depends on where the automatic placement put the ships, so it is
    // enough that there are some.
    EXPECT_GT(red, 0) << "the overlap shows its warning";
    EXPECT_EQ(Claimed(three).empty(), false) << "the turned ship still claims the cells it covers";
  }
  // Taken off the other ship, the layout is legal again and the finish button comes back.
  placer->AutoPlace();
  world.Step();
  EXPECT_TRUE(LegalFleet());
  EXPECT_TRUE(FinishShown());
}
