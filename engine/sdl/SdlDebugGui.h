// The developer overlay's immediate-mode interface on Dear ImGui, drawn into the SDL window.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/DebugGuiHost.h"

struct SDL_Texture;

namespace engine {

class SdlWindow;

// Implements the debug interface with Dear ImGui over the window's SDL renderer: ImGui's SDL
// platform layer for events and timing, and our own drawing of its triangle lists with
// SDL_RenderGeometryRaw (the packaged library has no SDL-renderer drawing). ImGui lays out in the
// logical screen (1280 × 720), like the game, so the renderer's letterboxed scaling applies to
// both; the mouse is mapped into that space each frame. Each area is a fixed, undecorated ImGui
// window at the area's rectangle.
//
// Install it with DebugGuiHost::SetBackend; the host opens and closes its frames in the render
// step. Render() draws the last closed frame and must run after the game's frame is drawn and
// before it is presented (the render back end's pre-present point); when the host's frame comes
// after the present, the overlay simply shows one frame later. One instance at a time: ImGui keeps
// a single current context.
//
// ImGui itself (its context, its font atlas, its frame) starts with the first frame that declares
// an area, and a frame without areas runs no ImGui frame at all: most runs never show the overlay,
// and its font atlas alone costs milliseconds of the window's start.
class SdlDebugGui final : public DebugGuiHost::Backend {
 public:
  explicit SdlDebugGui(SdlWindow& window);
  ~SdlDebugGui() override;
  SdlDebugGui(const SdlDebugGui&) = delete;
  SdlDebugGui& operator=(const SdlDebugGui&) = delete;

  // Draws the last closed frame's widgets into the renderer; false when there were none.
  bool Render();
  // The pointer is over an overlay window: the game should not take it.
  bool WantsPointer() const;

  void NewFrame() override;
  void EndFrame() override;
  void Begin(Rect area) override;
  void End() override;
  bool Button(std::string_view label) override;
  void Label(std::string_view text) override;
  void Box(std::string_view text, std::string_view image = {}) override;

 private:
  // Makes ImGui's context and font texture.
  void Start();
  // Opens ImGui's frame for the host's frame under way, starting ImGui first if need be.
  void BeginImGuiFrame();

  SdlWindow& window_;
  SDL_Texture* font_ = nullptr;
  Subscription events_;
  bool started_ = false;    // ImGui is set up
  bool frameOpen_ = false;  // between the host's NewFrame and EndFrame
  bool inFrame_ = false;    // ImGui's own frame is open (some area was begun)
  bool hasDrawData_ = false;  // the last closed frame had areas
  int open_ = 0;     // areas begun and not ended
  int areas_ = 0;    // areas begun this frame, for unique window names
  int widgets_ = 0;  // widgets this frame, for unique ids
};

}  // namespace engine
