// Box colliders, ray casts, the drag plane and the press-then-release callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ColliderPressHandler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Plane.h"
#include "engine/render/Camera.h"
#include "tests/support/InputScript.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::BoxCollider2D;
using engine::GameObject;
using engine::Physics;
using engine::Ray;
using engine::Vec2;
using engine::Vec3;
using testing_support::TestWorld;

// A layer mask carries one bit per layer, so layer 8 needs 1 << 8 = 256. The two constants must
// change together, or a cast with kCellMask passes by the boxes that MakeBox puts on kCellLayer.
constexpr int kCellLayer = 8;
constexpr int kCellMask = 256;

// Size and offset stay at the collider's defaults, and the tests count on these being 1 × 1 and
// centred. The object stays with the world `w`; the returned pointer is only borrowed.
BoxCollider2D* MakeBox(TestWorld& w, const std::string& name, Vec3 position, int layer = kCellLayer,
                       const std::string& tag = "TargetCell") {
  GameObject* go = w.Create(name);
  go->transform().SetPosition(position);
  go->SetLayer(layer);
  go->SetTag(tag);
  return go->AddComponent<BoxCollider2D>();
}

// The start lies at z = -10 and the direction has length 1, so a box in plane z is met at distance
// z + 10: 10 for z = 0, 9 for z = -1. A box at z = -20 lies behind the start.
Ray Forward(float x, float y) { return {{x, y, -10}, {0, 0, 1}}; }

struct CastCase {
  const char* name;
  std::function<void(BoxCollider2D&)> change;
  float maxDistance;
  int mask;
  bool hits;
};

TEST(Physics, RaycastHonoursMaskDistanceEnabledAndActive) {
  // The first row is the plain hit that the others vary. The box lies 10 units from the start, so
  // a limit of 9.9 stops just short of it.
  const CastCase cases[] = {
      {"cell layer in mask", {}, 50, kCellMask, true},
      {"cell layer not in mask", {}, 50, 1, false},
      {"default layers see layer 8", {}, 50, Physics::kDefaultRaycastLayers, true},
      {"beyond max distance", {}, 9.9f, kCellMask, false},
      {"disabled collider", [](BoxCollider2D& c) { c.SetEnabled(false); }, 50, kCellMask, false},
      {"inactive object", [](BoxCollider2D& c) { c.gameObject().SetActive(false); }, 50, kCellMask, false},
      {"enabled again", [](BoxCollider2D& c) { c.SetEnabled(false), c.SetEnabled(true); }, 50, kCellMask, true},
      {"ignore-raycast layer under the default mask",
       [](BoxCollider2D& c) { c.gameObject().SetLayer(Physics::kIgnoreRaycastLayer); }, 50,
       Physics::kDefaultRaycastLayers, false},
      {"destroy requested", [](BoxCollider2D& c) { c.runtime().Destroy(&c.gameObject()); }, 50, kCellMask, false},
  };
  for (const CastCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each row keeps a box that one row disabled or destroyed out of the next.
    TestWorld w;
    BoxCollider2D* box = MakeBox(w, "cell", {0, 0, 0});
    // Rows with `{}` hold an empty std::function, and calling one throws, so it is tested first.
    if (c.change) c.change(*box);
    // The ray runs off the box's centre but within its half size of 0.5, so the hit point checked
    // below cannot be mistaken for the box's own position.
    auto hit = w.runtime().Module<Physics>().Raycast(Forward(0.2f, -0.3f), c.maxDistance, c.mask);
    ASSERT_EQ(hit.has_value(), c.hits);
    if (hit) {
      EXPECT_EQ(hit->collider, box);
      EXPECT_TRUE(hit->collider->gameObject().CompareTag("TargetCell"));
      EXPECT_FLOAT_EQ(hit->distance, 10);
      EXPECT_EQ(hit->point, (Vec3{0.2f, -0.3f, 0}));
    }
  }
}

TEST(Physics, RaycastTakesTheNearestAndRaycastAllSortsByDistance) {
  TestWorld w;
  // The board is made before the ship, so the ship can come first only by its distance (9 against
  // 10) and not by the order of creation.
  BoxCollider2D* board = MakeBox(w, "board", {0, 0, 0});
  BoxCollider2D* ship = MakeBox(w, "ship", {0, 0, -1}, 0, "Ship");
  BoxCollider2D* behindCamera = MakeBox(w, "behind", {0, 0, -20});
  Physics& physics = w.runtime().Module<Physics>();

  auto hit = physics.Raycast(Forward(0, 0));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, ship);
  EXPECT_FLOAT_EQ(hit->distance, 9);

  EXPECT_EQ(physics.Raycast(Forward(0, 0), 50, kCellMask)->collider, board);  // the mask skips the ship

  auto all = physics.RaycastAll(Forward(0, 0));
  // Two hits, not three: the ray's line crosses the box at z = -20 as well, but only behind its
  // start. The assert also guards the indexing that follows.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, ship);
  EXPECT_EQ(all[1].collider, board);
  (void)behindCamera;
}

TEST(Physics, BoxFollowsItsObjectsScaleRotationAndOffset) {
  TestWorld w;
  GameObject* parent = w.Create("parent");
  parent->transform().SetLocalScale({2, 2, 1});
  BoxCollider2D* box = MakeBox(w, "box", {0, 0, 0});
  // With `false` the box keeps its local scale of 1 under its new parent and so grows with the
  // parent's 2, which the next checks need.
  box->transform().SetParent(&parent->transform(), false);
  Physics& physics = w.runtime().Module<Physics>();

  // Half the width is now 0.5 × 2 = 1, so 0.9 is inside and 1.1 outside.
  EXPECT_TRUE(physics.Raycast(Forward(0.9f, 0.9f)));  // 1 × 1 scaled to 2 × 2
  EXPECT_FALSE(physics.Raycast(Forward(1.1f, 0)));

  // Turned by 45°, the box holds the points with |x| + |y| up to about 1.41. So 1.3 on the axis is
  // a hit, while (0.8, 0.8) adds up to 1.6 and misses, though the unturned box held it.
  box->transform().SetLocalEulerAngles({0, 0, 45});  // a diamond: corners on the axes at 1.41
  EXPECT_TRUE(physics.Raycast(Forward(1.3f, 0)));
  EXPECT_FALSE(physics.Raycast(Forward(0.8f, 0.8f)));

  // The turn is taken back first, because it would swing the offset around as well.
  box->transform().SetLocalEulerAngles({});
  box->offset = {3, 0};  // local units: 6 world units to the right
  // Under the parent's scale of 2 the box spans x from 5 to 7 and y from -4 to 4, so (6, 3.9) is
  // just inside and the object's own position is no longer covered.
  box->size = {1, 4};
  EXPECT_TRUE(physics.Raycast(Forward(6, 3.9f)));
  EXPECT_FALSE(physics.Raycast(Forward(0, 0)));
  EXPECT_EQ(physics.OverlapPoint({6.5f, -3}), box);
  // Mask 1 admits layer 0 alone, so the same point finds nothing on layer 8.
  EXPECT_EQ(physics.OverlapPoint({6.5f, -3}, 1), nullptr);

  // With an x scale of 0 the offset of 3 shrinks to 0 too, so the ray runs right through the line
  // the box has collapsed to and must still miss.
  parent->transform().SetLocalScale({0, 2, 1});  // flattened: hit nowhere
  EXPECT_FALSE(physics.Raycast(Forward(0, 0)));
}

// What a collider's contract says of a world point, walked out in full: the ray meets the plane
// of its world z, and the box holds the point InverseTransformPoint gives.
bool Holds(const BoxCollider2D& c, Vec3 origin, Vec3 direction, float& distance) {
  const engine::Transform& t = c.transform();
  const Vec3 scale = t.lossyScale();
  // A scale of zero cannot be inverted, so such a box is ruled out before InverseTransformPoint is
  // asked. `distance` is left as it was.
  if (scale.x == 0 || scale.y == 0) return false;
  // Solves origin.z + distance * direction.z = the box's z, for instance (0 - -10) / 1 = 10. It
  // needs a direction.z other than 0, and a direction of length 1 if the result is to be compared
  // with a hit's distance.
  distance = (t.position().z - origin.z) / direction.z;
  // `distance` has been written by now even though the box is refused, so callers may use it only
  // after a true result.
  if (distance < 0) return false;
  const Vec3 local = t.InverseTransformPoint(origin + direction * distance);
  // The edges belong to the box, and a negative size counts like a positive one. With size 1 and
  // no offset, a local x of exactly 0.5 is still held.
  return std::abs(local.x - c.offset.x) <= std::abs(c.size.x) * 0.5f &&
         std::abs(local.y - c.offset.y) <= std::abs(c.size.y) * 0.5f;
}

// The expected answers come from asking Holds about each box in turn, with no shortcuts. Raycast,
// RaycastAll and OverlapPoint must then give the same answers at every sample point.
TEST(Physics, CastsAndPointTestsAgreeWithTheInverseTransformAtEveryEdge) {
  // Boxes under two parents, made in turns so that one parent's boxes follow the other's in the
  // cast, then a few side by side; turned, scaled, offset and at depths of their own (so the
  // slanted ray meets each plane elsewhere); one at the top.
  TestWorld w;
  GameObject* turned = w.Create("turned");
  turned->transform().SetLocalPosition({1.5f, -0.75f, 0.25f});
  turned->transform().SetLocalEulerAngles({0, 0, 33});
  // The uneven scale above children that are turned themselves skews their boxes in the world, so
  // a box is no longer a plain turned rectangle there.
  turned->transform().SetLocalScale({1.7f, 0.6f, 1});
  GameObject* deep = w.Create("deep", w.Create("plain"));
  // The z scale of 2 spreads the children's depths: box 5 has a local z of -0.5 and lies at -1
  // under `deep`, but at 0.25 - 0.5 = -0.25 under `turned`.
  deep->transform().SetLocalScale({0.5f, 0.5f, 2});
  std::vector<BoxCollider2D*> boxes;
  for (int i = 0; i < 9; ++i) {
    for (GameObject* parent : {turned, deep}) {
      // Boxes 0 to 5 alternate between the two parents and 6 to 8 go under `turned` alone, which
      // makes 12 + 3 = 15; the one at the top is the sixteenth.
      if (i >= 6 && parent == deep) continue;  // the last ones side by side under one parent
      GameObject* go = w.Create("box", parent);
      go->SetLayer(kCellLayer);
      go->transform().SetLocalPosition({0.9f * static_cast<float>(i) - 2, 0.4f * static_cast<float>(i % 3), -0.1f * i});
      go->transform().SetLocalEulerAngles({0, 0, 17.5f * static_cast<float>(i)});
      go->transform().SetLocalScale({1 + 0.25f * static_cast<float>(i % 2), 1.5f - 0.2f * static_cast<float>(i % 3), 1});
      auto* box = go->AddComponent<BoxCollider2D>();
      box->size = {0.8f + 0.1f * static_cast<float>(i), 0.5f};
      // The two remainders mix the offsets: box 0 has none, box 1 both, box 2 only y and box 3
      // only x.
      box->offset = {i % 2 ? 0.2f : 0, i % 3 ? -0.15f : 0};
      boxes.push_back(box);
    }
  }
  // It is added last because `boxes` has to stay in the order of creation, which decides the
  // OverlapPoint answer expected below.
  boxes.push_back(MakeBox(w, "top", {0.3f, 0.2f, -0.4f}));
  boxes.back()->size = {2.5f, 0.35f};

  // Every box's corners and edge middles, a hair inside and outside too, and the points between.
  std::vector<Vec3> points;
  for (const BoxCollider2D* box : boxes)
    for (float fx : {-1.f, -0.5f, 0.f, 0.5f, 1.f})
      for (float fy : {-1.f, 0.f, 1.f})
        for (float k : {0.999f, 1.f, 1.001f}) {
          // `k` scales the way from the box's centre to its edge. For box 0, 0.8 wide, fx = 1
          // gives x = 0.4 on the edge at k = 1, and 0.3996 or 0.4004 to either side of it.
          const Vec2 local = box->offset + Vec2{fx * box->size.x, fy * box->size.y} * (0.5f * k);
          points.push_back(box->transform().TransformPoint({local.x, local.y, 0}));
        }
  // The grid adds points that were not derived from a box, so gaps between boxes are tried as
  // well.
  for (float x = -4; x <= 6; x += 0.37f)
    for (float y = -3; y <= 3; y += 0.41f) points.push_back({x, y, 0});

  Physics& physics = w.runtime().Module<Physics>();
  const Vec3 slant{0.05f, -0.02f, 1};
  const Vec3 unit = slant / slant.Length();  // as the cast takes it
  int holdingPoints = 0;
  for (const Vec3& p : points) {
    SCOPED_TRACE(::testing::Message() << "at " << p.x << ", " << p.y);
    // Stepping back 10 units along the ray makes it pass through `p` at distance 10, well within
    // the limit of 50.
    const Vec3 origin = p - unit * 10;  // through the point where it lies
    BoxCollider2D* nearest = nullptr;
    // Two answers are kept apart: the nearest box along the slanted ray, and the first made of
    // those that cover the point when depth is ignored.
    BoxCollider2D* firstHolding = nullptr;
    float nearestDistance = 0;
    std::size_t crossed = 0;
    for (BoxCollider2D* box : boxes) {
      float d = 0;
      if (Holds(*box, origin, unit, d)) {
        ++crossed;
        // The strict `<` keeps the earlier box when two are equally far, so Raycast has to settle
        // such a tie the same way.
        if (!nearest || d < nearestDistance) nearest = box, nearestDistance = d;
      }
      // A straight ray from one unit before each box's own plane reaches that plane with x and y
      // unchanged, which turns Holds into a flat point test. Overwriting `d` does no harm, as the
      // nearest distance has been copied already.
      if (!firstHolding && Holds(*box, {p.x, p.y, box->transform().position().z - 1}, {0, 0, 1}, d)) firstHolding = box;
    }
    auto hit = physics.Raycast({origin, slant}, 50, kCellMask);
    ASSERT_EQ(hit ? hit->collider : nullptr, nearest);
    if (hit) {
      // The comparison is exact, so a cast that reached its distance with different rounding would
      // fail here.
      EXPECT_EQ(hit->distance, nearestDistance);
    }
    // The count shows that RaycastAll neither drops a box the ray crosses nor reports one twice.
    EXPECT_EQ(physics.RaycastAll({origin, slant}, 50, kCellMask).size(), crossed);
    EXPECT_EQ(physics.OverlapPoint({p.x, p.y}, kCellMask), firstHolding);
    holdingPoints += firstHolding != nullptr;
  }
  // Agreement would prove little if nearly every point missed, so more than a quarter of them must
  // lie on some box.
  EXPECT_GT(holdingPoints, static_cast<int>(points.size()) / 4);  // the points do find boxes
}

TEST(Physics, BoxesSideBySideInOnePlaneAreEachMeasuredByTheirOwnSizeAndPlace) {
  // A row of boxes under one parent, alike but for one setting each: a cast works out the plane,
  // the point and a box's reach once for boxes that share them, and must not carry them over to
  // a box that differs.
  struct Variant {
    const char* name;
    std::function<void(BoxCollider2D&)> change;
  };
  // Each row alters something that a result shared between neighbours could depend on: the size,
  // the offset, the scale, the depth of the plane or the turn.
  const Variant variants[] = {
      {"larger", [](BoxCollider2D& b) { b.size = {3, 2.5f}; }},
      {"offset", [](BoxCollider2D& b) { b.offset = {1.5f, -1}; }},
      {"scaled", [](BoxCollider2D& b) { b.transform().SetLocalScale({3, 2, 1}); }},
      {"nearer", [](BoxCollider2D& b) { b.transform().SetLocalPosition(b.transform().localPosition() + Vec3{0, 0, -2}); }},
      {"turned", [](BoxCollider2D& b) { b.size = {4, 0.5f}, b.transform().SetLocalEulerAngles({0, 0, 60}); }},
  };
  TestWorld w;
  GameObject* row = w.Create("row");
  row->transform().SetLocalPosition({0.5f, 0.25f, 1});
  row->transform().SetLocalEulerAngles({0, 0, 10});
  row->transform().SetLocalScale({1.25f, 0.8f, 1});
  std::vector<BoxCollider2D*> boxes;
  for (const Variant& v : variants) {
    for (int k = 0; k < 2; ++k) {  // a plain box, then the one that differs
      GameObject* go = w.Create(v.name, row);
      go->SetLayer(kCellLayer);
      // The count of boxes made so far gives the place in the row: 0, 3.5, 7 and so on, plain and
      // changed boxes in turns.
      go->transform().SetLocalPosition({3.5f * static_cast<float>(boxes.size()), 0, 0});
      auto* box = go->AddComponent<BoxCollider2D>();
      // The change must follow the position, since "nearer" adds -2 to the z already set and keeps
      // the x. Its plane ends up at 1 - 2 = -1 in the world.
      if (k == 1) v.change(*box);
      boxes.push_back(box);
    }
  }
  Physics& physics = w.runtime().Module<Physics>();
  // A straight ray has the same x and y in every plane. The slanted one moves by 0.6 in x and 0.2
  // in y over the 2 units between the row's plane and the "nearer" box, so a point carried over
  // from one plane to the other would show.
  for (const Vec3 direction : {Vec3{0, 0, 1}, Vec3{0.3f, 0.1f, 1}}) {
    const Vec3 unit = direction / direction.Length();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const BoxCollider2D* box = boxes[i];
      SCOPED_TRACE(::testing::Message() << box->gameObject().name() << (i % 2 ? " (changed)" : " (plain)"));
      // Points well inside the box near its edges and corners, and just outside them.
      for (float fx : {-1.f, 0.f, 1.f})
        for (float fy : {-1.f, 0.f, 1.f})
          for (float k : {0.9f, 1.02f}) {
            // With fx and fy both 0 this is the box's centre for either `k`; the other
            // combinations lie inside at 0.9 and outside at 1.02.
            const Vec2 local = box->offset + Vec2{fx * box->size.x, fy * box->size.y} * (0.5f * k);
            const Vec3 p = box->transform().TransformPoint({local.x, local.y, 0});
            const Vec3 origin = p - unit * 10;
            BoxCollider2D* nearest = nullptr;
            float nearestDistance = 0;
            // The whole row is searched instead of expecting `box`, because a point just outside
            // one box may belong to another.
            for (BoxCollider2D* b : boxes) {
              float d = 0;
              if (Holds(*b, origin, unit, d) && (!nearest || d < nearestDistance)) nearest = b, nearestDistance = d;
            }
            if (k < 1) {
              ASSERT_NE(nearest, nullptr);  // the cast has something to find
            }
            auto hit = physics.Raycast({origin, direction}, 50, kCellMask);
            ASSERT_EQ(hit ? hit->collider : nullptr, nearest) << "at " << p.x << ", " << p.y;
            if (hit) {
              EXPECT_EQ(hit->distance, nearestDistance);
            }
            BoxCollider2D* holding = nullptr;
            // `nearestDistance` serves as a throwaway output here, so this search has to stay
            // after the distance check above.
            for (BoxCollider2D* b : boxes)
              if (!holding && Holds(*b, {p.x, p.y, b->transform().position().z - 1}, {0, 0, 1}, nearestDistance)) holding = b;
            EXPECT_EQ(physics.OverlapPoint({p.x, p.y}, kCellMask), holding);
          }
    }
  }
}

TEST(Physics, DragPlaneMeetsRaysInFrontOnly) {
  // The normal comes first and a point of the plane second, so the plane lies at z = -1, 9 units
  // from a start at z = -10.
  const engine::Plane plane({0, 0, 1}, {0, 0, -1});
  float enter = 0;
  EXPECT_TRUE(plane.Raycast(Forward(3, 4), enter));
  EXPECT_FLOAT_EQ(enter, 9);
  EXPECT_EQ(Forward(3, 4).GetPoint(enter), (Vec3{3, 4, -1}));

  EXPECT_FALSE(plane.Raycast({{0, 0, -10}, {0, 0, -1}}, enter));  // pointing away
  // A miss writes `enter` too: negative when the plane lies behind the start, 0 when the ray runs
  // parallel to it.
  EXPECT_LT(enter, 0);
  EXPECT_FALSE(plane.Raycast({{0, 0, -10}, {1, 0, 0}}, enter));  // parallel
  EXPECT_EQ(enter, 0);
}

// Counts the callbacks of one collider's handler.
struct PressLog {
  std::string calls;
};

// Each callback appends its own letter, so one string shows both order and number: D for the
// press, d for a held frame, U for the release, C for the click. The callbacks refer to `log`,
// which must still exist whenever one runs.
engine::ColliderPressHandler* Listen(BoxCollider2D* box, PressLog& log) {
  auto* h = box->gameObject().AddComponent<engine::ColliderPressHandler>();
  h->onMouseDown.Add([&log] { log.calls += 'D'; });
  h->onMouseDrag.Add([&log] { log.calls += 'd'; });
  h->onMouseUp.Add([&log] { log.calls += 'U'; });
  h->onMouseUpAsButton.Add([&log] { log.calls += 'C'; });
  return h;
}

class ColliderPress : public ::testing::Test {
 protected:
  ColliderPress() {
    testing_support::MakeMainCamera(w);
    // The boxes are 1 wide and their centres 4 apart, so the middle of the view belongs to
    // neither.
    a = MakeBox(w, "a", {-2, 0, 0});
    b = MakeBox(w, "b", {2, 0, 0});
    Listen(a, logA);
    Listen(b, logB);
  }
  TestWorld w;
  BoxCollider2D* a;
  BoxCollider2D* b;
  PressLog logA, logB;
};

TEST_F(ColliderPress, PressThenReleaseOnTheSameColliderIsAClick) {
  testing_support::TapWorld(w, {-2, 0.3f, 0});
  // The release is told before the click, and a tap without a held frame between gives no drag.
  EXPECT_EQ(logA.calls, "DUC");
  EXPECT_EQ(logB.calls, "");
}

TEST_F(ColliderPress, DragIsReportedEveryHeldFrameAndReleaseElsewhereIsNoClick) {
  testing_support::DragWorld(w, {-2, 0, 0}, {2, 0, 0}, 3);
  // Three steps of dragging give three `d`; the release over `b` still goes to `a`, where the
  // press began, but without the `C`.
  EXPECT_EQ(logA.calls, "DdddU");
  EXPECT_EQ(logB.calls, "");  // a release over another collider tells that one nothing
}

TEST_F(ColliderPress, ReleaseOverTheStartAfterWanderingIsAClick) {
  auto& input = testing_support::InputOf(w);
  const Vec2 onA = testing_support::ScreenOf(w, {-2, 0, 0});
  input.PointerDown(onA);
  // One held frame away from the start gives the single `d`. The click depends on where the press
  // and the release happen, not on the way between them.
  input.PointerMove({640, 700});
  input.PointerUp(onA);
  testing_support::PlayInputScript(w);
  EXPECT_EQ(logA.calls, "DdUC");
}

TEST_F(ColliderPress, PressOnNothingDeliversNothingAndDisabledHandlersAreSkipped) {
  // The press starts at (0, 3), on neither box. Ending over `a` must not count as a release there,
  // since `a` never had the press.
  testing_support::DragWorld(w, {0, 3, 0}, {-2, 0, 0}, 2);
  EXPECT_EQ(logA.calls, "");

  // Only the handler is switched off; its collider stays enabled and can still be hit.
  a->gameObject().GetComponent<engine::ColliderPressHandler>()->SetEnabled(false);
  testing_support::TapWorld(w, {-2, 0, 0});
  EXPECT_EQ(logA.calls, "");
}

TEST_F(ColliderPress, ColliderDestroyedDuringThePressGetsNothingMore) {
  auto& input = testing_support::InputOf(w);
  input.PointerDown(testing_support::ScreenOf(w, {2, 0, 0}));
  // This step delivers the `D` before the destruction is requested, so that the missing `d` and
  // `U` can only come from the request.
  w.Step();
  w.runtime().Destroy(&b->gameObject());  // requested: from now on it takes no calls
  w.Step();
  input.PointerUp(testing_support::ScreenOf(w, {2, 0, 0}));
  testing_support::PlayInputScript(w);
  EXPECT_EQ(logB.calls, "D");
}

TEST_F(ColliderPress, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
  // A second handler on the same object hears the same press. Its exception must end neither the
  // first handler's calls nor the rest of the gesture, so the full "DUC" is expected.
  auto* extra = a->gameObject().AddComponent<engine::ColliderPressHandler>();
  extra->onMouseDown.Add([] { throw std::runtime_error("boom"); });
  testing_support::TapWorld(w, {-2, 0, 0});
  EXPECT_EQ(logA.calls, "DUC");
  EXPECT_TRUE(w.log().Contains("boom"));
}

}  // namespace
