// World poses on a deep hierarchy: the kept pose, a walk up the parents, and a walk after a move.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

constexpr int kDepth = 8;     // parents above each leaf
constexpr int kLeaves = 100;  // leaves under the deepest parent

// A chain of turned, scaled parents with leaves under the deepest one.
struct DeepTree {
  engine::Runtime runtime;
  engine::Transform* root = nullptr;
  std::vector<engine::Transform*> leaves;

  DeepTree() {
    engine::GameObject* parent = nullptr;
    for (int i = 0; i < kDepth; ++i) {
      parent = runtime.CreateGameObject("link", parent);
      parent->transform().SetLocalPosition({1.5f, -0.5f, 0.1f});
      parent->transform().SetLocalScale({1.1f, 0.9f, 1});
      parent->transform().SetLocalEulerAngles({0, 0, 12.5f});
      if (!root) root = &parent->transform();
    }
    for (int i = 0; i < kLeaves; ++i) {
      engine::GameObject* leaf = runtime.CreateGameObject("leaf", parent);
      leaf->transform().SetLocalPosition({static_cast<float>(i), 1, 0});
      leaves.push_back(&leaf->transform());
    }
  }

  void AskLeaves() const {
    for (const engine::Transform* t : leaves) {
      engine::Vec3 p, s;
      float z = 0;
      t->WorldPose(p, s, z);
      benchmark::DoNotOptimize(p);
      benchmark::DoNotOptimize(s);
      benchmark::DoNotOptimize(z);
    }
  }
};

// What asking each leaf cost before poses were kept: the position through every parent's own
// transform, and the scale and rotation up the chain.
void BM_WorldPoseWalked(benchmark::State& state) {
  DeepTree tree;
  for (auto _ : state) {
    for (engine::Transform* t : tree.leaves) {
      engine::Vec3 p = t->parent()->TransformPoint(t->localPosition());
      engine::Vec3 s = engine::Vec3::One();
      float z = 0;
      for (const engine::Transform* u = t; u; u = u->parent()) {
        const engine::Vec3 l = u->localScale();
        s = {s.x * l.x, s.y * l.y, s.z * l.z};
        z += u->localEulerAngles().z;
      }
      benchmark::DoNotOptimize(p);
      benchmark::DoNotOptimize(s);
      benchmark::DoNotOptimize(z);
    }
  }
}
BENCHMARK(BM_WorldPoseWalked)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Asking each leaf while nothing moves: the kept pose after a check up the parents.
void BM_WorldPoseKept(benchmark::State& state) {
  DeepTree tree;
  for (auto _ : state) tree.AskLeaves();
}
BENCHMARK(BM_WorldPoseKept)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The root moves before each round, so every leaf walks again: what keeping costs at worst.
void BM_WorldPoseAfterRootMove(benchmark::State& state) {
  DeepTree tree;
  float x = 0;
  for (auto _ : state) {
    tree.root->SetLocalPosition({x += 0.25f, 0, 0});
    tree.AskLeaves();
  }
}
BENCHMARK(BM_WorldPoseAfterRootMove)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
