// Rendering costs: one headless frame of a full battle-sized scene through the null back end.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace {

// A scene shaped like a battle: two boards of cells, ships and marks on them, a screen-space
// layer of labels. Each part is a method so a benchmark picks the parts it measures.
class RenderBenchScene {
 public:
  RenderBenchScene() {
    render_ = &runtime_.Module<engine::RenderSystem>();
    engine::GameObject* cam = runtime_.CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
  }

  // `count` sprites from the shipped table laid out as board cells and what sits on them.
  void AddSprites(int count) {
    const char* names[] = {"cell", "grid_line", "ship_body", "eye_white", "miss_dot", "hit_burst"};
    for (int i = 0; i < count; ++i) {
      engine::GameObject* go = runtime_.CreateGameObject("sprite");
      go->transform().SetPosition(
          {-8 + static_cast<float>(i % 20) * 0.8f, -4 + static_cast<float>(i / 20 % 25) * 0.35f, 0});
      auto* r = go->AddComponent<engine::SpriteRenderer>(names[i % 6]);
      r->sortingOrder = i % 6;
      sprites_.push_back(r);
    }
  }
  // A looping move on every sprite, as the board intro and ship bobbing do.
  void TweenSprites() {
    for (engine::SpriteRenderer* r : sprites_)
      engine::Tween::Move(runtime_, r->transform(), r->transform().position() + engine::Vec3{0, 0.2f, 0}, 1.f)
          .SetLoops(-1, engine::LoopType::Yoyo);
  }
  // `count` screen-space labels through the screen hook.
  void AddScreenTexts(int count) {
    screenTexts_ = render_->drawScreen.Subscribe([count](engine::DrawList& list) {
      for (int i = 0; i < count; ++i) {
        engine::TextCommand t;
        t.space = engine::DrawSpace::Screen;
        t.text = "Label " + std::to_string(i);
        t.rect = {static_cast<float>(i % 5) * 250, static_cast<float>(i / 5) * 40, 240, 36};
        list.Add(std::move(t));
      }
    });
  }
  void Step() { runtime_.Step(); }

 private:
  engine::Runtime runtime_;
  engine::RenderSystem* render_ = nullptr;
  std::vector<engine::SpriteRenderer*> sprites_;
  engine::Subscription screenTexts_;
};

// One frame (update, tweens, collection, sorting, presenting) with 500 sprites.
void BM_HeadlessFrame500Sprites(benchmark::State& state) {
  RenderBenchScene scene;
  scene.AddSprites(500);
  scene.Step();
  for (auto _ : state) scene.Step();
}
BENCHMARK(BM_HeadlessFrame500Sprites)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The same with every sprite tweened and 20 screen labels: a busy battle frame.
void BM_HeadlessFrame500TweenedSpritesAndTexts(benchmark::State& state) {
  RenderBenchScene scene;
  scene.AddSprites(500);
  scene.TweenSprites();
  scene.AddScreenTexts(20);
  scene.Step();
  for (auto _ : state) scene.Step();
}
BENCHMARK(BM_HeadlessFrame500TweenedSpritesAndTexts)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
