// Scene loads: single and additive, asynchronous, notifications, kept objects, containers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

using engine::LoadSceneMode;
using testing_support::TestWorld;

struct Service {
  int value = 0;
};

class NeedsService : public engine::Component {
 public:
  // Stays null when nothing is bound, since TryResolve reports a missing binding by returning null
  // rather than failing.
  Service* service = nullptr;
  // Records the order of calls: true only if Inject had already found a service when Awake ran.
  bool sawServiceInAwake = false;

 protected:
  void Inject(engine::Injector& injector) override { service = injector.TryResolve<Service>(); }
  void Awake() override { sawServiceInAwake = service != nullptr; }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& scenes = w.runtime().scenes();
    // The order of names matters: build indices count registrations from 0, so Start is 0, Game 1
    // and Menu 2. Capturing the bare pointer is fine because string literals live as long as the
    // program.
    for (const char* name : {"Start", "Game", "Menu"})
      scenes.Register(
          name, [name](engine::Runtime& r, engine::Scene&) { r.CreateGameObject(std::string("root of ") + name); });
    // Added before a test loads anything, so the list holds each load from the first one on.
    scenes.sceneLoaded.Add([this](const std::string& name, LoadSceneMode) { loaded.push_back(name); });
  }
  TestWorld w;
  std::vector<std::string> loaded;
};

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsKeptObjects) {
  auto& scenes = w.runtime().scenes();
  w.LoadScene("Start");
  auto* kept = w.Create("music");
  w.runtime().DontDestroyOnLoad(kept);
  // A handle rather than a raw pointer, because the root is destroyed by the next load and the
  // test must still be able to ask about it.
  engine::Handle<engine::GameObject> startRoot(w.runtime().Find("root of Start"));
  w.LoadScene("Game");
  EXPECT_EQ(loaded, (std::vector<std::string>{"Start", "Game"}));
  EXPECT_FALSE(startRoot);
  EXPECT_EQ(w.runtime().Find("music"), kept);
  // The kept object outlives its scene without adding to the count.
  EXPECT_EQ(scenes.sceneCount(), 1);
  EXPECT_EQ(scenes.activeSceneName(), "Game");
  EXPECT_EQ(scenes.GetActiveScene()->buildIndex(), 1);
}

TEST_F(SceneTest, AdditiveAsyncLoadCompletesAFrameLaterAndKeepsTheActiveScene) {
  auto& scenes = w.runtime().scenes();
  w.LoadScene("Start");
  auto op = scenes.LoadSceneAsync("Menu", LoadSceneMode::Additive);
  ASSERT_TRUE(op);
  bool completed = false;
  op->completed.Add([&] { completed = true; });
  // The first step leaves the operation pending; the second finishes it and fires the callback.
  w.Step();
  EXPECT_FALSE(op->isDone);
  w.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(completed);
  EXPECT_EQ(scenes.sceneCount(), 2);
  EXPECT_EQ(scenes.activeSceneName(), "Start");
  ASSERT_TRUE(scenes.GetSceneByName("Menu"));
  // Menu takes over as the active scene first, so the unload below does not remove the active one.
  EXPECT_TRUE(scenes.SetActiveScene(scenes.GetSceneByName("Menu")));
  auto unload = scenes.UnloadSceneAsync("Start");
  w.Step();
  EXPECT_TRUE(unload->isDone);
  EXPECT_EQ(scenes.GetSceneByName("Start"), nullptr);
  EXPECT_EQ(w.runtime().Find("root of Start"), nullptr);
  EXPECT_NE(w.runtime().Find("root of Menu"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsReportedNotLoaded) {
  EXPECT_FALSE(w.runtime().scenes().LoadScene("Nowhere"));
  // The asynchronous form answers with a null operation, so a caller must check it before touching
  // isDone or completed.
  EXPECT_EQ(w.runtime().scenes().LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(w.log().Contains("Nowhere"));
}

TEST_F(SceneTest, InstallersBindIntoTheSceneContainerBeforeComponentsWake) {
  Service service{7};
  NeedsService* component = nullptr;
  // The builder captures locals by reference, so the scene has to be loaded while this test body
  // is still running.
  w.runtime().scenes().Register("Battle", [&](engine::Runtime& r, engine::Scene& scene) {
    // Were injection done inside AddComponent, the service would still be unbound here and the
    // pointer would stay null.
    component = r.CreateGameObject("needs")->AddComponent<NeedsService>();
    scene.container().Bind(&service);  // bound after the object was made: still in time
  });
  w.LoadScene("Battle");
  ASSERT_TRUE(component);
  EXPECT_EQ(component->service, &service);
  EXPECT_TRUE(component->sawServiceInAwake);
  // The scene's container falls back to the project's; it goes with the scene.
  EXPECT_EQ(w.runtime().injector().TryResolve<Service>(), nullptr);
}

TEST_F(SceneTest, PrefabInstancesAreInjectedFromTheirScene) {
  Service service{3};
  // Bound in the project's container only; the instance in Start gets it through the scene
  // container's fallback.
  w.runtime().injector().Bind(&service);
  w.runtime().RegisterPrefab("Ships/Ship 2", [](engine::Runtime& r, engine::GameObject* parent) {
    auto* go = r.CreateGameObject("Ship", parent);
    go->AddComponent<NeedsService>();
    return go;
  });
  w.LoadScene("Start");
  // The name given here replaces the "Ship" set by the prefab's builder.
  auto* ship = w.runtime().Instantiate("Ships/Ship 2", nullptr, engine::Vec3{1, 2, 0}, "Ship A");
  ASSERT_TRUE(ship);
  EXPECT_EQ(ship->name(), "Ship A");
  EXPECT_EQ(ship->transform().position(), (engine::Vec3{1, 2, 0}));
  EXPECT_EQ(ship->GetComponent<NeedsService>()->service, &service);
  EXPECT_EQ(w.runtime().Instantiate("Ships/None"), nullptr);
  EXPECT_TRUE(w.log().Contains("Prefab not found: Ships/None"));
}

TEST_F(SceneTest, FreeMemoryRunsItsHooks) {
  int freed = 0;
  w.runtime().freeMemory.Add([&] { ++freed; });
  w.runtime().FreeMemory();
  EXPECT_EQ(freed, 1);
}

}  // namespace
