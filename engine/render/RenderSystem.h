// The frame's render step: cameras collect renderers, the UI adds screen commands, a back end draws.
#pragma once

#include <vector>

#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Renderer;

class Camera;
class Runtime;

// A runtime module that renders on every runtime.renderStep. For each active, enabled camera in
// increasing depth it asks every active, enabled renderer whose object layer is in the camera's
// culling mask and whose bounds the camera sees to draw; then it raises `drawScreen` so UI
// canvases and overlays add their screen-space commands (they draw over the world); then it sorts
// the list and presents it. The back end is the null one until the window sets its own; the
// clear colour is the background of the lowest camera (the default camera colour without one).
class RenderSystem {
 public:
  explicit RenderSystem(Runtime& runtime);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // Takes over drawing; a null pointer goes back to the null back end.
  void SetBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend& backend() { return *backend_; }
  // The null back end when it is the one in use, else nothing.
  class NullRenderBackend* nullBackend();

  // Screen-space drawers: called with the frame's list after the cameras, before sorting.
  Event<DrawList&> drawScreen;

  // Builds and presents one frame now (the render step calls it).
  void Render();
  // The last frame's list, in drawing order.
  const DrawList& lastFrame() const { return lists_[current_]; }
  long long framesRendered() const { return frames_; }

  Vec2 MeasureText(std::string_view font, float pixelSize, std::string_view text) {
    return backend_->MeasureText(font, pixelSize, text);
  }

  // Kept by the renderers while they are enabled; drawn in the order they were added.
  void Add(Renderer* renderer);
  void Remove(Renderer* renderer);

 private:
  std::vector<Renderer*> renderers_;
  Runtime& runtime_;
  std::unique_ptr<RenderBackend> backend_;
  // Two lists in turn: the one presented last stays whole while the next frame is built.
  DrawList lists_[2];
  int current_ = 0;
  long long frames_ = 0;
  Subscription step_;
};

}  // namespace engine
