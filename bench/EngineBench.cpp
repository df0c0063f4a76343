// Engine core costs: one frame of a busy scene, a scene built and torn down, and event raises.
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

}  // namespace
