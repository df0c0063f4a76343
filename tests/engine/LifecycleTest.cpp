// Component lifecycle: call order, start timing, deferred destroy, handles, error isolation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

using engine::Component;
using engine::GameObject;
using testing_support::TestWorld;

using Journal = std::vector<std::string>;

// Writes every lifecycle call into a journal; hooks let a test act from inside a call.
class Recorder : public Component {
 public:
  Recorder(Journal& j, std::string tag) : j_(j), tag_(std::move(tag)) {}
  std::function<void(Recorder&)> onAwake, onStart, onUpdate;

 protected:
  void Inject(engine::Injector&) override { j_.push_back(tag_ + ".Inject"); }
  void Awake() override {
    j_.push_back(tag_ + ".Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { j_.push_back(tag_ + ".OnEnable"); }
  void Start() override {
    j_.push_back(tag_ + ".Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    j_.push_back(tag_ + ".Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { j_.push_back(tag_ + ".LateUpdate"); }
  void OnDisable() override { j_.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { j_.push_back(tag_ + ".OnDestroy"); }

 private:
  Journal& j_;
  std::string tag_;
};

Journal Filter(const Journal& j, const std::string& tag) {
  Journal out;
  for (auto& e : j)
    if (e.rfind(tag + ".", 0) == 0) out.push_back(e);
  return out;
}

TEST(Lifecycle, CallsRunInOrderAcrossFramesAndDestroy) {
  Journal j;  // outlives the world: components still write to it while it goes
  TestWorld w;
  auto* r = w.CreateWith<Recorder>("a", j, "a");
  EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));  // added at run time: woken at once, not injected
  w.Step();
  w.Step();
  w.runtime().Destroy(&r->gameObject());
  EXPECT_EQ(j.back(), "a.LateUpdate");  // nothing happens until the end of the frame
  w.Step();
  EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate",
                        "a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, SceneObjectsAreInjectedThenWokenAndStartAfterTheWholeSceneExists) {
  Journal j;  // outlives the world: components still write to it while it goes
  TestWorld w;
  w.runtime().scenes().Register("S", [&](engine::Runtime& r, engine::Scene&) {
    r.CreateGameObject("a")->AddComponent<Recorder>(j, "a");
    j.push_back("built a");
    r.CreateGameObject("b")->AddComponent<Recorder>(j, "b");
  });
  w.runtime().scenes().LoadScene("S");
  w.Step();
  EXPECT_EQ(j, (Journal{"built a", "a.Inject", "b.Inject", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  j.clear();
  w.Step();
  EXPECT_EQ(j, (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateOnTheNextFrame) {
  Journal j;  // outlives the world: components still write to it while it goes
  TestWorld w;
  auto* spawner = w.CreateWith<Recorder>("spawner", j, "s");
  int spawned = 0;
  spawner->onUpdate = [&](Recorder& self) {
    if (spawned++ == 0) self.runtime().CreateGameObject("child")->AddComponent<Recorder>(j, "c");
  };
  w.Step(3);
  EXPECT_EQ(Filter(j, "c"),
            (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate", "c.Update", "c.LateUpdate"}));
}

TEST(Lifecycle, ObjectDestroyedDuringUpdateIsNotCalledAgainAndItsHandleReadsNull) {
  Journal j;  // outlives the world: components still write to it while it goes
  TestWorld w;
  auto* killer = w.CreateWith<Recorder>("killer", j, "k");
  auto* victim = w.CreateWith<Recorder>("victim", j, "v");
  engine::Handle<GameObject> handle(&victim->gameObject());
  engine::Handle<Recorder> componentHandle(victim);
  w.Step();
  killer->onUpdate = [&](Recorder& self) { self.runtime().Destroy(handle.get()); };
  j.clear();
  w.Step();
  EXPECT_EQ(Filter(j, "v"), (Journal{"v.OnDisable", "v.OnDestroy"}));
  EXPECT_EQ(handle, nullptr);
  EXPECT_FALSE(componentHandle);
  killer->onUpdate = nullptr;
  j.clear();
  w.Step();
  EXPECT_TRUE(Filter(j, "v").empty());
}

// What an Update does to a component later in the same walk decides whether that one is still
// called this frame and the next: the walk reads the component's own copy of every flag.
TEST(Lifecycle, AChangeMadeDuringTheWalkReachesTheLaterComponentsAtOnce) {
  struct Case {
    const char* what;
    std::function<void(Recorder& victim)> act;
    bool updatedThisFrame, updatedNextFrame;
  };
  const std::vector<Case> cases = {
      {"destroy the component", [](Recorder& v) { v.runtime().Destroy(&v); }, false, false},
      {"destroy its object", [](Recorder& v) { v.runtime().Destroy(&v.gameObject()); }, false, false},
      {"disable it", [](Recorder& v) { v.SetEnabled(false); }, false, false},
      {"hide its object", [](Recorder& v) { v.gameObject().SetActive(false); }, false, false},
      {"destroy it a second later", [](Recorder& v) { v.runtime().Destroy(&v, 1.0f); }, true, true},
      {"disable and enable it again", [](Recorder& v) { v.SetEnabled(false), v.SetEnabled(true); }, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Journal j;
    TestWorld w;
    auto* actor = w.CreateWith<Recorder>("actor", j, "a");
    auto* victim = w.CreateWith<Recorder>("victim", j, "v");
    w.Step();
    actor->onUpdate = [&](Recorder&) { c.act(*victim); };
    j.clear();
    w.Step();
    EXPECT_EQ(std::count(j.begin(), j.end(), "v.Update"), c.updatedThisFrame ? 1 : 0);
    actor->onUpdate = nullptr;
    j.clear();
    w.Step();
    EXPECT_EQ(std::count(j.begin(), j.end(), "v.Update"), c.updatedNextFrame ? 1 : 0);
  }
}

// Destroys its own object from Awake.
class SelfKiller : public Recorder {
 public:
  using Recorder::Recorder;

 protected:
  void Awake() override {
    Recorder::Awake();
    runtime().Destroy(&gameObject());
  }
};

TEST(Lifecycle, SelfDestroyInAwakeEndsBeforeStartAndUpdate) {
  Journal j;  // outlives the world: components still write to it while it goes
  TestWorld w;
  auto* go = w.Create("self");
  engine::Handle<GameObject> handle(go);
  go->AddComponent<SelfKiller>(j, "y");
  w.Step(2);
  EXPECT_EQ(Filter(j, "y"), (Journal{"y.Awake", "y.OnDestroy"}));
  EXPECT_FALSE(handle);
}

TEST(Lifecycle, DestroyWithDelayWaitsForGameTime) {
  TestWorld w;
  auto* go = w.Create("late");
  engine::Handle<GameObject> h(go);
  w.runtime().Destroy(go, 0.2);
  w.AdvanceSeconds(0.15);
  EXPECT_TRUE(h);
  w.AdvanceSeconds(0.1);
  EXPECT_FALSE(h);
}

TEST(Lifecycle, DestroyingAParentDestroysItsChildren) {
  Journal j;  // outlives the world: components still write to it while it goes
  TestWorld w;
  auto* parent = w.Create("parent");
  auto* child = w.Create("child", parent);
  child->AddComponent<Recorder>(j, "c");
  engine::Handle<GameObject> hc(child);
  w.Step();
  w.runtime().Destroy(parent);
  w.Step();
  EXPECT_FALSE(hc);
  EXPECT_EQ(j.back(), "c.OnDestroy");
  EXPECT_EQ(w.runtime().objectCount(), 0u);
}

TEST(Lifecycle, DestroyedObjectsLeaveTheRegistryWhereverTheyStoodAndTheOthersKeepTheirOrder) {
  Journal j;  // outlives the world: components still write to it while it goes
  TestWorld w;
  auto* oldest = w.CreateWith<Recorder>("oldest", j, "o");
  auto* grandparent = w.Create("grandparent");
  auto* child = w.Create("child", w.Create("parent", grandparent));
  auto* kept = w.CreateWith<Recorder>("kept", j, "k");
  auto* newest = w.Create("newest", &kept->gameObject());
  w.Step();
  // The child goes with its grandparent and is asked for on its own as well.
  w.runtime().Destroy(grandparent);
  w.runtime().Destroy(child);
  w.runtime().Destroy(newest);
  w.Step();
  EXPECT_EQ(w.runtime().objectCount(), 2u);
  EXPECT_EQ(w.runtime().FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{oldest, kept}));
  auto* late = w.CreateWith<Recorder>("late", j, "l");
  w.runtime().Destroy(&oldest->gameObject());
  w.Step();
  EXPECT_EQ(w.runtime().objectCount(), 2u);
  EXPECT_EQ(w.runtime().FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{kept, late}));
}

TEST(Lifecycle, DeactivationDisablesChildrenAndReactivationWakesLateComers) {
  Journal j;  // outlives the world: components still write to it while it goes
  TestWorld w;
  auto* parent = w.Create("parent");
  auto* child = w.Create("child", parent);
  child->AddComponent<Recorder>(j, "c");
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  auto* late = w.Create("late", parent);
  late->AddComponent<Recorder>(j, "l");  // inactive parent: no Awake yet
  EXPECT_TRUE(Filter(j, "l").empty());
  w.Step();
  EXPECT_EQ(Filter(j, "c"), (Journal{"c.Awake", "c.OnEnable", "c.OnDisable"}));
  parent->SetActive(true);
  EXPECT_EQ(Filter(j, "l"), (Journal{"l.Awake", "l.OnEnable"}));
  w.Step();
  EXPECT_EQ(Filter(j, "c").back(), "c.LateUpdate");
}

// A component keeps its own copy of its object's activeInHierarchy for the frame's walk: after
// every change of the hierarchy it must read as the object does, and the walk must call exactly
// the components that are active and enabled.
TEST(Lifecycle, ActiveAndEnabledFollowsTheObjectThroughEveryChangeOfTheHierarchy) {
  Journal j;  // outlives the world: components still write to it while it goes
  TestWorld w;
  GameObject* root = w.Create("root");
  GameObject* mid = w.Create("mid", root);
  GameObject* leaf = w.Create("leaf", mid);
  GameObject* other = w.Create("other");
  std::vector<Recorder*> all;
  for (GameObject* go : {root, mid, leaf, other}) all.push_back(go->AddComponent<Recorder>(j, go->name()));
  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  const Case cases[] = {
      {"a middle object hidden", [&] { mid->SetActive(false); }},
      {"a component added under a hidden parent", [&] { all.push_back(leaf->AddComponent<Recorder>(j, "leaf2")); }},
      {"a hidden subtree moved under an active root", [&] { mid->transform().SetParent(&other->transform()); }},
      {"the middle object shown again under its new parent", [&] { mid->SetActive(true); }},
      {"the new parent hidden", [&] { other->SetActive(false); }},
      {"the subtree moved back to the shown root", [&] { mid->transform().SetParent(&root->transform()); }},
      {"a component disabled", [&] { all[2]->SetEnabled(false); }},
      {"the root hidden and shown", [&] { root->SetActive(false), root->SetActive(true); }},
      {"a leaf moved to the top", [&] { leaf->transform().SetParent(nullptr); }},
      {"an object without children hidden", [&] { leaf->SetActive(false); }},
      {"an object without children shown", [&] { leaf->SetActive(true); }},
      {"a component added to an active object", [&] { all.push_back(mid->AddComponent<Recorder>(j, "mid2")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    w.Step();
    j.clear();
    w.Step();
    for (Recorder* r : all) {
      const bool expected = r->enabled() && r->gameObject().activeInHierarchy();
      EXPECT_EQ(r->isActiveAndEnabled(), expected) << r->gameObject().name();
    }
    std::size_t updates = 0, expectedUpdates = 0;
    for (const std::string& e : j) updates += e.ends_with(".Update");
    for (Recorder* r : all) expectedUpdates += r->enabled() && r->gameObject().activeInHierarchy();
    EXPECT_EQ(updates, expectedUpdates) << "the frame calls the active and enabled components only";
  }
}

// An object without children is switched without walking a subtree; it must call exactly what
// any other object would.
TEST(Lifecycle, ChildlessObjectsSwitchOnAndOffLikeAnyOther) {
  Journal j;  // outlives the world: components still write to it while it goes
  TestWorld w;
  auto* parent = w.Create("parent");
  auto* leaf = w.Create("leaf", parent);
  leaf->AddComponent<Recorder>(j, "r");
  w.Step();
  j.clear();
  leaf->SetActive(false);
  leaf->SetActive(false);  // no change, no call
  EXPECT_EQ(j, (Journal{"r.OnDisable"}));
  parent->SetActive(false);
  leaf->SetActive(true);  // still hidden by its parent
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_EQ(j, (Journal{"r.OnDisable"}));
  parent->SetActive(true);
  EXPECT_EQ(j, (Journal{"r.OnDisable", "r.OnEnable"}));

  auto* late = w.Create("late");
  late->SetActive(false);
  late->AddComponent<Recorder>(j, "l");  // inactive: no Awake yet
  EXPECT_TRUE(Filter(j, "l").empty());
  late->SetActive(true);
  EXPECT_EQ(Filter(j, "l"), (Journal{"l.Awake", "l.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentStartsOnlyOnceEnabled) {
  Journal j;  // outlives the world: components still write to it while it goes
  TestWorld w;
  auto* r = w.CreateWith<Recorder>("a", j, "a");
  r->SetEnabled(false);
  w.Step(2);
  EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  r->SetEnabled(true);
  w.Step();
  EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// Disabled and hidden components are not in the frame's list; whatever switches them on or off
// mid-frame, the frame calls the enabled ones in the order they woke, and one switched on by a
// call this frame runs this frame only when it woke after the caller.
TEST(Lifecycle, UpdatesKeepTheWakingOrderWhateverIsSwitchedOnAndOffDuringTheFrame) {
  struct Case {
    const char* name;
    std::vector<int> offBefore;  // disabled before the frame
    std::function<void(std::vector<Recorder*>&)> duringC;
    Journal frame, next;
  };
  const std::vector<Case> cases = {
      {"enable one before and one after the caller",
       {1, 3},
       [](auto& r) {
         r[3]->SetEnabled(true);
         r[1]->SetEnabled(true);
       },
       {"a", "c", "d", "e"},
       {"a", "b", "c", "d", "e"}},
      {"the caller leaves and switches others on",
       {1, 3},
       [](auto& r) {
         r[2]->SetEnabled(false);
         r[3]->SetEnabled(true);
         r[1]->SetEnabled(true);
       },
       {"a", "c", "d", "e"},
       {"a", "b", "d", "e"}},
      {"a later one off and on again still runs",
       {},
       [](auto& r) {
         r[4]->SetEnabled(false);
         r[4]->SetEnabled(true);
       },
       {"a", "b", "c", "d", "e"},
       {"a", "b", "c", "d", "e"}},
      {"objects hidden and shown again",
       {},
       [](auto& r) {
         for (int i : {1, 3, 4}) r[static_cast<std::size_t>(i)]->gameObject().SetActive(false);
         r[4]->gameObject().SetActive(true);
         r[1]->gameObject().SetActive(true);
       },
       {"a", "b", "c", "e"},
       {"a", "b", "c", "e"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal j;
    TestWorld w;
    std::vector<Recorder*> r;
    for (const char* tag : {"a", "b", "c", "d", "e"}) r.push_back(w.CreateWith<Recorder>(tag, j, tag));
    w.Step();  // all started
    for (int i : c.offBefore) r[static_cast<std::size_t>(i)]->SetEnabled(false);
    bool once = true;
    r[2]->onUpdate = [&](Recorder&) {
      if (std::exchange(once, false)) c.duringC(r);
    };
    auto updates = [&] {
      Journal out;
      for (const std::string& e : j)
        if (e.ends_with(".Update")) out.push_back(e.substr(0, e.find('.')));
      j.clear();
      return out;
    };
    j.clear();
    w.Step();
    EXPECT_EQ(updates(), c.frame);
    w.Step();
    EXPECT_EQ(updates(), c.next);
  }
}

// Counts its Update calls. A resting one leaves the frame's list after each call and adds the
// calls it missed whenever it is asked, so it must always answer what an ordinary twin answers.
class Counter : public Component {
 public:
  explicit Counter(bool rests) : rests_(rests) {}
  std::uint64_t count() const { return calls_ += TakeMissedUpdates(); }
  void Resume() { ResumeUpdates(); }

 protected:
  void Update() override {
    ++calls_;
    if (rests_) RestUpdates();
  }

 private:
  bool rests_;
  mutable std::uint64_t calls_ = 0;
};

// Runs a hook from its Update.
class Hook : public Component {
 public:
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

TEST(Lifecycle, AComponentRestingFromItsUpdatesCountsTheCallsItMissedAsIfItHadHadThem) {
  enum class At { Before, After, Between };  // in the walk before the counters, after them, between frames
  struct Pair {
    Counter* resting;
    Counter* twin;
    void Both(const std::function<void(Counter&)>& f) const {
      f(*resting);
      f(*twin);
    }
  };
  struct Case {
    const char* name;
    std::function<void(const Pair&, At, int frame)> act;
  };
  // Once: a frame stepped inside an update calls the hooks again.
  const auto on = [](At where, int when, std::function<void(const Pair&)> f) {
    return [=, done = std::make_shared<bool>(false)](const Pair& p, At at, int frame) {
      if (at == where && frame == when && !std::exchange(*done, true)) f(p);
    };
  };
  const auto step = [](const Pair& p) { p.resting->runtime().Step(); };
  const Case cases[] = {
      {"nothing", [](const Pair&, At, int) {}},
      {"disabled before its place, enabled again after it",
       [](const Pair& p, At at, int frame) {
         if (at == At::Before && frame == 5) p.Both([](Counter& c) { c.SetEnabled(false); });
         if (at == At::After && frame == 9) p.Both([](Counter& c) { c.SetEnabled(true); });
       }},
      {"hidden after its place, shown again before it",
       [](const Pair& p, At at, int frame) {
         if (at == At::After && frame == 5) p.Both([](Counter& c) { c.gameObject().SetActive(false); });
         if (at == At::Before && frame == 8) p.Both([](Counter& c) { c.gameObject().SetActive(true); });
       }},
      {"resumed before its place", on(At::Before, 4, [](const Pair& p) { p.resting->Resume(); })},
      {"resumed after its place", on(At::After, 4, [](const Pair& p) { p.resting->Resume(); })},
      {"resumed between frames", on(At::Between, 4, [](const Pair& p) { p.resting->Resume(); })},
      {"a frame stepped inside an update before its place", on(At::Before, 5, step)},
      {"a frame stepped inside an update after its place", on(At::After, 5, step)},
      {"a frame stepped inside a delayed call", on(At::Between, 5, [step](const Pair& p) {
         p.resting->runtime().scheduler().After(0, [step, p] { step(p); });
       })},
      {"the step changed", on(At::Between, 6, [](const Pair& p) { p.resting->runtime().SetTimeScale(0.5); })},
      {"destroyed before its place", on(At::Before, 11, [](const Pair& p) {
         p.Both([](Counter& c) { c.runtime().Destroy(&c.gameObject()); });
       })},
      {"destroyed after its place", on(At::After, 11, [](const Pair& p) {
         p.Both([](Counter& c) { c.runtime().Destroy(&c); });
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld w;
    auto* before = w.CreateWith<Hook>("before");
    const Pair p{w.CreateWith<Counter>("resting", true), w.CreateWith<Counter>("twin", false)};
    auto* after = w.CreateWith<Hook>("after");
    int frame = 0;
    std::uint64_t seen = 0;
    const auto look = [&](At at) {
      c.act(p, at, frame);
      seen = p.twin->count();
      ASSERT_EQ(p.resting->count(), seen) << "frame " << frame << " at " << static_cast<int>(at);
    };
    before->onUpdate = [&] { look(At::Before); };
    after->onUpdate = [&] { look(At::After); };
    for (frame = 0; frame < 12; ++frame) {
      w.Step();
      if (frame < 11) look(At::Between);
    }
    EXPECT_GE(seen, 6u);  // they ran
  }
}

TEST(Lifecycle, ThrowingCallIsLoggedAndTheFrameGoesOn) {
  Journal j;  // outlives the world: components still write to it while it goes
  TestWorld w;
  auto* bad = w.CreateWith<Recorder>("bad", j, "b");
  w.CreateWith<Recorder>("good", j, "g");
  bad->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  w.Step(2);
  EXPECT_EQ(w.log().Count("Exception in bad"), 2);
  EXPECT_TRUE(w.log().Contains("Update: boom"));
  EXPECT_EQ(Filter(j, "g").back(), "g.LateUpdate");
  EXPECT_EQ(Filter(j, "b").back(), "b.LateUpdate");
}

TEST(Lifecycle, LookUpsFindComponentsInTheHierarchy) {
  Journal j;  // outlives the world: components still write to it while it goes
  TestWorld w;
  auto* root = w.Create("root");
  auto* mid = w.Create("mid", root);
  auto* leaf = w.Create("leaf", mid);
  auto* rec = leaf->AddComponent<Recorder>(j, "leaf");
  leaf->SetTag("Target");
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rec);
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), rec);
  EXPECT_EQ(mid->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(w.runtime().FindWithTag("Target"), leaf);
  EXPECT_EQ(w.runtime().Find("mid"), mid);
  EXPECT_EQ(root->transform().Find("mid/leaf"), &leaf->transform());
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), rec);
  EXPECT_EQ(w.runtime().FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(w.runtime().FindObjectOfType<Recorder>(true), rec);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
}

TEST(Lifecycle, AllInChildrenGoDepthFirstParentsFirstAndPassInactiveBranchesBy) {
  Journal j;
  TestWorld w;
  auto* root = w.Create("root");
  auto* a = w.Create("a", root);
  auto* b = w.Create("b", root);
  auto* c = w.Create("c", b);
  auto* d = w.Create("d", root);
  auto* e = w.Create("e", d);
  for (GameObject* go : {a, c, e, e}) go->AddComponent<Recorder>(j, go->name());
  b->SetActive(false);
  auto names = [&](bool includeInactive) {
    std::string out;
    for (const Recorder* r : root->GetComponentsInChildren<Recorder>(includeInactive)) out += r->name();
    return out;
  };
  EXPECT_EQ(names(false), "aee");
  EXPECT_EQ(names(true), "acee");
  d->AddComponent<Recorder>(j, "d");  // after the look-ups were kept
  EXPECT_EQ(names(false), "adee");
  root->SetActive(false);
  EXPECT_EQ(names(false), "");
  EXPECT_EQ(names(true), "acdee");
}

class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};

// The runtime remembers which classes are no T once one of their objects was asked; that must
// stay a fact about one class and one looked-for type, and an object's answers must follow its
// components.
TEST(Lifecycle, LookUpsByTypeTellClassesAndSubclassesApart) {
  TestWorld w;
  auto* x = w.Create("x");
  auto* other = x->AddComponent<Other>();
  auto* y = w.Create("y");
  auto* derived = y->AddComponent<Derived>();
  auto* z = w.Create("z");
  auto* base = z->AddComponent<Base>();

  EXPECT_EQ(x->GetComponent<Base>(), nullptr);
  EXPECT_EQ(x->GetComponent<Other>(), other) << "no Base, but still an Other";
  EXPECT_EQ(y->GetComponent<Base>(), derived) << "a subclass is a Base";
  EXPECT_EQ(z->GetComponent<Derived>(), nullptr);
  EXPECT_EQ(y->GetComponent<Derived>(), derived);
  EXPECT_EQ(y->GetComponent<Other>(), nullptr);
  EXPECT_EQ(w.runtime().FindObjectsOfType<Base>(), (std::vector<Base*>{derived, base}));
  EXPECT_EQ(w.runtime().FindObjectOfType<Derived>(), derived);

  auto* added = x->AddComponent<Derived>();
  EXPECT_EQ(x->GetComponent<Base>(), added) << "the object's kept answer goes with a new component";
  EXPECT_EQ(x->GetComponents<Component>(), (std::vector<Component*>{other, added}));
  EXPECT_EQ(w.runtime().FindObjectsOfType<Derived>(), (std::vector<Derived*>{added, derived}));
  w.runtime().Destroy(added);
  w.Step();
  EXPECT_EQ(x->GetComponent<Base>(), nullptr);
  EXPECT_EQ(w.runtime().FindObjectsOfType<Base>(), (std::vector<Base*>{derived, base}));
}

TEST(Lifecycle, SetParentKeepsTheWorldPositionAndRefusesCycles) {
  TestWorld w;
  auto* a = w.Create("a");
  auto* b = w.Create("b");
  a->transform().SetLocalPosition({10, 0, 0});
  a->transform().SetLocalScale({2, 2, 1});
  b->transform().SetPosition({12, 4, -1});
  b->transform().SetParent(&a->transform());
  EXPECT_EQ(b->transform().localPosition(), (engine::Vec3{1, 2, -1}));
  EXPECT_EQ(b->transform().position(), (engine::Vec3{12, 4, -1}));
  a->transform().SetParent(&b->transform());
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_TRUE(w.log().Contains("own descendant"));
  auto* c = w.Create("c", a);
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(c->transform().GetSiblingIndex(), 0);
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
}

}  // namespace
