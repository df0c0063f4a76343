// The battle scene in a headless test world, with the fakes its services need.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scenes/DeveloperRun.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/FakeGameServices.h"
#include "tests/support/FakeMobileAnalytics.h"
#include "tests/support/TestWorld.h"

class BattleController;

namespace scenes_test {

// Loads "Game" as the game does (against the computer), after binding the game services and the
// two analytics fakes and the run's developer switches; `beforeLoad` then does a test's own set-up
// (the player's profile, say) before the scene is loaded.
struct BattleSceneWorld {
  explicit BattleSceneWorld(std::uint64_t seed = 1, bool autoplay = true,
                            const std::function<void(testing_support::TestWorld&)>& beforeLoad = {});

  BattleController* driver() const;
  // The messages of every error logged so far.
  std::vector<std::string> Errors() const;
  bool over() const { return run.battleOver; }
  // Steps until the battle has ended (and its summary written), at most `maxSeconds` of game time.
  bool PlayToEnd(double maxSeconds = 1800);

  scenes::DeveloperRun run;
  std::unique_ptr<testing_support::FakeGameServices> services;
  std::unique_ptr<testing_support::FakeAnalytics> analytics;
  std::unique_ptr<testing_support::FakeMobileAnalytics> mobileAnalytics;

 private:
  // Declared last, so the runtime (and every object handed a fake) goes first.
  std::unique_ptr<testing_support::TestWorld> world_;

 public:
  testing_support::TestWorld& world;
};

}  // namespace scenes_test
