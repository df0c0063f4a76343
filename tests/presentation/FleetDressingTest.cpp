// Ships made by the fleet templates come out dressed: a hull over their cells and a face.
#include <gtest/gtest.h>

#include <string>

#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/fleet/ShipTemplates.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/DataTables.h"
#include "presentation/ships/ShipController.h"
#include "presentation/ships/ShipGraphicsContainter.h"
#include "presentation/ships/ShipLooksLibrary.h"
#include "presentation/ships/ShipPlacementUtils.h"
#include "presentation/ships/ShipViewFactory.h"
#include "presentation/ships/SpineAnimationConfig.h"
#include "presentation/ships/SpineSkinConfig.h"
#include "presentation/ships/SpineSkinController.h"
#include "tests/presentation/ShippedShipLooks.h"
#include "tests/support/TestWorld.h"

namespace {

// Fixture holding a world, the shipped looks and fleet templates that have the view dresser added.
// Member order matters: looks is built from w, and the references below it bind to members of
// looks, so moving w or looks further down would use them before they exist. The constructor body
// runs after all of them are ready.
class FleetDressing : public ::testing::Test {
 protected:
  FleetDressing() {
    templates = &w.runtime().Module<ShipTemplates>();
    templates->Load();
    templates->AddDresser(ShipViewFactory::MakeDresser(characters, skins));
  }
  // Reads the name of the hull now hanging in the "body" slot of the view's body skeleton. It
  // needs a dressed view, since each step of the chain is followed without a null check.
  std::string Hull(ShipController* view) {
    auto* c = view->skin->gameObject().GetComponent<com::Common::ShipGraphicsContainter>();
    return c->SkeletonAnimationBody->skeleton()->FindSlot("body")->attachment;
  }

  testing_support::TestWorld w;
  presentation_test::ShippedShipLooks looks{w};
  engine::DataTables& tables = looks.tables;
  std::shared_ptr<const engine::SkeletonData>& body = looks.body;
  SpineAnimationConfig& characters = looks.characters;
  SpineSkinConfig& skins = looks.skins;
  ShipTemplates* templates = nullptr;
};

// A ship of one cell has no orientation in its hull name, while longer ones come out vertical:
// Classic 4 gives classic_v4, Classic 1 just classic_1.
TEST_F(FleetDressing, EachSkinAndSizeGetsItsHullAndFace) {
  struct Case {
    const char* skin;
    int size;
    const char* hull;
  };
  const Case cases[] = {
      {"Classic", 1, "classic_1"}, {"Classic", 4, "classic_v4"}, {"Pirate", 3, "raft_v3"}, {"Candy", 2, "candy_v2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.skin) + " " + std::to_string(c.size));
    engine::GameObject* ship = templates->MakeShip(c.skin, c.size, nullptr);
    // Stops the test here on null, because the lines below read components from the ship.
    ASSERT_NE(ship, nullptr);
    w.Step(2);
    ShipKeeper* keeper = ship->GetComponent<ShipKeeper>();
    ASSERT_NE(keeper->shipController, nullptr);
    // shipView and shipController must be the same object, so code reaching the view through
    // either field sees one ship.
    EXPECT_EQ(keeper->shipView, keeper->shipController);
    EXPECT_EQ(Hull(keeper->shipController), c.hull);
    EXPECT_NE(keeper->shipController->GetFace(), nullptr);
    w.runtime().Destroy(ship);
    w.Step();
  }
}

TEST_F(FleetDressing, TurningTheKeeperTurnsTheHullAroundTheAnchor) {
  engine::GameObject* ship = templates->MakeShip("Classic", 3, nullptr);
  w.Step(2);
  ShipKeeper* keeper = ship->GetComponent<ShipKeeper>();
  ShipController* view = keeper->shipController;
  // Variant 1 lays the ship horizontally and 0 stands it up. The hull is read with no step in
  // between, so the keeper must redress it within this call.
  keeper->SetVariantNumber(1);
  EXPECT_EQ(Hull(view), "classic_h3");
  // The anchor is the first cell: the hull reaches one cell either side of the middle one.
  engine::Vec3 h = view->graphicsRoot->localPosition();
  EXPECT_FLOAT_EQ(h.x, 1);
  EXPECT_FLOAT_EQ(h.y, 0);
  keeper->SetVariantNumber(0);
  EXPECT_EQ(Hull(view), "classic_v3");
  w.Step(2);
  // These are lower bounds on what the null backend was given to draw: a hull and two pupils after
  // the ship has been turned and turned back.
  EXPECT_GE(w.runtime().Module<engine::RenderSystem>().nullBackend()->CountSprites("ship_body"), 1);
  EXPECT_GE(w.runtime().Module<engine::RenderSystem>().nullBackend()->CountSprites("eye_pupil"), 2);
}

TEST_F(FleetDressing, AnUnknownSkinNameFallsBackToTheFirstSkin) {
  ShipKeeper* keeper = nullptr;
  {
    // The scope covers adding the keeper, setting its ShipType and dressing it, and closes before
    // the first step, so the keeper's size is known when its frames begin.
    engine::Runtime::ConstructionScope scope(w.runtime());
    engine::GameObject* go = w.Create("Ship Odd 2");
    keeper = go->AddComponent<ShipKeeper>();
    keeper->ShipType = 2;
    ShipViewFactory::MakeDresser(characters, skins)(*keeper, "Odd");
  }
  w.Step();
  // The size still comes from ShipType 2 and only the skin falls back, to Classic as the first one
  // in the table.
  EXPECT_EQ(Hull(keeper->shipController), "classic_v2");
  EXPECT_TRUE(w.log().Contains("No ship skin 'Odd'"));
}

TEST(ShipLooksLibrary, InstallDressesEveryShipMadeAfterIt) {
  testing_support::TestWorld w;
  auto& library = w.runtime().Module<ShipLooksLibrary>();
  ASSERT_TRUE(library.Install());
  // A second Install must also report success, yet add no second dresser; the count of one view at
  // the end checks that.
  ASSERT_TRUE(library.Install());
  auto& templates = w.runtime().Module<ShipTemplates>();
  templates.Load();
  // Goes through the runtime's prefab path instead of MakeShip, so dressing has to work for ships
  // instantiated directly.
  engine::GameObject* ship = w.runtime().Instantiate(ShipTemplateTable::PrefabPath("Pirate", 2));
  ASSERT_NE(ship, nullptr);
  w.Step();
  EXPECT_NE(ship->GetComponent<ShipKeeper>()->shipController, nullptr);
  EXPECT_EQ(ship->GetComponentsInChildren<ShipController>(true).size(), 1u);
}

TEST_F(FleetDressing, TheFaceGoesToAnIntactCellUntilAllAreHit) {
  engine::GameObject* go = templates->MakeShip("Classic", 3, nullptr);
  w.Step();
  Ship* ship = go->GetComponent<ShipKeeper>()->ship();
  ASSERT_EQ(ship->Cells().size(), 3u);
  // Puts the cell views at y 0, 1 and 2, so the y of a returned position tells which cell was
  // chosen.
  for (std::size_t i = 0; i < 3; ++i) {
    engine::GameObject* view = w.Create("Cell view");
    view->transform().SetPosition({0, static_cast<float>(i), 0});
    ship->Cells()[i]->cellKeeper = view->AddComponent<CellKeeper>();
  }
  ship->Cells()[0]->setState(CELL_STATE::HIT);
  ship->Cells()[2]->setState(CELL_STATE::HIT);
  // Starts as true so that the first call has to write false, not merely leave the flag alone.
  bool isAVG = true;
  // The pick draws on random numbers, so it is repeated; with cells 0 and 2 hit, each draw must
  // land on cell 1.
  for (int i = 0; i < 20; ++i) {
    engine::Vec3 p = ShipPlacementUtils::GetBestPostionForEyes(*ship, w.runtime().random(), isAVG);
    EXPECT_FALSE(isAVG);
    EXPECT_FLOAT_EQ(p.y, 1);
  }
  ship->Cells()[1]->setState(CELL_STATE::HIT);
  engine::Vec3 p = ShipPlacementUtils::GetBestPostionForEyes(*ship, w.runtime().random(), isAVG);
  // With no intact cell left the position is the average, (0 + 1 + 2) / 3 = 1. That equals the y
  // of cell 1, so only the flag tells the two outcomes apart.
  EXPECT_TRUE(isAVG);
  EXPECT_FLOAT_EQ(p.y, 1);
}

}  // namespace
