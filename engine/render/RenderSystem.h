// The frame's render step: cameras collect renderers, the UI adds screen commands, a back end draws.
#pragma once

#include <cstdint>
#include <vector>

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class Runtime;

// A runtime module that renders on every runtime.renderStep. For each active, enabled camera in
// increasing depth it asks every active, enabled renderer whose object layer is in the camera's
// culling mask and whose bounds the camera sees to draw; then it raises `drawScreen` so UI
// canvases and overlays add their screen-space commands (they draw over the world); then it sorts
// the list and presents it. The back end is the null one until the window sets its own; the
// clear colour is the background of the lowest camera (the default camera colour without one).
//
// Headless, a frame is drawn only when someone reads it. While the back end is the null one and
// nobody has asked what it shows, a render step draws nothing: it counts the frame and works out,
// for the renderers whose isVisible has been asked, whether a camera sees them (the UI, which lays
// its canvases out when it draws, lays them out again before the next input step anyway). The
// first nullBackend() or lastFrame() call draws the current frame on the spot, and from then on
// every frame is drawn.
class RenderSystem {
 public:
  explicit RenderSystem(Runtime& runtime);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // Takes over drawing; a null pointer goes back to the null back end.
  void SetBackend(std::unique_ptr<RenderBackend> backend);
  // What to read the null back end's frames through is nullBackend(), which has them drawn.
  RenderBackend& backend() { return *backend_; }
  // The null back end when it is the one in use, else nothing. Asking for it means reading what
  // is drawn: a skipped frame is drawn now and every later frame is drawn.
  class NullRenderBackend* nullBackend();
  // True when the render step draws: a back end of the window's, or someone reads the null one.
  bool drawsFrames() const;

  // Screen-space drawers: called with the frame's list after the cameras, before sorting.
  Event<DrawList&> drawScreen;

  // Builds and presents one frame now (the render step calls it).
  void Render();
  // The last frame's list, in drawing order. Reading it is reading what is drawn, as
  // nullBackend() is: a skipped frame is drawn first.
  const DrawList& lastFrame();
  // Render steps run, drawn or not.
  long long framesRendered() const { return frames_; }
  // Whether some camera drew the renderer in the last frame (while frames are skipped: would have
  // drawn it; the first question about a renderer is answered from the scene as it is now).
  // Asked every frame by whoever switches work on and off by it, so the usual case is inline.
  bool WasVisible(const Renderer& renderer) {
    if (!renderer.visibilityAsked_) Watch(const_cast<Renderer&>(renderer));
    return renderer.visibleFrame_ == frames_;
  }
  // Moves on whenever WasVisible may have changed its answer for a renderer it was asked about
  // (a render step that turned one, or drew the frame, or followed the enabling or disabling of
  // one; a first question): while it reads the same, so does WasVisible for each of them, so a
  // component that switches on the answer need not look at its renderer.
  std::uint64_t visibilityStamp() const { return visibilityStamp_; }

  Vec2 MeasureText(std::string_view font, float pixelSize, std::string_view text) {
    return backend_->MeasureText(font, pixelSize, text);
  }

  // Kept by the renderers while they are enabled; drawn in the order they were added. A removed
  // renderer leaves a hole in the list, so enabling and disabling cost the same however many
  // renderers there are; the holes close when they are as many as the renderers.
  void Add(Renderer* renderer);
  void Remove(Renderer* renderer);
  // Kept by the cameras while they are enabled.
  void AddCamera(Camera* camera);
  void RemoveCamera(Camera* camera);
  // The enabled cameras, in the order their objects were made (the order a search of the scene
  // finds them in).
  const std::vector<Camera*>& cameras() const { return cameras_; }

 private:
  // The cameras that draw, in increasing depth (then in the order their objects were made).
  void DrawingCameras(std::vector<Camera*>& out) const;
  void DrawFrame(long long frame);
  // True when it turned the answer for some watched renderer.
  bool SkipFrame(long long frame);
  // Marks the renderer with `frame` when a camera sees it; true when that turned its answer
  // against the one for frames_.
  bool MarkIfVisible(Renderer& r, std::span<Camera* const> cameras, long long frame);
  // The first question about a renderer: from now on skipped frames work it out.
  void Watch(Renderer& renderer);

  // Closes the holes disabled renderers left in renderers_, keeping the order.
  void CloseHoles();

  std::vector<Renderer*> renderers_;  // enabled renderers in the order they were enabled; null: a hole
  std::size_t holes_ = 0;
  std::vector<Renderer*> watched_;  // enabled renderers whose isVisible has been asked
  std::vector<Camera*> cameras_;    // enabled cameras, by object then component instance id
  std::vector<Camera*> frameCameras_;
  std::vector<Renderer*> frameRenderers_;
  std::uint64_t visibilityStamp_ = 1;
  bool watchedChanged_ = false;  // a watched renderer was enabled or disabled since the last step
  bool reading_ = false;         // someone reads the null back end
  bool frameSkipped_ = false;    // the last render step drew nothing
  Runtime& runtime_;
  std::unique_ptr<RenderBackend> backend_;
  class NullRenderBackend* null_ = nullptr;  // backend_, when it is the null one (asked every frame)
  // Two lists in turn: the one presented last stays whole while the next frame is built.
  DrawList lists_[2];
  int current_ = 0;
  long long frames_ = 0;
  Subscription step_;
};

}  // namespace engine
