// Engine core costs: one frame of a busy scene, and event raises.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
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

}  // namespace
