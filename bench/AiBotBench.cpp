// The computer opponent's shot choice: the board-wide draw on boards at several stages of a
// battle, and the draw from a running hunt (target: under 5 µs a choice).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "battle/ai/AiBot.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellGrid.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Random.h"
#include "shell/GameSettingsSystem.h"
#include "shell/SettingsSystem.h"
#include "tests/battle/AiBattleRig.h"

namespace {

// A computer of level 2 (free-neighbour preference on) aimed at a board of its own.
struct Opponent {
  Opponent() {
    settings.SetLocalGame(true);
    board.SetBoard(grid.flat());
    engine::Runtime::ConstructionScope scope(runtime);
    bot = runtime.CreateGameObject("computer")->AddComponent<AiBot>();
    ai_rig::WireComputer(*bot, computer, ownBoard, ships, player, board, nullptr, settings, level, 1);
  }
  BattleSystemNotofier player, computer;
  GameSettingsSystem settings;
  SettingsSystem level;
  ShipPlaceSystemNotofier ships;
  CellGrid grid;
  BoardSystem board, ownBoard;
  engine::Runtime runtime;
  AiBot* bot = nullptr;
};

// The board-wide choice with state.range(0) of the 100 cells already shot, spread at random.
void BM_AiChooseTargetBoardWide(benchmark::State& state) {
  Opponent o;
  engine::Random scatter(7);
  std::vector<Cell*> cells = o.grid.flat();
  for (int shot = 0; shot < state.range(0); ++shot) {
    const int i = scatter.Range(0, static_cast<int>(cells.size()));
    cells[static_cast<std::size_t>(i)]->setState(CELL_STATE::MISS);
    cells.erase(cells.begin() + i);
  }
  for (auto _ : state) benchmark::DoNotOptimize(o.bot->ChooseTarget());
}
BENCHMARK(BM_AiChooseTargetBoardWide)
    ->Arg(0)
    ->Arg(50)
    ->Arg(90)
    ->Unit(benchmark::kNanosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The choice while a hunt runs: after a first hit in open water, four candidates.
void BM_AiChooseTargetHunt(benchmark::State& state) {
  Opponent o;
  const auto id = [&](int x, int y) { return o.grid.GetCell(x, y)->Id(); };
  o.bot->OnShowAllEnemyShips(id(4, 4), {id(4, 4), id(4, 5), id(4, 6)}, 3, 0, id(4, 4), 0);
  o.bot->FireTo(o.grid.GetCell(4, 4), 0);
  if (o.bot->cellToCheck().size() != 4) {
    state.SkipWithError("the hunt did not start");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(o.bot->ChooseTarget());
}
BENCHMARK(BM_AiChooseTargetHunt)->Unit(benchmark::kNanosecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
