// The game's window: SDL video, the renderer, the event pump and frame pacing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Runtime;

struct SdlWindowOptions {
  std::string title = "Tuvrik";
  int width = 1280;  // the window's first size; the logical screen size comes from Screen
  int height = 720;
  bool hidden = false;
  bool spinPacer = false;  // pace as before: spin through the last millisecond of each frame
};

// One resizable window with a renderer (SDL's software one unless the environment names another)
// whose logical size is the screen's, so the game always draws to 1280 × 720 and SDL scales that
// to the window, letterboxed.
// It owns SDL's video subsystem for its lifetime. Opened before the runtime exists (the runtime's
// clock depends on whether there is a window) and attached to it afterwards: from then on it applies
// the Screen settings (full screen, vsync, keep-awake) whenever they change, reports focus changes
// to the runtime, and holds the loop to the screen's frame-rate cap.
//
// Every SDL event polled is raised on `events()` before the window looks at it, so input and other
// back ends plug in without the window knowing them. Mouse positions in those events are already
// in logical pixels (SDL's logical size does that) with y down; ToScreenPoint turns them into
// the engine's screen coordinates (y up).
class SdlWindow {
 public:
  // True when an X11 or Wayland display is named in the environment.
  static bool DisplayAvailable();
  // Nothing, with the reason in `error`, when video cannot start or no window can be made.
  static std::unique_ptr<SdlWindow> Open(const SdlWindowOptions& options, std::string* error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Starts following the runtime's Screen settings and reports focus to it.
  void Attach(Runtime& runtime);

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  std::string rendererName() const;

  // Polls every pending event; false once the window was asked to close.
  bool PumpEvents();
  Event<const SDL_Event&>& events() { return events_; }
  bool closeRequested() const { return closeRequested_; }

  // Sleeps until the next frame is due at the frame-rate cap and returns the seconds since the
  // previous call (at most a quarter second, so a stall does not become one giant step).
  double PaceFrame();

  // A logical pixel with y down (as in SDL's mouse events) in screen coordinates, y up.
  Vec2 ToScreenPoint(float x, float y) const;

 private:
  SdlWindow() = default;
  void ApplySettings();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Runtime* runtime_ = nullptr;
  Event<const SDL_Event&> events_;
  Subscription screenChanged_;
  bool closeRequested_ = false;
  bool fullScreen_ = false;
  bool spinPacer_ = false;
  double lastFrame_ = -1;
  double nextDue_ = 0;
};

}  // namespace engine
