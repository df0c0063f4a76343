// The start of a run: the check of the shipped tables, then the game's own loads of them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/DataCheck.h"
#include "economy/quests/QuestTables.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteTable.h"
#include "engine/storage/DataTables.h"
#include "presentation/ships/SpineAnimationConfig.h"
#include "profile/UserStats/Data/AchivementStat/AchivementDettector.h"
#include "shell/sound/SoundConfigLoader.h"

namespace {

namespace fs = std::filesystem;

// The loads a battle makes of the tables the check reads.
void GameLoads(const fs::path& assets, engine::Logger& log) {
  const engine::DataTables tables(assets, log);
  benchmark::DoNotOptimize(SoundConfigLoader::Load(tables, log));
  engine::SpriteTable sprites(assets, log);
  benchmark::DoNotOptimize(sprites.LoadFile(assets / "sprites.json"));
  benchmark::DoNotOptimize(SpineAnimationConfig::Load(tables, "characters/characters", log));
  for (const char* graph :
       {"animators/ship", "animators/weapon_scout", "animators/weapon_smoke", "animators/weapon_bee"})
    benchmark::DoNotOptimize(engine::AnimatorController::Load(tables, graph, log));
  benchmark::DoNotOptimize(QuestTables::Load(tables, log));
  benchmark::DoNotOptimize(UserStats::Data::AchivementStat::AchivementDettector::Load(tables, log));
}

// The tables stay parsed from the first round on, as they do in a run after the check: what is
// timed is the loaders' own work. Arg 1: the game's loads take what the check made (the game's
// way); arg 0: they make it again, as before the check handed its results over.
void BM_StartupCheckThenTheGamesLoads(benchmark::State& state) {
  const bool take = state.range(0) == 1;
  const fs::path assets = engine::DataTables::ShippedAssetDir();
  engine::Logger log;
  for (auto _ : state) {
    benchmark::DoNotOptimize(app::CheckShippedData(assets));
    if (!take) {
      state.PauseTiming();
      GameLoads(assets, log);  // takes what the check left, so the timed loads make their own
      state.ResumeTiming();
    }
    GameLoads(assets, log);
  }
}
BENCHMARK(BM_StartupCheckThenTheGamesLoads)
    ->ArgName("take")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
