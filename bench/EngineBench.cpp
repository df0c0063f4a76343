// Engine core costs: one frame of a busy scene (and of one switching components off and on), a
// scene built and torn down, event raises, ray casts over two boards of cells and a search through
// a board.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Wait.h"

namespace {

class Idle : public engine::Component {
 protected:
  void Update() override {}
};

class Sleeper : public engine::Component {
 public:
  engine::Routine Nap() { co_await engine::Wait::Seconds(1e9); }
};

// 2,000 active components with an empty Update and 10,000 routines parked on game time.
void BM_FrameWithComponentsAndRoutines(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < 2000; ++i) runtime.CreateGameObject("idle")->AddComponent<Idle>();
  auto* sleeper = runtime.CreateGameObject("sleeper")->AddComponent<Sleeper>();
  for (int i = 0; i < 10000; ++i) sleeper->StartCoroutine(sleeper->Nap());
  runtime.Step();  // every Start done
  for (auto _ : state) runtime.Step();
}
BENCHMARK(BM_FrameWithComponentsAndRoutines)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// 2,000 components with an empty Update, of which 20 spread among them are switched off and on
// again every frame: each comes back at its place in the waking order.
void BM_FrameReenabling20Among2000Components(benchmark::State& state) {
  engine::Runtime runtime;
  std::vector<Idle*> idle;
  for (int i = 0; i < 2000; ++i) idle.push_back(runtime.CreateGameObject("idle")->AddComponent<Idle>());
  runtime.Step();  // every Start done
  for (auto _ : state) {
    for (std::size_t i = 50; i < idle.size(); i += 100) idle[i]->SetEnabled(false);
    for (std::size_t i = 50; i < idle.size(); i += 100) idle[i]->SetEnabled(true);
    runtime.Step();
  }
}
BENCHMARK(BM_FrameReenabling20Among2000Components)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

class Quiet : public engine::Component {};
class QuietToo : public engine::Component {};
class Listening : public engine::Component {
 public:
  explicit Listening(engine::Event<int>& hub) : hub_(hub) {}

 protected:
  void Awake() override { Listen(hub_, [](int) {}); }

 private:
  engine::Event<int>& hub_;
};

// A scene's life in brief: 1,000 objects of one or two components made in one construction, one
// search through them all, the first frame (where the classes without Update drop out) and the
// teardown. One object in ten listens to a hub, as a board's cells do.
void BM_BuildStartAndTearDownScene(benchmark::State& state) {
  for (auto _ : state) {
    engine::Runtime runtime;
    engine::Event<int> hub;
    {
      engine::Runtime::ConstructionScope scope(runtime);
      for (int i = 0; i < 1000; ++i) {
        engine::GameObject* go = runtime.CreateGameObject("cell");
        if (i % 10 == 0) go->AddComponent<Listening>(hub);
        if (i % 2)
          go->AddComponent<Quiet>();
        else
          go->AddComponent<QuietToo>();
      }
    }
    benchmark::DoNotOptimize(runtime.FindObjectOfType<Idle>());
    runtime.Step();
    runtime.DestroyAllObjects();
  }
}
BENCHMARK(BM_BuildStartAndTearDownScene)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// 10,000 raises to 10 listeners.
void BM_EventRaises(benchmark::State& state) {
  engine::Event<int, int> event;
  long long sum = 0;
  for (int i = 0; i < 10; ++i) event.Add([&sum](int a, int b) { sum += a + b; });
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) event.Raise(i, 1);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_EventRaises)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Two boards of 10 x 10 cells, each cell a box under board / scaler / cells as in the battle, the
// second board smaller and aside; and a few things on every cell that a search passes through.
engine::GameObject* MakeBoard(engine::Runtime& runtime, engine::Vec3 at, float scale) {
  engine::GameObject* board = runtime.CreateGameObject("Board");
  board->transform().SetLocalPosition(at);
  engine::GameObject* scaler = runtime.CreateGameObject("Scaler", board);
  scaler->transform().SetLocalScale({scale, scale, 1});
  engine::GameObject* cells = runtime.CreateGameObject("Cells", scaler);
  for (int i = 0; i < 100; ++i) {
    engine::GameObject* cell = runtime.CreateGameObject("Cell", cells);
    cell->transform().SetLocalPosition({static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 4.5f, 0});
    cell->SetLayer(8);
    cell->AddComponent<engine::BoxCollider2D>();
    for (const char* part : {"Sprite", "Mark", "Effect"}) runtime.CreateGameObject(part, cell)->AddComponent<Quiet>();
  }
  return board;
}

// 100 casts at points across both boards (most hit a cell, some miss).
void BM_RaycastOverTwoBoardsOfCells(benchmark::State& state) {
  engine::Runtime runtime;
  MakeBoard(runtime, {0, 0, 0}, 1);
  MakeBoard(runtime, {9, -3, 0}, 0.5f);
  const engine::Physics& physics = runtime.Module<engine::Physics>();
  for (auto _ : state)
    for (int i = 0; i < 100; ++i) {
      const engine::Ray ray{{static_cast<float>(i % 13) - 5.3f, static_cast<float>(i / 13) - 4.1f, -10}, {0, 0, 1}};
      benchmark::DoNotOptimize(physics.Raycast(ray, 50, 1 << 8));
    }
}
BENCHMARK(BM_RaycastOverTwoBoardsOfCells)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Every BoxCollider2D under a board: 400 objects passed through for 100.
void BM_AllInChildrenOfABoard(benchmark::State& state) {
  engine::Runtime runtime;
  engine::GameObject* board = MakeBoard(runtime, {0, 0, 0}, 1);
  for (auto _ : state) benchmark::DoNotOptimize(board->GetComponentsInChildren<engine::BoxCollider2D>());
}
BENCHMARK(BM_AllInChildrenOfABoard)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
