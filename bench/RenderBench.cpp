// Rendering costs: one headless frame of a full battle-sized scene through the null back end.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataTables.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// A scene shaped like a battle: two boards of cells, ships and marks on them, a screen-space
// layer of labels. Each part is a method so a benchmark picks the parts it measures.
class RenderBenchScene {
 public:
  RenderBenchScene() {
    render_ = &runtime_.Module<engine::RenderSystem>();
    render_->nullBackend();  // read what is drawn, so every frame is drawn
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
  // `count` UI widgets on one canvas: buttons with a background image and a label, in a grid.
  void AddWidgets(int count) {
    engine::GameObject* canvas = runtime_.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int i = 0; i < count; i += 3) {
      engine::GameObject* button = Element(canvas, i, 120, 44);
      button->AddComponent<engine::Image>()->sprite = "button";
      button->AddComponent<engine::Button>();
      engine::GameObject* label = Element(button, 0, 110, 36);
      label->AddComponent<engine::Text>()->text = "Button " + std::to_string(i);
      if (i + 2 < count) Element(canvas, i + 2, 40, 40)->AddComponent<engine::Image>()->sprite = "icon_coin";
    }
  }
  // 300 running tweens: the sprites' moves plus scale pulses on the widgets' objects.
  void TweenSprites(int count) {
    int n = 0;
    for (engine::SpriteRenderer* r : sprites_) {
      if (n++ >= count) break;
      engine::Tween::Move(runtime_, r->transform(), r->transform().position() + engine::Vec3{0, 0.2f, 0}, 1.f)
          .SetLoops(-1, engine::LoopType::Yoyo);
    }
  }
  // Disables and enables again `count` sprites spread over the list, as effects and marks come
  // and go between frames.
  void ToggleSprites(int count) {
    const std::size_t stride = sprites_.size() / static_cast<std::size_t>(count);
    for (std::size_t i = 0; i < sprites_.size(); i += stride) sprites_[i]->SetEnabled(false);
    for (std::size_t i = 0; i < sprites_.size(); i += stride) sprites_[i]->SetEnabled(true);
  }
  void Step() { runtime_.Step(); }

 private:
  engine::GameObject* Element(engine::GameObject* parent, int i, float w, float h) {
    engine::GameObject* go = runtime_.CreateGameObject("widget", parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({static_cast<float>(i % 10) * 125, static_cast<float>(i / 10) * 50});
    return go;
  }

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

// The frame the presentation layer is held to: 500 sprites, 300 running tweens, 100 UI widgets.
void BM_HeadlessFrame500Sprites300Tweens100Widgets(benchmark::State& state) {
  RenderBenchScene scene;
  scene.AddSprites(500);
  scene.TweenSprites(300);
  scene.AddWidgets(100);
  scene.Step();
  for (auto _ : state) scene.Step();
}
BENCHMARK(BM_HeadlessFrame500Sprites300Tweens100Widgets)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Enabling and disabling renderers among 500 others: what the render system's list costs them.
void BM_ToggleRenderersAmong500Sprites(benchmark::State& state) {
  RenderBenchScene scene;
  scene.AddSprites(500);
  scene.Step();
  for (auto _ : state) scene.ToggleSprites(10);
}
BENCHMARK(BM_ToggleRenderersAmong500Sprites)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// A battle's fleets nobody watches: ship skeletons on two boards, each renderer's visibility
// asked (as the ships' graphics ask it to freeze off-screen animations), frames skipped.
class FleetVisibilityScene {
 public:
  FleetVisibilityScene() {
    engine::GameObject* cam = runtime_.CreateGameObject("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    engine::DataTables tables(runtime_.assetDir(), runtime_.log());
    const auto body = engine::SkeletonData::Load(tables, "skeletons/ship_body", runtime_.log());
    for (int side = 0; side < 2; ++side) {
      engine::GameObject* board = runtime_.CreateGameObject(side ? "EnemyBoard" : "PlayerBoard");
      board->transform().SetPosition({side ? 4.f : -4.f, 0, 0});
      boards_.push_back(board);
      for (int i = 0; i < 10; ++i) {
        engine::GameObject* ship = runtime_.CreateGameObject("Ship", board);
        ship->transform().SetLocalPosition({static_cast<float>(i % 4) - 1.5f, static_cast<float>(i / 4) - 1, 0});
        auto* animation = ship->AddComponent<engine::SkeletonAnimation>(body);
        animation->renderer()->isVisible();
        // Half the fleet off screen, as the enemy's is while the player aims.
        if (side == 1 && i % 2) ship->transform().SetLocalPosition({12, 0, 0});
      }
    }
    runtime_.Step();
    render_ = &runtime_.Module<engine::RenderSystem>();
  }
  // The boards slide a little, as between turns: every ship's pose is new.
  void Slide() {
    step_ = -step_;
    for (engine::GameObject* b : boards_) b->transform().SetPosition(b->transform().position() + engine::Vec3{step_, 0, 0});
  }
  void Render() { render_->Render(); }

 private:
  engine::Runtime runtime_;
  engine::RenderSystem* render_ = nullptr;
  std::vector<engine::GameObject*> boards_;
  float step_ = 0.01f;
};

// The render step of a skipped frame whose ships stand still: their kept answers hold.
void BM_SkippedFrameVisibilityOfStillShips(benchmark::State& state) {
  FleetVisibilityScene scene;
  for (auto _ : state) scene.Render();
}
BENCHMARK(BM_SkippedFrameVisibilityOfStillShips)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The same while the boards slide: every ship is measured again, the move included.
void BM_SkippedFrameVisibilityOfSlidingShips(benchmark::State& state) {
  FleetVisibilityScene scene;
  for (auto _ : state) {
    scene.Slide();
    scene.Render();
  }
}
BENCHMARK(BM_SkippedFrameVisibilityOfSlidingShips)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
