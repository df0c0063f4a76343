// Collecting a frame's draw commands and presenting them.
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SmallSort.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Object, then component: the order a search of the scene's objects finds the cameras in.
bool MadeBefore(const Camera* a, const Camera* b) {
  const int ao = a->gameObject().GetInstanceID(), bo = b->gameObject().GetInstanceID();
  return ao != bo ? ao < bo : a->GetInstanceID() < b->GetInstanceID();
}
}  // namespace

RenderSystem::RenderSystem(Runtime& runtime) : runtime_(runtime) {
  SetBackend(nullptr);
  step_ = runtime_.renderStep.Subscribe([this] { Render(); });
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
  null_ = dynamic_cast<NullRenderBackend*>(backend_.get());
}

NullRenderBackend* RenderSystem::nullBackend() {
  if (null_) {
    reading_ = true;
    if (frameSkipped_) DrawFrame(frames_);
  }
  return null_;
}

const DrawList& RenderSystem::lastFrame() {
  nullBackend();
  return lists_[current_];
}

bool RenderSystem::drawsFrames() const { return reading_ || !null_; }

void RenderSystem::Add(Renderer* renderer) {
  if (renderer->renderSlot_ >= 0) return;
  renderer->renderSlot_ = static_cast<int>(renderers_.size());
  renderers_.push_back(renderer);
  if (renderer->visibilityAsked_) {
    watched_.push_back(renderer);
    watchedChanged_ = true;
  }
}

void RenderSystem::Remove(Renderer* renderer) {
  // A hole where it was, so a scene taken down does not move the rest of the list for each one;
  // the holes are closed once they are as many as the renderers, or before a frame is drawn.
  if (renderer->renderSlot_ >= 0) {
    renderers_[static_cast<std::size_t>(renderer->renderSlot_)] = nullptr;
    renderer->renderSlot_ = -1;
    if (++holes_ * 2 > renderers_.size()) CloseHoles();
  }
  if (renderer->visibilityAsked_) {
    std::erase(watched_, renderer);
    watchedChanged_ = true;
  }
}

void RenderSystem::CloseHoles() {
  std::erase(renderers_, nullptr);
  for (std::size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->renderSlot_ = static_cast<int>(i);
  holes_ = 0;
}

void RenderSystem::AddCamera(Camera* camera) {
  if (std::find(cameras_.begin(), cameras_.end(), camera) != cameras_.end()) return;
  cameras_.insert(std::upper_bound(cameras_.begin(), cameras_.end(), camera, MadeBefore), camera);
}

void RenderSystem::RemoveCamera(Camera* camera) { std::erase(cameras_, camera); }

void RenderSystem::DrawingCameras(std::vector<Camera*>& out) const {
  out.clear();
  for (Camera* c : cameras_)
    if (c->isActiveAndEnabled() && !c->gameObject().IsDestroyRequested()) out.push_back(c);
  SortSmallStable(out, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void RenderSystem::Render() {
  const long long frame = frames_ + 1;
  // A renderer that left the watched list is no longer marked, one that joined it may be; a
  // drawn frame marks every renderer afresh.
  bool turned = std::exchange(watchedChanged_, false);
  if (drawsFrames()) {
    DrawFrame(frame);
    turned = true;
  } else {
    turned |= SkipFrame(frame);
  }
  // The answers read the new frame from here.
  frames_ = frame;
  if (turned) ++visibilityStamp_;
}

void RenderSystem::DrawFrame(long long frame) {
  frameSkipped_ = false;
  current_ = 1 - current_;
  DrawList& list_ = lists_[current_];
  list_.Clear();

  std::vector<Camera*>& cameras = frameCameras_;
  DrawingCameras(cameras);
  // A copy: a renderer's Draw may enable or disable others.
  std::vector<Renderer*>& renderers = frameRenderers_;
  if (holes_ > 0) CloseHoles();
  renderers = renderers_;
  for (Camera* camera : cameras) {
    camera->LockView();
    for (Renderer* r : renderers) {
      if (!r || !r->isActiveAndEnabled() || !r->IsVisibleTo(*camera)) continue;
      r->visibleFrame_ = frame;
      runtime_.SafeCall(*r, "Draw", [&] { r->Draw(list_, *camera); });
    }
    camera->UnlockView();
  }

  drawScreen.Raise(list_);
  list_.Sort();
  Color clear = cameras.empty() ? Camera::kDefaultBackground : cameras.front()->backgroundColor;
  backend_->Present(list_, clear);
  ++visibilityStamp_;  // for a skipped frame drawn late, whose answers are marked afresh
}

bool RenderSystem::SkipFrame(long long frame) {
  frameSkipped_ = true;
  if (watched_.empty()) return false;
  std::vector<Camera*>& cameras = frameCameras_;
  DrawingCameras(cameras);
  for (Camera* camera : cameras) camera->LockView();
  // Nothing a renderer is asked here changes the lists, so they are read once.
  bool turned = false;
  const std::span<Camera* const> drawing(cameras);
  for (Renderer* r : std::span<Renderer* const>(watched_)) turned |= MarkIfVisible(*r, drawing, frame);
  for (Camera* camera : cameras) camera->UnlockView();
  return turned;
}

bool RenderSystem::MarkIfVisible(Renderer& r, std::span<Camera* const> cameras, long long frame) {
  const bool was = r.visibleFrame_ == frames_;
  bool seen = false;
  if (r.isActiveAndEnabled())
    for (const Camera* camera : cameras)
      if (r.IsVisibleTo(*camera)) {
        r.visibleFrame_ = frame;
        seen = true;
        break;
      }
  return seen != was;
}

void RenderSystem::Watch(Renderer& r) {
  r.visibilityAsked_ = true;
  // Enabled renderers are in the list; from now on every skipped frame works this one out.
  if (r.renderSlot_ >= 0) {
    watched_.push_back(&r);
    if (frameSkipped_) {
      DrawingCameras(frameCameras_);
      MarkIfVisible(r, frameCameras_, frames_);
      ++visibilityStamp_;
    }
  }
}

}  // namespace engine
