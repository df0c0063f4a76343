// Tween system cost: one headless frame with 300 running tweens, with 100 endless sequences, or
// with short tweens made and finished every frame; and a kill by a target that has no tween.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

// Stands in for a sprite whose colour a fade drives.
class Tinted : public engine::Component {
 public:
  engine::Color color = engine::Color::White();
};

// 100 moves, 100 scales and 100 colour fades through the generic To, all looping so they keep
// running for every measured frame, on objects spread over a few parents. With the argument 1
// the parents are hidden, as a pooled effect's holder is between uses: the loops cost nothing
// but their check.
void BM_FrameWith300Tweens(benchmark::State& state) {
  using engine::LoopType;
  using engine::Tween;
  engine::Runtime runtime;
  engine::GameObject* parents[4];
  for (auto*& p : parents) p = runtime.CreateGameObject("board");
  for (int i = 0; i < 100; ++i) {
    engine::GameObject* parent = parents[i % 4];
    auto* moving = runtime.CreateGameObject("moving", parent);
    Tween::Move(runtime, moving->transform(), {5.f + i, 3, 0}, 1.f).SetLoops(-1, LoopType::Yoyo);
    auto* scaling = runtime.CreateGameObject("scaling", parent);
    Tween::Scale(runtime, scaling->transform(), 1.2f, 0.7f).SetLoops(-1, LoopType::Yoyo).SetEase(engine::Ease::OutBack);
    auto* tint = runtime.CreateGameObject("fading", parent)->AddComponent<Tinted>();
    Tween::To<engine::Color>(
        runtime, tint, [tint] { return tint->color; }, [tint](engine::Color c) { tint->color = c; },
        engine::Color(1, 1, 1, 0), 0.5f)
        .SetLoops(-1, LoopType::Yoyo);
  }
  runtime.Step();  // every tween has read its start values
  if (state.range(0) == 1)
    for (auto* p : parents) p->SetActive(false);
  for (auto _ : state) runtime.Step();
  state.counters["tweens"] = runtime.Module<engine::TweenManager>().ActiveCount();
}
BENCHMARK(BM_FrameWith300Tweens)
    ->ArgName("hidden")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// An endless sequence of two scales on a new object, as a landed shot breathes.
void AddBreathingShot(engine::Runtime& runtime) {
  using engine::Tween;
  engine::Transform& shot = runtime.CreateGameObject("shot")->transform();
  Tween::NewSequence(runtime)
      .Append(Tween::Scale(runtime, shot, 0.9f, 1.f))
      .Append(Tween::Scale(runtime, shot, 1.f, 1.f))
      .SetLoops(-1)
      .SetTarget(&shot);
}

// 100 endless sequences of two scales, as a landed shot breathes, and 100 of a pause and a
// move, as a button's light sweeps; all shown, so each moves a child every frame.
void BM_FrameWith200Sequences(benchmark::State& state) {
  using engine::Tween;
  engine::Runtime runtime;
  for (int i = 0; i < 100; ++i) {
    AddBreathingShot(runtime);
    engine::Transform& light = runtime.CreateGameObject("light")->transform();
    Tween::NewSequence(runtime)
        .AppendInterval(0.5f)
        .Append(Tween::LocalMoveX(runtime, light, 3, 0.4f))
        .SetLoops(-1)
        .SetTarget(&light);
  }
  runtime.Step();
  for (auto _ : state) runtime.Step();
  state.counters["sequences"] = runtime.Module<engine::TweenManager>().ActiveCount();
}
BENCHMARK(BM_FrameWith200Sequences)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Every frame 10 short scales start (a cell's pop as a shot lands) and as many end, so the frame
// pays for making, running and dropping tweens: 40 run at any time.
void BM_FrameWithShortTweensComingAndGoing(benchmark::State& state) {
  engine::Runtime runtime;
  std::vector<engine::Transform*> cells;
  for (int i = 0; i < 40; ++i) cells.push_back(&runtime.CreateGameObject("cell")->transform());
  std::size_t next = 0;
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) {
      engine::Transform& cell = *cells[next++ % cells.size()];
      engine::Tween::Scale(runtime, cell, 1.1f, 4 * static_cast<float>(engine::Runtime::kFixedStep) - 0.001f);
    }
    runtime.Step();
  }
  state.counters["tweens"] = runtime.Module<engine::TweenManager>().ActiveCount();
}
BENCHMARK(BM_FrameWithShortTweensComingAndGoing)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// A kill by the target of an object that has no tween, as most of a battle's kills are (a cell
// stops its shake before it may start one), among 100 breathing sequences and 100 single tweens.
void BM_KillByATargetWithoutTweens(benchmark::State& state) {
  using engine::Tween;
  engine::Runtime runtime;
  for (int i = 0; i < 100; ++i) {
    AddBreathingShot(runtime);
    Tween::Move(runtime, runtime.CreateGameObject("mover")->transform(), {1, 2, 0}, 1.f).SetLoops(-1);
  }
  runtime.Step();
  engine::TweenManager& tweens = runtime.Module<engine::TweenManager>();
  const engine::TweenTarget cell(&runtime.CreateGameObject("cell")->transform());
  for (auto _ : state) benchmark::DoNotOptimize(tweens.Kill(cell));
}
BENCHMARK(BM_KillByATargetWithoutTweens)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
