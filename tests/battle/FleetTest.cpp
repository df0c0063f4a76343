// Ship shapes, the ship keeper's variants and sinking, and the ship templates from data.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/fleet/IShipView.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/fleet/ShipTemplateTable.h"
#include "battle/fleet/ShipTemplates.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "tests/support/TestWorld.h"

namespace {

using XY = std::pair<int, int>;

// Turns cells into plain pairs in the same order, so a test can compare a whole list at once. Each
// pointer must be non-null.
std::vector<XY> Positions(const std::vector<Cell*>& cells) {
  std::vector<XY> out;
  for (const Cell* c : cells) out.emplace_back(c->position.x, c->position.y);
  return out;
}

class ShipShapeTest : public ::testing::Test {
 protected:
  // Builds a new ship for each call. The anchor is given in GetCell coordinates, where y counts
  // from the bottom, and defaults to the bottom-left cell.
  Ship* Make(std::vector<Column> columns, IntVector2 anchor = {0, 0}) {
    Ship* s = world.CreateWith<Ship>("Shape");
    s->SetShape(std::move(columns), anchor);
    return s;
  }
  testing_support::TestWorld world;
};

// Two vertical counts meet here: position.y runs from the top, while the y of GetCell runs from
// the bottom. In a column of four, GetCell(0, 3) is the top cell with position (0,0), as 4 - 1 - 3
// = 0, and the start cell GetCell(0, 0) has position (0,3).
TEST_F(ShipShapeTest, AVerticalShapeListsItsCellsFromTheBottomUp) {
  Ship* s = Make({Column{{1, 1, 1, 1}}});
  EXPECT_EQ(s->sizeX(), 1);
  EXPECT_EQ(s->sizeY(), 4);
  // Position is (column, index from the top); the first entry of the column is the top cell.
  EXPECT_EQ(Positions(s->Cells()), (std::vector<XY>{{0, 3}, {0, 2}, {0, 1}, {0, 0}}));
  EXPECT_EQ(s->GetCell(0, 3)->position, IntVector2(0, 0));
  EXPECT_EQ(s->startCell(), s->GetCell(0, 0));
  // Shape links use the board's directions: up is BorderCell[0].
  EXPECT_EQ(s->Cells()[0]->BorderCell[0], s->Cells()[1]);
  // Index 4 points down, and nothing lies below the bottom cell, so the link is null.
  EXPECT_EQ(s->Cells()[0]->BorderCell[4], nullptr);
}

// Four columns of one entry each make a row. The anchor (2,0) picks the third cell, so the start
// cell need not be the first in the list.
TEST_F(ShipShapeTest, AHorizontalShapeListsItsCellsFromLeftToRight) {
  Ship* s = Make({Column{{1}}, Column{{1}}, Column{{1}}, Column{{1}}}, {2, 0});
  EXPECT_EQ(Positions(s->Cells()), (std::vector<XY>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
  EXPECT_EQ(s->startCell(), s->GetCell(2, 0));
  // Index 2 links to the right and index 6 to the left.
  EXPECT_EQ(s->Cells()[1]->BorderCell[2], s->Cells()[2]);
  EXPECT_EQ(s->Cells()[1]->BorderCell[6], s->Cells()[0]);
}

// The tallest column sets the height, here 2. The middle column has one entry, which fills the top
// row and leaves GetCell(1, 0) empty; the last column starts with 0, so only its bottom cell
// exists. That makes 2 + 1 + 1 = 4 cells.
TEST_F(ShipShapeTest, ShortColumnsAlignToTheTopAndGapsStayEmpty) {
  Ship* s = Make({Column{{1, 1}}, Column{{1}}, Column{{0, 1}}});
  EXPECT_EQ(s->sizeY(), 2);
  EXPECT_NE(s->GetCell(1, 1), nullptr);
  EXPECT_EQ(s->GetCell(1, 0), nullptr);
  EXPECT_EQ(s->GetCell(2, 1), nullptr);
  EXPECT_NE(s->GetCell(2, 0), nullptr);
  EXPECT_EQ(s->Cells().size(), 4u);
  // Diagonal link from the bottom-left to the top of the middle column.
  EXPECT_EQ(s->GetCell(0, 0)->BorderCell[1], s->GetCell(1, 1));
  // Columns outside 0 to 2 give null and not an error, so callers can probe neighbours without
  // checking the range first.
  EXPECT_EQ(s->GetCell(-1, 0), nullptr);
  EXPECT_EQ(s->GetCell(3, 0), nullptr);
}

TEST_F(ShipShapeTest, AnIgnoredShapeHasNoCellsAndNoAnchor) {
  Ship* s = world.CreateWith<Ship>("Ignored");
  // The flag is raised before SetShape, and the shape passed has two filled entries, so the empty
  // result comes from the flag and not from the data.
  s->IngoreLogic = true;
  s->SetShape({Column{{1, 1}}}, {0, 0});
  EXPECT_TRUE(s->Cells().empty());
  EXPECT_EQ(s->startCell(), nullptr);
}

// A ship view that records what it was asked.
struct SpyShipView : IShipView {
  void RotateShip(int v) override { rotations.push_back(v); }
  void BlowConfitie(const std::vector<Cell*>& cells, const std::string& effect) override {
    // Only the number of cells and the effect are kept, which is enough to tell which shape was
    // passed without holding on to its pointers.
    bursts.push_back({cells.size(), effect});
  }
  void SinkAnimation(const std::vector<engine::Handle<engine::GameObject>>&, const std::vector<Cell*>& cells,
                     const std::string& effect) override {
    sinks.push_back({cells.size(), effect});
  }
  void SetShown(bool) override {}
  std::vector<int> rotations;
  std::vector<std::pair<std::size_t, std::string>> bursts, sinks;
};

// Makes real ships from the loaded templates, but lets a test watch them through a hub and a spy
// view of its own.
class ShipKeeperTest : public ::testing::Test {
 protected:
  ShipKeeperTest() {
    // Must come before Make, which instantiates ships by template path.
    templates.Load();
    hub.m_ShipPack.ConfitieEffect = "Effects/Confetti";
  }
  ShipKeeper* Make(int size, bool withView = true) {
    // The size must be one that has a template, 1 to 4. For a path without one Instantiate gives
    // null, and the next line would dereference it.
    auto* go = world.runtime().Instantiate(ShipTemplateTable::PrefabPath("Classic", size));
    auto* keeper = go->GetComponent<ShipKeeper>();
    // The hub is attached before the world steps, because a ship registers with it when it starts.
    keeper->m_shipNotifier = &hub;
    if (withView) keeper->shipView = &view;
    return keeper;
  }
  testing_support::TestWorld world;
  // Taken from the world's runtime, so the world has to be declared above it.
  ShipTemplates& templates = world.runtime().Module<ShipTemplates>();
  ShipPlaceSystemNotofier hub;
  SpyShipView view;
};

// With two variants the number goes 0, 1, 0, and the view is told the new number after each turn.
// The current ship is the entry of shipAllVariants at that number.
TEST_F(ShipKeeperTest, NextVariantAlternatesAndTurnsTheView) {
  ShipKeeper* s = Make(3);
  EXPECT_EQ(s->VariantNumber(), 0);
  s->NextVariant();
  EXPECT_EQ(s->VariantNumber(), 1);
  EXPECT_EQ(s->ship(), s->shipAllVariants()[1]);
  s->NextVariant();
  EXPECT_EQ(s->VariantNumber(), 0);
  EXPECT_EQ(view.rotations, (std::vector<int>{1, 0}));
}

// Valid numbers are 0 and 1, so 2 tests the first value past the end and -1 the one before the
// start. The closing valid call shows that the view was attached and listening, so its silence
// until then means something.
TEST_F(ShipKeeperTest, AnOutOfRangeVariantIsIgnoredAndTheViewUntouched) {
  ShipKeeper* s = Make(2);
  s->SetVariantNumber(2);
  s->SetVariantNumber(-1);
  EXPECT_EQ(s->VariantNumber(), 0);
  EXPECT_TRUE(view.rotations.empty());
  s->SetVariantNumber(1);
  EXPECT_EQ(view.rotations, std::vector<int>{1});
}

// A keeper may have no view; the variant still has to change, since placement depends on the shape
// and not on the picture.
TEST_F(ShipKeeperTest, TurningWithoutAViewStillTurns) {
  ShipKeeper* s = Make(2, false);
  s->NextVariant();
  EXPECT_EQ(s->VariantNumber(), 1);
}

// The ship is added by hand first and starts during the step, so the hub is offered it twice and
// must keep a single entry.
TEST_F(ShipKeeperTest, AStartedShipRegistersWithItsHubOnce) {
  ShipKeeper* s = Make(1);
  hub.AddShip(s);
  world.Step();
  EXPECT_EQ(hub.GetAllShips(), std::vector<ShipKeeper*>{s});
}

// Laying the ship raises "placed" before "ready", so a listener to the second can rely on the
// first having been handled.
TEST_F(ShipKeeperTest, OnBoardTellsTheHub) {
  ShipKeeper* s = Make(1);
  std::vector<std::string> seen;
  hub.OnShipPlaceOnBoard.Add([&](ShipKeeper*) { seen.push_back("placed"); });
  hub.OnShipRemoveFromBoard.Add([&](ShipKeeper*) { seen.push_back("removed"); });
  hub.OnAllShipsReady.Add([&] { seen.push_back("ready"); });
  hub.OnShipsNotReady.Add([&] { seen.push_back("not ready"); });
  s->SetOnBoard(true);
  s->SetOnBoard(false);
  // Taking a ship off raises only "removed": readiness is re-checked by the next lay.
  EXPECT_EQ(seen, (std::vector<std::string>{"placed", "ready", "removed"}));
}

// The keeper passes on the cells of its current variant, four for this size, with the effect name
// from the hub's ship pack.
TEST_F(ShipKeeperTest, ConfettiAndTheDelayedSinkingGoToTheViewOverTheCurrentShape) {
  ShipKeeper* s = Make(4);
  s->BlowConfitie();
  ASSERT_EQ(view.bursts.size(), 1u);
  EXPECT_EQ(view.bursts[0], (std::pair<std::size_t, std::string>{4, "Effects/Confetti"}));
  s->SinkAnimation(3.f);
  // Checked on both sides of the three-second delay: nothing at 2.9 seconds, one sinking at 3.1.
  world.AdvanceSeconds(2.9);
  EXPECT_TRUE(view.sinks.empty());
  world.AdvanceSeconds(0.2);
  EXPECT_EQ(view.sinks.size(), 1u);
}

// Objects stuck in the hull are moved under bulletInBodyHolder. With no view to sink them, the
// keeper hides them itself after the delay; activeSelf reads the bullet's own flag, so hiding only
// its holder would not pass.
TEST_F(ShipKeeperTest, WithoutAViewTheSinkingHidesTheStuckObjects) {
  ShipKeeper* s = Make(2, false);
  auto* bullet = world.Create("Bullet");
  s->AddObejctsOnSinkDisable(bullet);
  EXPECT_EQ(bullet->transform().parent(), &s->bulletInBodyHolder->transform());
  s->SinkAnimation(1.f);
  world.AdvanceSeconds(1.1);
  EXPECT_FALSE(bullet->activeSelf());
}

TEST(ShipTemplatesTest, TheShippedDataMakesAShipOfEverySizeAndSkin) {
  testing_support::TestWorld world;
  auto& templates = world.runtime().Module<ShipTemplates>();
  std::vector<std::string> dressed;
  // Registered before Load, so the dresser cannot miss the first template.
  templates.AddDresser([&](ShipKeeper& ship, const std::string& skin) {
    dressed.push_back(skin + " " + std::to_string(ship.ShipType));
  });
  ASSERT_TRUE(templates.Load());
  ASSERT_GE(templates.table().skins.size(), 2u);
  EXPECT_EQ(templates.table().fleet.size(), 10u);
  for (const auto& skin : templates.table().skins)
    for (int size = 1; size <= 4; ++size) {
      // The path is written out here and not taken from PrefabPath, so a change to the helper's
      // naming shows up as a failure.
      auto* go = world.runtime().Instantiate("GameShips/Ships " + skin + "/Ship " + skin + " " + std::to_string(size));
      ASSERT_NE(go, nullptr) << skin << " " << size;
      auto* keeper = go->GetComponent<ShipKeeper>();
      ASSERT_NE(keeper, nullptr);
      EXPECT_EQ(keeper->ShipType, size);
      ASSERT_EQ(keeper->shipAllVariants().size(), 2u);
      // Variant 0 is one column wide and variant 1 is one row high. For a ship of size 1 both are
      // the same single cell.
      EXPECT_EQ(keeper->shipAllVariants()[0]->sizeX(), 1);
      EXPECT_EQ(keeper->shipAllVariants()[1]->sizeY(), 1);
      for (Ship* v : keeper->shipAllVariants()) {
        EXPECT_EQ(static_cast<int>(v->Cells().size()), size);
        EXPECT_NE(v->startCell(), nullptr);
        // Each variant points back to the keeper instantiated here, so a cell's ship can be traced
        // to the right copy and not to its template.
        EXPECT_EQ(v->shipKeeper, keeper);
      }
    }
  // Counted after the loop: once for each skin and each of the four sizes, however many ships were
  // instantiated.
  EXPECT_EQ(dressed.size(), templates.table().skins.size() * 4);
  EXPECT_EQ(dressed.front(), "Classic 1");
  EXPECT_EQ(world.runtime().Instantiate("GameShips/Ships Classic/Ship Classic 5"), nullptr);
}

// One broken table: name labels the failure and text is the whole document to parse.
struct BadTable {
  const char* name;
  std::string text;
  std::string entry;  // what the error must name
};

// Gives templates for sizes 1 and 4 only, so a fleet entry of size 3 has nothing to refer to.
std::string Sizes() {
  return R"("sizes": [
    {"size": 1, "variants": [{"columns": [[1]], "anchor": [0, 0]}, {"columns": [[1]], "anchor": [0, 0]}]},
    {"size": 4, "variants": [{"columns": [[1, 1, 1, 1]], "anchor": [0, 0]},
                             {"columns": [[1], [1], [1], [1]], "anchor": [0, 0]}]}])";
}
std::string Fleet(const std::string& entries) { return "\"fleet\": [" + entries + "]"; }
// An acceptable fleet: five ships, one of them with four cells. Four entries leave isHorizontal
// out, so the field is optional; the last one sets it, which is why the good table is checked at
// fleet[4].
const std::string kFive = R"({"size": 4}, {"size": 1}, {"size": 1}, {"size": 1}, {"size": 1, "isHorizontal": 1})";

TEST(ShipTemplateTableTest, AGoodTableParses) {
  std::string error;
  auto table = ShipTemplateTable::Parse("{\"skins\": [\"Classic\", \"Pirate\"], " + Sizes() + ", " + Fleet(kFive) + "}",
                                        "t.json", error);
  ASSERT_TRUE(table) << error;
  EXPECT_EQ(table->fleet.size(), 5u);
  EXPECT_EQ(table->fleet[4].isHorizontal, 1);
}

// Each row breaks one rule and leaves the text around it valid where it can. The number in
// sizes[2] is the ship's size, not a position, as that row has only one entry; the number in
// fleet[5] is a position, as kFive fills 0 to 4.
TEST(ShipTemplateTableTest, ABadTableIsRefusedNamingFileAndEntry) {
  const std::string skins = "\"skins\": [\"Classic\"], ";
  // The rows with a broken size define no template for size 4, which kFive needs, yet the error
  // must name the size. Sizes are therefore judged before the fleet is matched to them.
  const std::vector<BadTable> cases = {
      {"not json", "{", "t.json: file"},
      {"no default skin", "{\"skins\": [\"Pirate\"], " + Sizes() + ", " + Fleet(kFive) + "}", "skins"},
      {"repeated skin", "{\"skins\": [\"Classic\", \"Classic\"], " + Sizes() + ", " + Fleet(kFive) + "}", "skins"},
      {"bent shape",
       "{" + skins +
           R"("sizes": [{"size": 2, "variants": [{"columns": [[1, 0]], "anchor": [0, 0]},
               {"columns": [[1], [1]], "anchor": [0, 0]}]}], )" +
           Fleet(kFive) + "}",
       "sizes[2].vertical"},
      {"anchor off the shape",
       "{" + skins +
           R"("sizes": [{"size": 1, "variants": [{"columns": [[1]], "anchor": [0, 0]},
               {"columns": [[1]], "anchor": [1, 0]}]}], )" +
           Fleet(kFive) + "}",
       "sizes[1].horizontal"},
      {"one variant",
       "{" + skins + R"("sizes": [{"size": 1, "variants": [{"columns": [[1]], "anchor": [0, 0]}]}], )" + Fleet(kFive) +
           "}",
       "sizes[1]"},
      {"fleet size without template", "{" + skins + Sizes() + ", " + Fleet(kFive + R"(, {"size": 3})") + "}",
       "fleet[5]"},
      {"too small a fleet", "{" + skins + Sizes() + ", " + Fleet(R"({"size": 4}, {"size": 1})") + "}", "fleet"},
      {"no four-cell ship",
       "{" + skins + Sizes() + ", " + Fleet(R"({"size": 1}, {"size": 1}, {"size": 1}, {"size": 1}, {"size": 1})") + "}",
       "fleet"},
      {"bad orientation", "{" + skins + Sizes() + ", " + Fleet(kFive + R"(, {"size": 1, "isHorizontal": 2})") + "}",
       "fleet[5]"},
      {"missing field", "{" + skins + Sizes() + "}", "t.json: file"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ShipTemplateTable::Parse(c.text, "t.json", error)) << c.name;
    // Only the entry has to occur somewhere in the message, so the rest of the wording may change.
    // The message is printed when the entry is not found.
    EXPECT_NE(error.find(c.entry), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace
