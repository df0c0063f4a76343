// Whole headless battles against the computer (target: under 100 ms wall time a battle), and how
// many shots the computer needs to sink a fleet at each of its levels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "battle/BattleControllerUtils.h"
#include "battle/BoardAnimationEventHandler.h"
#include "battle/ai/AiBot.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellGrid.h"
#include "battle/fleet/ShipData.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/fleet/ShipTemplateTable.h"
#include "battle/fleet/ShipTemplates.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "battle/placement/ShipPlacer.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Random.h"
#include "shell/GameSettingsSystem.h"
#include "shell/SettingsSystem.h"
#include "tests/battle/AiBattleRig.h"
#include "tests/scenes/BattleSceneWorld.h"
#include "tests/support/TestWorld.h"

namespace {

// One seeded battle from loading "Game" to its end, autoplayed for the player through the game's
// own input, in the test world the scene tests use; the world's teardown is timed too. Reports the
// frames of a battle and the wall time of one frame.
void BM_HeadlessBattle(benchmark::State& state) {
  const auto seed = static_cast<std::uint64_t>(state.range(0));
  std::int64_t frames = 0;
  for (auto _ : state) {
    scenes_test::BattleSceneWorld battle(seed);
    if (!battle.PlayToEnd()) {
      state.SkipWithError("the battle did not end");
      return;
    }
    frames += battle.world.runtime().time().frameCount;
  }
  const double battles = static_cast<double>(state.iterations());
  state.counters["frames"] = static_cast<double>(frames) / battles;
  state.counters["frame_time"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HeadlessBattle)->Arg(7)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Battles of seeds 1 to state.range(0), one each (their lengths differ by a factor of two): the
// median battle's wall time and frames, and the median wall time of one frame. The time column is
// that of all of them together.
void BM_HeadlessBattleSeeds(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<double> battleMs, frames, frameUs;
  for (auto _ : state) {
    battleMs.clear();
    frames.clear();
    frameUs.clear();
    for (int seed = 1; seed <= count; ++seed) {
      const auto start = std::chrono::steady_clock::now();
      std::int64_t n = 0;
      {
        scenes_test::BattleSceneWorld battle(static_cast<std::uint64_t>(seed));
        if (!battle.PlayToEnd()) {
          state.SkipWithError("a battle did not end");
          return;
        }
        n = battle.world.runtime().time().frameCount;
      }
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      battleMs.push_back(ms);
      frames.push_back(static_cast<double>(n));
      frameUs.push_back(ms * 1000 / static_cast<double>(n));
    }
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t h = v.size() / 2;
    return v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2;
  };
  state.counters["battles"] = count;
  state.counters["median_battle_ms"] = median(battleMs);
  state.counters["median_frames"] = median(frames);
  state.counters["median_frame_us"] = median(frameUs);
}
BENCHMARK(BM_HeadlessBattleSeeds)->Arg(15)->Iterations(1)->Unit(benchmark::kMillisecond);

// The computer of one level shooting at a fleet placed at random from `seed` on the player's
// board, until every ship has sunk: the number of shots it needed.
int ShotsToSinkFleet(int level, std::uint64_t seed) {
  testing_support::TestWorld world(seed);
  engine::Runtime& rt = world.runtime();
  BattleSystemNotofier player, computer;
  GameSettingsSystem settings;
  settings.SetLocalGame(true);
  SettingsSystem levelSettings;
  levelSettings.BotAILevel = level;
  ShipPlaceSystemNotofier playerShips, computerShips;
  CellGrid playerGrid, computerGrid;
  BoardSystem playerBoard, computerBoard;
  playerBoard.SetBoard(playerGrid.flat());
  computerBoard.SetBoard(computerGrid.flat());
  rt.Module<ShipTemplates>().Load();

  AiBot* bot = nullptr;
  {
    engine::Runtime::ConstructionScope scope(rt);
    world.CreateWith<BoardAnimationEventHandler>("gate");
    bot = world.CreateWith<AiBot>("computer");
    ai_rig::WireComputer(*bot, computer, computerBoard, computerShips, player, playerBoard, &playerShips, settings,
                         levelSettings, seed);
  }
  std::vector<ShipKeeper*> fleet;
  for (const FleetEntry& e : rt.Module<ShipTemplates>().table().fleet) {
    engine::GameObject* ship = rt.Instantiate(ShipTemplateTable::PrefabPath("Classic", e.shipSize));
    auto* keeper = ship ? ship->GetComponent<ShipKeeper>() : nullptr;
    if (!keeper) return -1;
    keeper->m_shipNotifier = &playerShips;
    keeper->SetVariantNumber(e.isHorizontal);
    playerShips.AddShip(keeper);
    fleet.push_back(keeper);
  }
  engine::Random placement(seed * 7919 + 1);
  if (!ShipPlacer::PlaceWholeFleet(fleet, playerGrid.flat(), placement, rt.log(), false)) return -1;
  world.Step();  // the computer starts: its level's choice rules and its record of the fleet
  BattleControllerUtils::SendAllShipSetups(playerBoard, computer, false);
  if (bot->allEnemyShips().size() != fleet.size()) return -1;

  auto allSunk = [&] {
    return std::all_of(bot->allEnemyShips().begin(), bot->allEnemyShips().end(),
                       [](const ShipData& s) { return s.IsSunk(); });
  };
  int shots = 0;
  while (!allSunk() && shots < 100) {
    Cell* target = bot->ChooseTarget();
    if (!target) return -1;
    bot->FireTo(target, 0);
    ++shots;
  }
  return allSunk() ? shots : -1;
}

// Median and mean shots over 200 fleets and seeds, for the level state.range(0). The counts do
// not vary from run to run, so each level runs once.
void BM_ComputerShotsToSinkFleet(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  constexpr int kFleets = 200;
  std::vector<int> shots;
  for (auto _ : state) {
    shots.clear();
    for (std::uint64_t seed = 1; seed <= kFleets; ++seed) {
      const int n = ShotsToSinkFleet(level, seed);
      if (n < 0) {
        state.SkipWithError("the fleet was not laid or not sunk");
        return;
      }
      shots.push_back(n);
    }
  }
  std::sort(shots.begin(), shots.end());
  double sum = 0;
  for (int n : shots) sum += n;
  state.counters["median_shots"] = (shots[kFleets / 2 - 1] + shots[kFleets / 2]) / 2.0;
  state.counters["mean_shots"] = sum / kFleets;
  state.counters["min_shots"] = shots.front();
  state.counters["max_shots"] = shots.back();
}
BENCHMARK(BM_ComputerShotsToSinkFleet)
    ->DenseRange(1, 3)
    ->ArgName("level")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
