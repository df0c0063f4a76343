// Scene changes behind the loader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/flow/SceneLoader.h"
#include "tests/support/TestWorld.h"

namespace {

using Common::SceneConstsName;
using Common::SceneLoader;

// Builds a loader with its overlay and three marks in a test world, and records which scenes were
// built, which were reported as loaded and how often memory was freed. The tests ask the loader
// for a scene, move the clock on and compare these records with the state of the overlay.
class SceneLoaderTest : public ::testing::Test {
 protected:
  SceneLoaderTest() {
    engine::Runtime& rt = world.runtime();
    // The builders only note their name, so built shows which scenes were really constructed. The
    // name is captured by value because the list it comes from is gone after the loop, while the
    // builders run later.
    for (const std::string& name : {SceneConstsName::MainMenu, SceneConstsName::Game, SceneConstsName::LoadingScene})
      rt.scenes().Register(name, [this, name](engine::Runtime&, engine::Scene&) { built.push_back(name); });
    rt.scenes().sceneLoaded.Add([this](const std::string& name, engine::LoadSceneMode) { loaded.push_back(name); });
    rt.freeMemory.Add([this] { ++freed; });
    engine::GameObject* root = world.Create("SceneLoader");
    // The loader has to outlive the scenes it replaces. The overlay and marks are created beneath
    // this root and stay with it.
    rt.DontDestroyOnLoad(root);
    loader = root->AddComponent<SceneLoader>();
    engine::GameObject* overlay = world.Create("Overlay", root);
    loader->canvasGroup = overlay->AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < 3; ++i) loader->cherries.push_back(world.Create("Mark", overlay)->AddComponent<engine::Image>());
    overlay->SetActive(false);
    world.Step();
  }
  // Objects are destroyed in the destructor body, while the vectors and the counter that the
  // callbacks write to still exist. Members are destroyed only after the body, and those declared
  // below world go before it.
  ~SceneLoaderTest() override { world.runtime().DestroyAllObjects(); }

  testing_support::TestWorld world;
  SceneLoader* loader = nullptr;
  std::vector<std::string> built;
  std::vector<std::string> loaded;
  int freed = 0;
};

TEST_F(SceneLoaderTest, AChangeGoesThroughTheLoadingSceneAndTheLoaderHidesOnlyWhenTheSceneHasLoaded) {
  loader->LoadScene(SceneConstsName::Game);
  EXPECT_TRUE(loader->loaderShown());
  // The repeat is dropped: one loading scene and one battle.
  loader->LoadScene(SceneConstsName::Game);
  // After 0.3 s not even the loading scene has been reported, so the overlay gets time to appear
  // before the scene changes.
  world.AdvanceSeconds(0.3);
  EXPECT_TRUE(loaded.empty());
  EXPECT_TRUE(world.RunUntil([&] { return !loaded.empty(); }, 2));
  EXPECT_EQ(loaded.front(), SceneConstsName::LoadingScene);
  // Memory is freed once per change, and this has happened by the time the loading scene is
  // reported.
  EXPECT_EQ(freed, 1);
  EXPECT_TRUE(loader->loaderShown());
  EXPECT_TRUE(world.RunUntil([&] { return loaded.size() == 2; }, 2));
  EXPECT_EQ(loaded.back(), SceneConstsName::Game);
  EXPECT_TRUE(loader->loaderShown()) << "it fades out over 0.35 s after the scene has loaded";
  world.AdvanceSeconds(0.5);
  EXPECT_FALSE(loader->loaderShown());
  EXPECT_EQ(loader->sceneToGoNext(), "");
  EXPECT_EQ(built, (std::vector<std::string>{SceneConstsName::LoadingScene, SceneConstsName::Game}));

  // Once done, the same scene may be asked for again (a rematch reloads the battle).
  loader->LoadScene(SceneConstsName::Game);
  // Each change reports two scenes, the loading scene and the target, so the second change brings
  // the count from 2 to 4.
  EXPECT_TRUE(world.RunUntil([&] { return loaded.size() == 4 && !loader->loaderShown(); }, 5));
  EXPECT_EQ(loaded.back(), SceneConstsName::Game);
}

// The loading scene is still entered, because the missing target is met only after it. The loader
// then logs an error, clears the pending name and hides, so a failed change does not leave the
// overlay up.
TEST_F(SceneLoaderTest, AnUnknownSceneTakesTheLoaderDownAndCanBeAskedForAgain) {
  loader->LoadScene("Nowhere");
  EXPECT_TRUE(world.RunUntil([&] { return !loader->loaderShown(); }, 5));
  EXPECT_EQ(loaded, (std::vector<std::string>{SceneConstsName::LoadingScene}));
  EXPECT_EQ(loader->sceneToGoNext(), "");
  bool logged = false;
  for (const auto& e : world.log().Entries())
    logged |= e.level == engine::LogLevel::Error && e.message.find("\"Nowhere\" cannot be loaded") != std::string::npos;
  EXPECT_TRUE(logged);

  loader->LoadScene("Nowhere");
  EXPECT_TRUE(loader->loaderShown()) << "the name is not blocked";
  // This request arrives while the change to "Nowhere" is still under way. Only a repeat of the
  // same name is dropped, so the main menu is still reached.
  loader->LoadScene(SceneConstsName::MainMenu);
  EXPECT_TRUE(world.RunUntil([&] { return loaded.back() == SceneConstsName::MainMenu && !loader->loaderShown(); }, 5));
}

TEST_F(SceneLoaderTest, TheOverlayFadesInWhileTheMarksLightUpOneAfterAnother) {
  loader->LoadScene(SceneConstsName::Game);
  // At 0.1 s the overlay is partly faded in and only the first mark has begun, since the marks
  // light up in turn and not together.
  world.AdvanceSeconds(0.1);
  EXPECT_GT(loader->canvasGroup->alpha, 0);
  EXPECT_LT(loader->canvasGroup->alpha, 1);
  EXPECT_GT(loader->cherries[0]->color.a, 0);
  EXPECT_EQ(loader->cherries[1]->color.a, 0);
  world.AdvanceSeconds(0.4);  // 0.5 s: the first shown, the second on its way, the third waiting
  EXPECT_FLOAT_EQ(loader->canvasGroup->alpha, 1);
  EXPECT_FLOAT_EQ(loader->cherries[0]->color.a, 1);
  EXPECT_GT(loader->cherries[1]->color.a, 0);
  EXPECT_EQ(loader->cherries[2]->color.a, 0);
}

}  // namespace
