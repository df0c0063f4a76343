/*
 * Builds a battle against the computer for tests and lets them step it to its end. The constructor
 * binds the fakes and the developer switches, runs the test's own set-up and only then loads the
 * scene, so that the scene finds them all in the injector. `run` is shared with the game by
 * address: tests change its switches during play, and PlayToEnd() waits for its `battleOver`.
 */
#include "tests/scenes/BattleSceneWorld.h"

#include "battle/BattleController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "scenes/GameScene.h"
#include "scenes/GameScenes.h"

namespace scenes_test {

BattleSceneWorld::BattleSceneWorld(std::uint64_t seed, bool autoplay,
                                   const std::function<void(testing_support::TestWorld&)>& beforeLoad)
    : world_(std::make_unique<testing_support::TestWorld>(seed)), world(*world_) {
  engine::Runtime& rt = world.runtime();
  services = std::make_unique<testing_support::FakeGameServices>(rt);
  analytics = std::make_unique<testing_support::FakeAnalytics>(rt);
  mobileAnalytics = std::make_unique<testing_support::FakeMobileAnalytics>(rt);
  rt.injector().Bind<platform::IGameServices>(services.get());
  rt.injector().Bind<platform::IAnalytics>(analytics.get());
  rt.injector().Bind<platform::IMobileAnalytics>(mobileAnalytics.get());
  run.headless = true;
  run.seed = seed;
  run.autoplay = autoplay;
  rt.injector().Bind(&run);
  // Comes after the default bindings and before the load, the last point at which a test can bind
  // services the scene will look up.
  if (beforeLoad) beforeLoad(world);
  scenes::RegisterGameScenes(rt);
  world.LoadScene(scenes::kGameScene);
}

BattleController* BattleSceneWorld::driver() const {
  // The search needs a non-const runtime; the cast keeps driver() callable on a const world.
  return const_cast<engine::Runtime&>(world.runtime()).FindObjectOfType<BattleController>();
}

std::vector<std::string> BattleSceneWorld::Errors() const {
  std::vector<std::string> out;
  for (const engine::LogEntry& e : world.log().Entries())
    if (e.level == engine::LogLevel::Error) out.push_back(e.message);
  return out;
}

bool BattleSceneWorld::PlayToEnd(double maxSeconds) {
  return world.RunUntil([&] { return run.battleOver; }, maxSeconds);
}

}  // namespace scenes_test
