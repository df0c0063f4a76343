// Skeleton and animator costs: one headless frame of many faces and animators going about their loops.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"

namespace {

// 200 ships' eyes blinking in their looping idle and 200 ship animators resting in theirs, as the
// shipped data has them: most frames move times on and change nothing.
void BM_FrameWith200SkeletonsAnd200Animators(benchmark::State& state) {
  engine::Runtime runtime;
  const engine::DataTables tables(runtime.assetDir(), runtime.log());
  const auto eyes = engine::SkeletonData::Load(tables, "skeletons/ship_eyes", runtime.log());
  const auto reactions = engine::AnimatorController::Load(tables, "animators/ship", runtime.log());
  if (!eyes || !reactions) {
    state.SkipWithError("data missing");
    return;
  }
  for (int i = 0; i < 200; ++i) {
    auto* face = runtime.CreateGameObject("eyes")->AddComponent<engine::SkeletonAnimation>(eyes);
    face->SetAnimationName("idle");
    runtime.CreateGameObject("ship")->AddComponent<engine::Animator>(reactions);
  }
  runtime.Step();  // every Awake and default state done
  for (auto _ : state) runtime.Step();
}
BENCHMARK(BM_FrameWith200SkeletonsAnd200Animators)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
