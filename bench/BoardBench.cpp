// Board costs: placing the whole fleet automatically, and the cells a shot covers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "battle/board/BoardShipHandlerUtils.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/CellGrid.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/fleet/ShipTemplateTable.h"
#include "battle/fleet/ShipTemplates.h"
#include "battle/placement/ShipPlacementRules.h"
#include "common/BattleTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Random.h"
#include "presentation/ships/ShipLooksLibrary.h"

namespace {

// The shipped fleet in the classic skin, each ship in its first variant.
std::vector<ShipKeeper*> ShippedFleet(engine::Runtime& runtime) {
  std::vector<ShipKeeper*> fleet;
  for (const FleetEntry& e : runtime.Module<ShipTemplates>().table().fleet) {
    auto* ship = runtime.Instantiate(ShipTemplateTable::PrefabPath("Classic", e.shipSize))->GetComponent<ShipKeeper>();
    ship->SetVariantNumber(e.isHorizontal);
    fleet.push_back(ship);
  }
  return fleet;
}

// One AutoPlaceAdvanced call for the shipped ten-ship fleet, after freeing it, with a new seed each
// time so successful and failed calls both count as they come.
void BM_AutoPlaceAdvancedWholeFleet(benchmark::State& state) {
  engine::Runtime runtime;
  auto& templates = runtime.Module<ShipTemplates>();
  if (!templates.Load()) {
    state.SkipWithError("ship templates did not load");
    return;
  }
  const std::vector<ShipKeeper*> fleet = ShippedFleet(runtime);
  CellGrid grid;
  engine::Random random(1);
  std::int64_t placed = 0;
  for (auto _ : state) {
    ShipPlacer::ReleaseAll(fleet);
    placed += ShipPlacer::AutoPlaceAdvanced(fleet, grid.flat(), random);
  }
  state.counters["success"] = benchmark::Counter(static_cast<double>(placed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoPlaceAdvancedWholeFleet)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The same placement for a fleet dressed in its looks, as the placement screen and the computer
// lay it: every turn of a ship re-dresses it, so the cost must stay flat however often it turns.
// All iterations run inside one frame, where nothing destroyed goes before the frame ends.
void BM_AutoPlaceDressedFleetInOneFrame(benchmark::State& state) {
  engine::Runtime runtime;
  auto& templates = runtime.Module<ShipTemplates>();
  if (!templates.Load() || !runtime.Module<ShipLooksLibrary>().Install()) {
    state.SkipWithError("ship templates or looks did not load");
    return;
  }
  const std::vector<ShipKeeper*> fleet = ShippedFleet(runtime);
  CellGrid grid;
  engine::Random random(1);
  for (auto _ : state) {
    ShipPlacer::ReleaseAll(fleet);
    benchmark::DoNotOptimize(ShipPlacer::AutoPlaceAdvanced(fleet, grid.flat(), random));
  }
}
BENCHMARK(BM_AutoPlaceDressedFleetInOneFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The pattern of each shot type aimed at the centre of the board (the radar is the largest).
void BM_GetHitCells(benchmark::State& state) {
  CellGrid grid;
  BoardSystem board;
  board.SetBoard(grid.flat());
  const int type = static_cast<int>(state.range(0));
  const int id = grid.GetCell(5, 5)->Id();
  for (auto _ : state) {
    auto cells = BoardShipHandlerUtils::GetHitCells(id, type, board, 1);
    benchmark::DoNotOptimize(cells.data());
  }
}
BENCHMARK(BM_GetHitCells)
    ->DenseRange(BombConsts::NonBomb, BombConsts::VerticalBomb)
    ->Unit(benchmark::kNanosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
