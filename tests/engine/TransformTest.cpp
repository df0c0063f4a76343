// World poses: the kept pose of a transform against a fresh walk up its parents, after edits.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using testing_support::TestWorld;

struct Pose {
  Vec3 position, scale;
  float rotationZ = 0;
};

// Compares bits, not values, so 0 and -0 count as different although == calls them equal, and two
// NaNs with the same bits count as equal. The edit that writes a negative zero over a zero counts
// as a move only because of this.
bool SameBits(const Pose& a, const Pose& b) {
  return std::memcmp(&a.position, &b.position, sizeof(Vec3)) == 0 &&
         std::memcmp(&a.scale, &b.scale, sizeof(Vec3)) == 0 &&
         std::memcmp(&a.rotationZ, &b.rotationZ, sizeof(float)) == 0;
}

// For failure messages only: std::to_string rounds to six decimals, so two poses that differ in
// their last bits can print alike and still fail SameBits.
std::string Show(const Pose& p) {
  auto v = [](Vec3 q) { return std::to_string(q.x) + "," + std::to_string(q.y) + "," + std::to_string(q.z); };
  return "position " + v(p.position) + " scale " + v(p.scale) + " rotation " + std::to_string(p.rotationZ);
}

// The walk up the parents from the local values alone: TransformPoint composes through each
// parent's own transform; the scale multiplies from this transform up, the rotation sums.
Pose Walked(const Transform& t) {
  Pose p;
  // A root has no parent to compose through, so its local position already is its world position,
  // down to the sign of a zero.
  p.position = t.parent() ? t.parent()->TransformPoint(t.localPosition()) : t.localPosition();
  p.scale = Vec3::One();
  // The order of the products is part of the expectation: float multiplication is not associative,
  // and the result is compared bit for bit. For S1 the walk takes {2, -1, 1} first and then S's
  // {0.3, 0.6, 1}, giving about {0.6, -0.6, 1}, with a rotation of -33 + 12 = -21.
  for (const Transform* u = &t; u; u = u->parent()) {
    const Vec3 l = u->localScale();
    p.scale = {p.scale.x * l.x, p.scale.y * l.y, p.scale.z * l.z};
    // The sum is never wrapped to a full turn. D starts at 400 + 0 - 72.5 + 17.3 + 30, about 374.8
    // degrees, and the transform must report that same number, not 14.8.
    p.rotationZ += u->localEulerAngles().z;
  }
  return p;
}

Pose Asked(const Transform& t) {
  Pose p;
  t.WorldPose(p.position, p.scale, p.rotationZ);
  return p;
}

// The answers to the four questions, the first one asked being `first` (any of them may be the
// one that walks again).
struct Answers {
  // The first comes from a single WorldPose call, the second is pieced together from three
  // separate getters; the caller holds both to the same walk.
  Pose whole, oneByOne;
};
Answers Ask(const Transform& t, std::size_t first) {
  Answers a;
  for (std::size_t k = 0; k < 4; ++k) {
    // The remainder turns the order round without dropping a question: with first = 2 the scale is
    // asked first, then the rotation, the whole pose and the position. It also lets a caller pass
    // a counter that only grows.
    switch ((first + k) % 4) {
      case 0: a.whole = Asked(t); break;
      case 1: a.oneByOne.position = t.position(); break;
      case 2: a.oneByOne.scale = t.lossyScale(); break;
      default: a.oneByOne.rotationZ = t.eulerAngles().z; break;
    }
  }
  return a;
}

// Two trees of turned, non-uniformly scaled and offset transforms:
// R > A > B > C > D > E, R > A2, and S > S1.
struct Trees {
  Trees() {
    // Uses w and objects, which are declared further down but are already constructed when the
    // constructor body runs. A parent has to be made before its children, because its pointer is
    // passed in.
    auto make = [this](const char* name, GameObject* parent, Vec3 position, Vec3 scale, float turn) {
      GameObject* go = w.Create(name, parent);
      go->transform().SetLocalPosition(position);
      go->transform().SetLocalScale(scale);
      go->transform().SetLocalEulerAngles({0, 0, turn});
      objects[name] = go;
      return go;
    };
    GameObject* r = make("R", nullptr, {3.1f, -1.7f, 2}, {2, 0.5f, 1}, 30);
    GameObject* a = make("A", r, {0.9f, 4.3f, -0.25f}, {1.5f, 0.25f, 1}, 17.3f);
    GameObject* b = make("B", a, {-2.2f, 0.6f, 5}, {0.7f, 1.3f, 2}, -72.5f);
    // The one mirrored scale on the long chain, with no turn of its own, so a lost sign here shows
    // in D and E as well.
    GameObject* c = make("C", b, {1.05f, -3.3f, 0.1f}, {-1, 2, 3}, 0);
    GameObject* d = make("D", c, {0.4f, 0.77f, -1}, {1.1f, 0.9f, 1}, 400);
    make("E", d, {0.3f, -7.1f, 0.9f}, {1, 1, 1}, 5);
    make("A2", r, {-6, 1, 0.5f}, {3, 3, 1}, 90);
    GameObject* s = make("S", nullptr, {-10, 20, 0}, {0.3f, 0.6f, 1}, 12);
    make("S1", s, {7, -2, 3}, {2, -1, 1}, -33);
  }

  // An unknown or already erased name throws from at() instead of adding a null entry, as
  // operator[] would.
  Transform& T(const std::string& name) { return objects.at(name)->transform(); }

  // Every live transform, asked so each keeps its pose.
  std::map<std::string, Pose> AskAll() {
    std::map<std::string, Pose> out;
    // The map runs in name order, not tree order, so A is asked before its parent R.
    for (auto& [name, go] : objects) out[name] = Asked(go->transform());
    return out;
  }

  TestWorld w;
  // Holds plain pointers to live objects only. An edit that destroys objects must erase their
  // names, and one that creates objects must add them, or the checks would follow dead pointers or
  // skip the new transforms.
  std::map<std::string, GameObject*> objects;
};

// One change to the trees. False in the last field demands nothing: the test then accepts poses
// that moved as well as poses that stayed, which suits edits that keep a world pose only up to
// rounding.
struct Edit {
  const char* name;
  std::function<void(Trees&)> apply;
  bool moves;  // some pose that was kept before the edit changes
};

TEST(TransformPose, KeptPosesMatchAFreshWalkAfterEveryEdit) {
  Trees trees;
  trees.w.runtime().RegisterPrefab("Boat", [](engine::Runtime& r, GameObject* parent) {
    GameObject* boat = r.CreateGameObject("Boat", parent);
    boat->transform().SetLocalScale({1.25f, 0.8f, 1});
    boat->transform().SetLocalEulerAngles({0, 0, -15});
    GameObject* mast = r.CreateGameObject("Mast", boat);
    mast->transform().SetLocalPosition({0.5f, 2.5f, -0.5f});
    return boat;
  });
  // The edits run in this order on the same trees, and later ones build on earlier ones: placing
  // the root where it is repeats the negative zero just written, and the last edit moves C because
  // the boat was put under it. Inserting or reordering entries can change what a later one tests.
  const std::vector<Edit> edits = {
      {"move the root", [](Trees& f) { f.T("R").SetLocalPosition({0, 8.2f, 1}); }, true},
      {"write a negative zero over a zero", [](Trees& f) { f.T("R").SetLocalPosition({-0.f, 8.2f, 1}); }, true},
      {"place the root where it is", [](Trees& f) { f.T("R").SetLocalPosition({-0.f, 8.2f, 1}); }, false},
      {"scale a middle parent", [](Trees& f) { f.T("B").SetLocalScale({0.35f, 2.75f, 1.5f}); }, true},
      {"turn a deep parent", [](Trees& f) { f.T("D").SetLocalEulerAngles({0, 0, -123.4f}); }, true},
      {"turn a parent in world space", [](Trees& f) { f.T("C").SetEulerAngles({0, 0, 61}); }, true},
      {"place a parent in world space", [](Trees& f) { f.T("B").SetPosition({5.5f, -0.3f, 2}); }, true},
      {"add a child under a turned parent",
       [](Trees& f) { f.objects["F"] = f.w.Create("F", f.objects["D"]); }, false},
      {"reorder siblings", [](Trees& f) { f.T("A2").SetAsFirstSibling(); }, false},
      {"re-parent keeping the world pose", [](Trees& f) { f.T("C").SetParent(&f.T("S1"), true); },
       false},
      {"re-parent without keeping the world pose",
       [](Trees& f) { f.T("C").SetParent(&f.T("A2"), false); }, true},
      {"detach a parent without keeping the world pose",
       [](Trees& f) { f.T("A2").SetParent(nullptr, false); }, true},
      {"put a root under a parent without keeping the world pose",
       [](Trees& f) { f.T("A2").SetParent(&f.T("B"), false); }, true},
      {"detach keeping the world pose", [](Trees& f) { f.T("C").SetParent(nullptr, true); }, false},
      {"destroy a parent",
       [](Trees& f) {
         f.w.runtime().Destroy(f.objects["D"]);
         f.w.Step();
         // E and F hang below D and go with it, so all three names leave the map before the checks
         // walk it again.
         for (const char* gone : {"D", "E", "F"}) f.objects.erase(gone);
       },
       false},
      {"keep a tree across scene loads", [](Trees& f) { f.w.runtime().DontDestroyOnLoad(f.objects["S1"]); },
       false},
      {"instantiate a prefab under a parent",
       [](Trees& f) {
         GameObject* boat = f.w.runtime().Instantiate("Boat", f.objects["C"], Vec3{1.5f, -2, 0.75f});
         // A failed ASSERT returns from this lambda only, which is why the lambda returns nothing;
         // the test then goes on without the two new names.
         ASSERT_TRUE(boat);
         f.objects["Boat"] = boat;
         // The prefab gives the boat a single child, the mast, so index 0 is enough to find it.
         f.objects["Mast"] = &boat->transform().GetChild(0)->gameObject();
       },
       false},
      {"turn a kept root", [](Trees& f) { f.T("S").SetLocalEulerAngles({0, 0, 200}); }, true},
      {"move a prefab's parent", [](Trees& f) { f.T("C").SetLocalPosition({0, 0, 0}); }, true},
  };
  // Runs on across edits and is not reset. The first edit checks nine transforms, so the second
  // starts at 9, and A, which was first asked for its whole pose, is now first asked for its
  // position.
  std::size_t first = 0;
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    // Asking everything before the edit gives each transform a kept pose that the edit could leave
    // stale. The stamps are read only after that, so they belong to these poses.
    const std::map<std::string, Pose> before = trees.AskAll();
    std::map<std::string, std::uint64_t> stamps;
    for (auto& [name, go] : trees.objects) stamps[name] = go->transform().worldPoseStamp();
    edit.apply(trees);
    bool moved = false;
    for (auto& [name, go] : trees.objects) {
      SCOPED_TRACE(name);
      const Transform& t = go->transform();
      const Answers asked = Ask(t, first++);
      const Pose walked = Walked(t);
      EXPECT_TRUE(SameBits(asked.whole, walked)) << Show(asked.whole) << " walked " << Show(walked);
      EXPECT_TRUE(SameBits(asked.oneByOne, walked)) << Show(asked.oneByOne) << " walked " << Show(walked);
      // Objects the edit created have no earlier pose and are only compared with the walk. Names
      // found here are also in stamps, since both maps were filled from the same objects.
      auto was = before.find(name);
      if (was != before.end() && !SameBits(was->second, walked)) {
        moved = true;
        // Checked in one direction only: a changed pose needs a new stamp, but a new stamp on an
        // unchanged pose passes.
        EXPECT_NE(t.worldPoseStamp(), stamps.at(name)) << "a moved pose keeps its stamp";
      }
    }
    // Guards the table itself: an edit marked as moving that changed nothing would let the stamp
    // check pass without testing anything.
    EXPECT_TRUE(moved || !edit.moves) << "the edit moved no kept pose";
  }
}

// Steps that each write some transforms and then ask only the deepest leaf, so its walk goes on
// from wherever its last walk kept its state: below the written root, below a parent written
// with it, below one written in a later step, under a new parent.
struct LeafStep {
  const char* name;
  std::function<void(Trees&)> apply;
};

TEST(TransformPose, ALeafAskedAloneMatchesAFreshWalkWhateverWasWrittenAboveIt) {
  Trees trees;
  float x = 0;
  // The sum lives in x, outside the lambda, so every copy stored in the steps advances the same
  // value: 0.37, then about 0.74, and so on. A fixed number would write the same position again on
  // the second slide.
  auto slideRoot = [&x](Trees& f) { f.T("R").SetLocalPosition({x += 0.37f, 8.2f, 1}); };
  const std::vector<LeafStep> steps = {
      {"slide the root", slideRoot},
      {"slide the root again", slideRoot},
      {"scale the root", [](Trees& f) { f.T("R").SetLocalScale({1.5f, -0.75f, 1}); }},
      {"turn a middle parent and slide the root", [&](Trees& f) {
         f.T("B").SetLocalEulerAngles({0, 0, 44.5f});
         slideRoot(f);
       }},
      {"slide the root after the middle parent", slideRoot},
      {"turn the root", [](Trees& f) { f.T("R").SetLocalEulerAngles({0, 0, -12.25f}); }},
      {"scale the root's child", [](Trees& f) { f.T("A").SetLocalScale({0.6f, 1.9f, 1}); }},
      {"move the leaf's parent", [](Trees& f) { f.T("D").SetLocalPosition({-0.4f, 1.7f, 2}); }},
      {"scale a parent above the last one written", [](Trees& f) { f.T("B").SetLocalScale({1.2f, 0.3f, 1}); }},
      {"move the leaf itself and slide the root", [&](Trees& f) {
         f.T("E").SetLocalPosition({2.5f, 0.5f, -1});
         slideRoot(f);
       }},
      {"slide the root once more", slideRoot},
      {"move a parent under another tree", [](Trees& f) { f.T("C").SetParent(&f.T("S1"), false); }},
      {"turn the other tree's root", [](Trees& f) { f.T("S").SetLocalEulerAngles({0, 0, 71}); }},
      {"move the parent back keeping the world pose", [](Trees& f) { f.T("C").SetParent(&f.T("B"), true); }},
      {"slide the first root again", slideRoot},
  };
  // Stays valid throughout: no step destroys E, and moving C to another parent carries D and E
  // along.
  const Transform& leaf = trees.T("E");
  for (const LeafStep& step : steps) {
    SCOPED_TRACE(step.name);
    const std::uint64_t before = leaf.worldPoseStamp();
    step.apply(trees);
    const Pose walked = Walked(leaf);
    const Pose asked = Asked(leaf);
    EXPECT_TRUE(SameBits(asked, walked)) << Show(asked) << " walked " << Show(walked);
    // Required after each step, even the one that moves C back keeping the world pose; these steps
    // have no flag to excuse an unchanged stamp.
    EXPECT_NE(leaf.worldPoseStamp(), before) << "a write above the leaf keeps its stamp";
  }
}

}  // namespace
