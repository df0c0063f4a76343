// Collecting a frame's draw commands and presenting them.
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderSystem::RenderSystem(Runtime& runtime) : runtime_(runtime), backend_(std::make_unique<NullRenderBackend>()) {
  step_ = runtime_.renderStep.Subscribe([this] { Render(); });
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

NullRenderBackend* RenderSystem::nullBackend() { return dynamic_cast<NullRenderBackend*>(backend_.get()); }

void RenderSystem::Add(Renderer* renderer) { renderers_.push_back(renderer); }

void RenderSystem::Remove(Renderer* renderer) { std::erase(renderers_, renderer); }

void RenderSystem::Render() {
  current_ = 1 - current_;
  DrawList& list_ = lists_[current_];
  list_.Clear();

  std::vector<Camera*> cameras;
  for (Camera* c : runtime_.FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

  const long long frame = frames_ + 1;
  // A copy: a renderer's Draw may enable or disable others.
  const std::vector<Renderer*> renderers = renderers_;
  for (Camera* camera : cameras) {
    camera->LockView();
    for (Renderer* r : renderers) {
      if (!r->isActiveAndEnabled() || !r->IsVisibleTo(*camera)) continue;
      r->visibleFrame_ = frame;
      runtime_.SafeCall(*r, "Draw", [&] { r->Draw(list_, *camera); });
    }
    camera->UnlockView();
  }

  drawScreen.Raise(list_);
  list_.Sort();
  Color clear = cameras.empty() ? Camera::kDefaultBackground : cameras.front()->backgroundColor;
  backend_->Present(list_, clear);
  frames_ = frame;
}

}  // namespace engine
