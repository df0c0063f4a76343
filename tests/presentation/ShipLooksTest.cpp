// Ship looks: skin dressings, servelets, character reactions and their table faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataTables.h"
#include "presentation/ships/ShipController.h"
#include "presentation/ships/ShipGraphicsContainter.h"
#include "presentation/ships/ShipViewFactory.h"
#include "presentation/ships/SpineAnimationConfig.h"
#include "presentation/ships/SpineAnimationController.h"
#include "presentation/ships/SpineSkinConfig.h"
#include "presentation/ships/SpineSkinController.h"
#include "tests/presentation/ShippedShipLooks.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// The shipped tables, loaded the way the game loads them.
class ShipLooks : public ::testing::Test {
 protected:
  // Makes and dresses a ship, then runs one frame so that its components have started before a
  // test looks at them. The render system is fetched first for the effect of the call alone, as
  // its result is dropped.
  ShipController* Ship(int size, bool horizontal, int skinId = 0) {
    w.runtime().Module<engine::RenderSystem>();
    engine::GameObject* go = w.Create("Ship");
    ShipController* c = ShipViewFactory::Dress(*go, size, horizontal, characters, skins, skinId);
    w.Step();
    return c;
  }
  // Counts sprite renderers on objects whose name begins with "Servelet", inactive ones included,
  // so a leftover that was only hidden still counts.
  int CountServelets() {
    int n = 0;
    for (auto* r : w.runtime().FindObjectsOfType<engine::SpriteRenderer>(true))
      if (r->gameObject().name().rfind("Servelet", 0) == 0) ++n;
    return n;
  }
  // Gives an empty string when the skeleton has no "body" slot, so a comparison fails with a
  // message instead of crashing.
  std::string BodyAttachment(ShipController* ship) {
    auto* container = ship->skin->gameObject().GetComponent<com::Common::ShipGraphicsContainter>();
    const engine::Slot* slot = container->SkeletonAnimationBody->skeleton()->FindSlot("body");
    return slot ? slot->attachment : std::string();
  }

  // Keep this order: looks is built from w, and the references bind to members of looks.
  // Destruction runs in reverse, so the looks go before the world.
  TestWorld w;
  presentation_test::ShippedShipLooks looks{w};
  engine::DataTables& tables = looks.tables;
  std::shared_ptr<const engine::SkeletonData>& body = looks.body;
  SpineAnimationConfig& characters = looks.characters;
  SpineSkinConfig& skins = looks.skins;
};

TEST_F(ShipLooks, ShippedTablesLoadWithoutFaults) {
  // Other tests here index the second character and the second skin, so two of each is the least
  // they need.
  EXPECT_GE(characters.size(), 2);
  EXPECT_GE(skins.Skins.size(), 2u);
  for (const auto& line : w.log().Entries()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
}

struct CellCase {
  int amount;
  bool horizontal;
  const char* attachment;
};

// One cell looks the same either way, so both orientations of size 1 share classic_1; from size 2
// up, h and v pick different hulls.
TEST_F(ShipLooks, GetRelevantCellFollowsSizeAndOrientation) {
  const CellCase cases[] = {{1, true, "classic_1"},   {1, false, "classic_1"}, {2, true, "classic_h2"},
                            {2, false, "classic_v2"}, {3, true, "classic_h3"}, {3, false, "classic_v3"},
                            {4, true, "classic_h4"},  {4, false, "classic_v4"}};
  for (const CellCase& c : cases)
    EXPECT_EQ(skins.GetRelevantCell(0, c.amount, c.horizontal).AttachementName, c.attachment)
        << c.amount << (c.horizontal ? " horizontal" : " vertical");
  // The skin index selects the set and the size and orientation the entry in it: index 1, three
  // cells, horizontal gives raft_h3.
  EXPECT_EQ(skins.GetRelevantCell(1, 3, true).AttachementName, "raft_h3");
}

TEST_F(ShipLooks, GetRelevantCellRefusesImpossibleShips) {
  // Ships have 1 to 4 cells, so 0 and 5 are the nearest sizes outside the range, and -1 covers a
  // negative one.
  for (int amount : {0, 5, -1}) {
    try {
      skins.GetRelevantCell(0, amount, true);
      ADD_FAILURE() << amount;
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), "Unsupported amount of cells");
    }
  }
  // The index is one past the last skin while the size is valid, so the exception can only come
  // from the skin index.
  EXPECT_THROW(skins.GetRelevantCell(static_cast<int>(skins.Skins.size()), 2, true), std::out_of_range);
  // An entry with an empty servelet list has nothing to draw from, so the pick must throw instead
  // of indexing the list.
  CellName bare{"body", "classic_1", {}};
  try {
    bare.GetRandomServelet(w.runtime().random());
    ADD_FAILURE();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Assign at least one servelet");
  }
}

TEST_F(ShipLooks, DressingTwiceLeavesOneServelet) {
  ShipController* ship = Ship(3, true);
  EXPECT_EQ(CountServelets(), 1);
  // Redresses the ship vertically through the skin controller; the old servelet must go when the
  // new one comes.
  ship->skin->ForceUpdate(3, false, false);
  w.Step();
  EXPECT_EQ(CountServelets(), 1);
  ShipViewFactory::Dress(ship->gameObject(), 3, true, characters, skins, 0);
  w.Step();
  EXPECT_EQ(CountServelets(), 1);
  // Read through the controller from the first dressing, so dressing the same object again has to
  // keep that controller and update its skeleton. It also shows the horizontal hull replacing the
  // vertical one set by ForceUpdate.
  EXPECT_EQ(BodyAttachment(ship), "classic_h3");
}

// Walks a ship out of the camera's view and back, checking that body and eyes stop and start
// together. Each move is given two frames to take effect.
TEST_F(ShipLooks, SkeletonsFreezeOffScreenAndResumeInView) {
  ShipController* ship = Ship(2, true);
  auto* container = ship->skin->gameObject().GetComponent<com::Common::ShipGraphicsContainter>();
  w.Step(2);
  EXPECT_TRUE(container->SkeletonAnimationBody->enabled());
  ship->transform().SetPosition({100, 0, 0});
  w.Step(2);
  EXPECT_FALSE(container->SkeletonAnimationBody->enabled());
  EXPECT_FALSE(container->SkeletonAnimationEyes->enabled());
  // The graphics switched off and on while away.
  container->SetEnabled(false);
  w.Step();
  // Enabling the graphics again must not wake the skeletons by itself, as the ship is still at x
  // 100. Only coming back into view may do that.
  container->SetEnabled(true);
  w.Step(2);
  EXPECT_FALSE(container->SkeletonAnimationBody->enabled()) << "still away";
  ship->transform().SetPosition({0, 0, 0});
  w.Step(2);
  EXPECT_TRUE(container->SkeletonAnimationBody->enabled());
  EXPECT_TRUE(container->SkeletonAnimationEyes->enabled());
}

TEST_F(ShipLooks, TheSwitchFollowsTheBodyItIsGiven) {
  ShipController* inView = Ship(2, true);
  ShipController* away = Ship(3, true);
  away->transform().SetPosition({100, 0, 0});
  auto* container = inView->skin->gameObject().GetComponent<com::Common::ShipGraphicsContainter>();
  auto* awayContainer = away->skin->gameObject().GetComponent<com::Common::ShipGraphicsContainter>();
  w.Step(2);
  // Makes sure the eyes are running first, so that finding them off later is a real change.
  ASSERT_TRUE(container->SkeletonAnimationEyes->enabled());
  // Given the body that is off screen, the ship's switch reads that body's renderer.
  container->SkeletonAnimationBody = awayContainer->SkeletonAnimationBody;
  w.Step(2);
  // The ship itself has not moved, but its visibility now comes from the other ship's body at x
  // 100. Its own eyes must stop, which shows that the container reads the body field afresh and
  // does not hold on to the first renderer.
  EXPECT_FALSE(container->IsVisable());
  EXPECT_FALSE(container->SkeletonAnimationEyes->enabled());
}

// The second argument of MoveFace chooses the axis: 1 moves along x, 0 along y. The other
// coordinates of the target are ignored.
TEST_F(ShipLooks, TheFaceGlidesAlongTheShipsAxisOnly) {
  ShipController* ship = Ship(3, true);
  engine::Transform* face = ship->GetFace();
  engine::Vec3 start = face->position();
  int sounds = 0;
  engine::Subscription s = ship->moveFaceSound.Subscribe([&] { ++sounds; });
  // A shift of 0.05 is too small to count as a move, so no sound is raised.
  ship->MoveFace(start + engine::Vec3{0.05f, 0.05f, 0}, 1, nullptr);
  w.AdvanceSeconds(1);
  EXPECT_EQ(sounds, 0);
  // The target is off by (1, 2, 5), but on the x axis only the 1 is used; y and z stay at their
  // start.
  ship->MoveFace(start + engine::Vec3{1, 2, 5}, 1, nullptr);
  w.AdvanceSeconds(1);
  EXPECT_EQ(sounds, 1);
  EXPECT_NEAR(face->position().x, start.x + 1, 1e-4);
  EXPECT_NEAR(face->position().y, start.y, 1e-4);
  EXPECT_NEAR(face->position().z, start.z, 1e-4);
  // The target's x is the start, yet the face keeps the x of start + 1 it had reached, because the
  // vertical move takes only y.
  ship->MoveFace(start + engine::Vec3{0, 2, 0}, 0, nullptr);
  w.AdvanceSeconds(1);
  EXPECT_NEAR(face->position().x, start.x + 1, 1e-4);
  EXPECT_NEAR(face->position().y, start.y + 2, 1e-4);
}

TEST_F(ShipLooks, TurningRedressesTheBody) {
  ShipController* ship = Ship(4, true, 1);
  EXPECT_EQ(BodyAttachment(ship), "raft_h4");
  // 0 means vertical, and the skin stays the second one. The hull is read without a step, so the
  // change must happen inside the call.
  ship->RotateShip(0);
  EXPECT_EQ(BodyAttachment(ship), "raft_v4");
}

// The body skeleton carries two looks at once: the character's skin and the hull attached to its
// slot. Setting the first must leave the second in place.
TEST_F(ShipLooks, CharacterSkinFollowsShipSizeAndKeepsTheHull) {
  ShipController* ship = Ship(2, true);
  auto* container = ship->skin->gameObject().GetComponent<com::Common::ShipGraphicsContainter>();
  const SpineAnimationSettings& expected = characters.GetSkinForShip(2);
  EXPECT_EQ(container->SkeletonAnimationEyes->skeleton()->skinName(), expected.Eyes.AnimationSkinName);
  EXPECT_EQ(container->SkeletonAnimationBody->skeleton()->skinName(), expected.Body.AnimationSkinName);
  EXPECT_EQ(BodyAttachment(ship), "classic_h2");
  // Gives a two-cell ship the character of a four-cell one. The eyes change, while the hull stays
  // that of the real size.
  ship->character->SetTypeOfEyes(4);
  EXPECT_EQ(container->SkeletonAnimationEyes->skeleton()->skinName(),
            characters.GetSkinForShip(4).Eyes.AnimationSkinName);
  EXPECT_EQ(BodyAttachment(ship), "classic_h2");
}

TEST_F(ShipLooks, AHitReactionReturnsToIdleAndIgnoresASecondHit) {
  ShipController* ship = Ship(1, true);
  int reactions = 0;
  engine::Subscription s = ship->reactionSound.Subscribe([&](ShipController::ShipState, int) { ++reactions; });
  ship->PlayShipAnimation(ShipController::ShipState::Hit);
  // Comes while the first hit is still playing, so it must raise no second reaction event.
  ship->PlayShipAnimation(ShipController::ShipState::Hit);
  EXPECT_EQ(reactions, 1);
  EXPECT_EQ(ship->character->currentEyeAnimationName(), "hit");
  // Waits for the idle state with a limit of 5 seconds, so a reaction that never ends fails the
  // test instead of hanging it.
  ASSERT_TRUE(w.RunUntil([&] { return ship->character->IsIdle(); }, 5));
  EXPECT_EQ(ship->character->currentEyeAnimationName(), "idle");
}

// A one-ship world over a hand-made character table, for table faults.
SpineAnimationConfig TableWith(const SpineAnimationConfig& shipped, std::vector<std::string> eyeMisses,
                               std::vector<std::string> bodyMisses) {
  // Works on a copy, so the shipped table keeps its own lists for the other tests.
  SpineAnimationConfig t = shipped;
  t.Characters.resize(1);
  t.Characters[0].Eyes.States.Misses = std::move(eyeMisses);
  t.Characters[0].Body.States.Misses = std::move(bodyMisses);
  return t;
}

struct MissCase {
  const char* what;
  std::vector<std::string> eyes;
  std::vector<std::string> body;
};

// One random index serves both the eyes and the body, so it must stay below the shorter list. With
// three eye misses and one body miss, only index 0 may come up.
TEST_F(ShipLooks, UnevenOrEmptyMissListsNeverReadPastAList) {
  const MissCase cases[] = {{"more eye misses", {"miss_1", "miss_2", "miss_3"}, {"miss_2"}},
                            {"more body misses", {"miss_3"}, {"miss_1", "miss_2", "miss_3"}},
                            {"no eye misses", {}, {"miss_1"}},
                            {"no misses at all", {}, {}}};
  for (const MissCase& c : cases) {
    SCOPED_TRACE(c.what);
    SpineAnimationConfig table = TableWith(characters, c.eyes, c.body);
    engine::GameObject* go = w.Create("Ship");
    ShipController* ship = ShipViewFactory::Dress(*go, 1, true, table, skins, 0);
    w.Step();
    std::size_t common = std::min(c.eyes.size(), c.body.size());
    // The index is random, so each table is tried 50 times.
    for (int i = 0; i < 50; ++i) {
      ship->character->PlayMiss();
      int index = ship->character->currentRandomEmotion();
      if (common == 0) {
        EXPECT_EQ(index, 0);
        // With no index valid for both lists, the character falls back to the single Miss
        // animation and reports index 0.
        EXPECT_EQ(ship->character->currentEyeAnimationName(), table.Characters[0].Eyes.States.Miss);
      } else {
        // Ends the test before the index is used to read the expected name from the list.
        ASSERT_LT(static_cast<std::size_t>(index), common);
        EXPECT_EQ(ship->character->currentEyeAnimationName(), c.eyes[static_cast<std::size_t>(index)]);
      }
    }
    // The ship is dressed from the table local to this round, so it is destroyed while that table
    // still exists.
    w.runtime().Destroy(go);
    w.Step();
  }
}

TEST_F(ShipLooks, RandomPicksCopeWithSmallTables) {
  engine::Random& random = w.runtime().random();
  SpineAnimationConfig one = characters;
  one.Characters.resize(1);
  SpineAnimationConfig two = characters;
  two.Characters.resize(2);
  for (int i = 0; i < 100; ++i) {
    // Addresses are compared, so the pick must return the entry in the table itself and not a
    // copy. With two characters the last one is left out, which leaves only the first.
    EXPECT_EQ(&one.GetRandomSkinWithoutWorried(random), &one.Characters[0]);
    EXPECT_EQ(&two.GetRandomSkinWithoutWorried(random), &two.Characters[0]);
    // Excluding the only entry leaves nothing, so it is returned anyway; with two entries,
    // excluding 0 can only give 1.
    EXPECT_EQ(one.GetRandomIdExcept(random, 0), 0);
    EXPECT_EQ(two.GetRandomIdExcept(random, 0), 1);
    EXPECT_NE(characters.GetRandomIdExcept(random, 2), 2);
  }
  SpineAnimationConfig empty;
  // An empty table has no entry to fall back on, so both lookups throw.
  EXPECT_THROW(empty.GetSkinForShip(1), std::out_of_range);
  EXPECT_THROW(empty.GetRandomIdExcept(random, 0), std::out_of_range);
}

TEST_F(ShipLooks, BadCharacterEntriesAreDroppedAtLoad) {
  SpineAnimationConfig table = characters;
  // Spoils two entries in different ways: the first names an animation its skeleton lacks, the
  // second asks for a ship of 7 cells. Each fault should cost only its own entry.
  table.Characters[0].Eyes.States.Hit = "no_such_animation";
  table.Characters[1].numOfCells = 7;
  std::map<std::string, std::shared_ptr<const engine::SkeletonData>, std::less<>> skeletons;
  for (const char* path : {"skeletons/ship_eyes", "skeletons/ship_body"})
    skeletons.emplace(path, characters.Skeleton(path));
  // Resolve still succeeds, as dropping bad entries is not a failure while good ones remain.
  ASSERT_TRUE(table.Resolve(skeletons, "test table", w.runtime().log()));
  EXPECT_EQ(table.size(), characters.size() - 2);
}

}  // namespace
