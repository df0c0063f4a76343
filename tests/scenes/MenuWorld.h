// The whole game from its first scene in a headless world, with every fake its services need.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/BattleTypes.h"
#include "economy/daily/RewardData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "profile/UserStats/Common/ProfileBackEnd.h"
#include "scenes/DeveloperRun.h"
#include "scenes/GameAssets.h"
#include "scenes/GameScenes.h"
#include "shell/flow/SceneConstsName.h"
#include "tests/support/FakeAdsClient.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakeGameServices.h"
#include "tests/support/FakeIosGameServices.h"
#include "tests/support/FakeIosKeyValueStore.h"
#include "tests/support/FakeMobileAnalytics.h"
#include "tests/support/FakeRemoteSettings.h"
#include "tests/support/FakeTestLab.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestKit.h"

namespace scenes_test {

// Starts in "FirstScene" as the game does (or straight in another scene, as a developer run
// does), on the profile back-end named (Android unless told); `loads` lists every scene loaded
// since.
class MenuWorld : public ::testing::Test {
 protected:
  explicit MenuWorld(const std::string& startScene = Common::SceneConstsName::FirstScene,
                     const char* backEnd = "android") {
    engine::Runtime& rt = world.runtime();
    profileSettings.backEnd = backEnd;
    rt.injector().Bind(&profileSettings);
    rt.injector().Bind<platform::IIosGameServices>(&iosServices);
    rt.injector().Bind<platform::IIosKeyValueStore>(&iosKeyValues);
    rt.injector().Bind<platform::IGameServices>(&services);
    rt.injector().Bind<platform::IAnalytics>(&analytics);
    rt.injector().Bind<platform::IMobileAnalytics>(&mobileAnalytics);
    rt.injector().Bind<platform::IRemoteSettings>(&remote);
    rt.injector().Bind<platform::IAdsClient>(&ads);
    rt.injector().Bind<platform::IDevice>(&device);
    rt.injector().Bind<platform::ITestLab>(&lab);
    run.headless = true;
    rt.injector().Bind(&run);
    // A player who has had this version's gift, so its popup keeps nothing of the menu back; the
    // gift's own tests clear the key.
    rt.preferences().SetInt(RewardData::kRewardVersionKey, 1);
    rt.scenes().sceneLoaded.Add([this](const std::string& n, engine::LoadSceneMode) { loads.push_back(n); });
    scenes::RegisterGameScenes(rt);
    world.LoadScene(startScene);
  }
  ~MenuWorld() override {
    world.runtime().DestroyAllObjects();
    GamePause::Pause = false;
    GamePause::Finished = false;
  }

  // The named object once it is shown (null after `seconds`).
  engine::GameObject* Wait(const std::string& name, double seconds = 30) {
    engine::GameObject* found = nullptr;
    world.RunUntil([&] { return (found = world.runtime().Find(name)) != nullptr && found->activeInHierarchy(); },
                   seconds);
    return found;
  }
  void Tap(const std::string& name) {
    engine::GameObject* go = Wait(name);
    ASSERT_NE(go, nullptr) << name;
    testing_support::TapElement(world, *go);
  }
  // The scene is active and the screen is the player's: no start-up screen, no loader.
  bool InScene(const std::string& name, double seconds = 30) {
    return world.RunUntil(
        [&] {
          engine::Runtime& rt = world.runtime();
          return rt.scenes().activeSceneName() == name && !rt.Find("StartUp") && !rt.Find("LoaderCanvas");
        },
        seconds);
  }
  // In a battle that has just loaded: the weapon choice accepted, the placement lesson skipped
  // when it is offered, the fleet placed automatically and the start pressed; true once the
  // player is ready.
  bool ReadyTheFleet() {
    world.AdvanceSeconds(0.7);
    Tap("AcceptSelection");
    world.AdvanceSeconds(0.7);
    if (engine::GameObject* skip = world.runtime().Find("SkipTutorial"); skip && skip->activeInHierarchy())
      Tap("SkipTutorial");
    world.AdvanceSeconds(1.5);
    Tap("AutoPlaceButton");
    world.AdvanceSeconds(1);
    Tap("FinishButton");
    auto& player = world.runtime().Module<scenes::GameAssets>().playerHub();
    return world.RunUntil([&] { return player.PlayerReady(); }, 10);
  }
  std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (const auto& e : world.log().Entries())
      if (e.level == engine::LogLevel::Error) out.push_back(e.message);
    return out;
  }

  testing_support::TestWorld world;
  UserStats::Common::ProfileSettings profileSettings;
  testing_support::FakeGameServices services{world.runtime()};
  testing_support::FakeIosGameServices iosServices{world.runtime()};
  testing_support::FakeIosKeyValueStore iosKeyValues{world.runtime()};
  testing_support::FakeAnalytics analytics{world.runtime()};
  testing_support::FakeMobileAnalytics mobileAnalytics{world.runtime()};
  testing_support::FakeRemoteSettings remote{world.runtime()};
  testing_support::FakeAdsClient ads{world.runtime()};
  testing_support::FakeDevice device{&world.runtime()};
  // Not a test-lab run unless a test says so before the menu starts.
  testing_support::FakeTestLab lab;
  scenes::DeveloperRun run;
  std::vector<std::string> loads;
};

}  // namespace scenes_test
