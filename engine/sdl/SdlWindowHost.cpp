// The window module's entry point: the SDL window with its render, input, audio and overlay back ends.
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/WindowHost.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlDebugGui.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderBackend.h"
#include <SDL.h>

#include "engine/sdl/SdlWindow.h"
#include "engine/ui/DebugGuiHost.h"

namespace engine {

namespace {

// Owns the SDL window and the back ends made for it, in the order they must go.
class SdlWindowHost final : public WindowHost {
 public:
  SdlWindowHost(std::unique_ptr<SdlWindow> window, const Options& options)
      : window_(std::move(window)), options_(options) {}
  ~SdlWindowHost() override = default;

  void Attach(Runtime& runtime) override {
    window_->Attach(runtime);
    auto backend = std::make_unique<SdlRenderBackend>(window_->renderer(), runtime, options_.shapeCache);
    render_ = backend.get();
    runtime.Module<RenderSystem>().SetBackend(std::move(backend));
    input_.emplace(*window_, runtime.Module<Input>());
    debugGui_.emplace(*window_);
    runtime.Module<DebugGuiHost>().SetBackend(&*debugGui_);
    render_->beforePresent = [this] { return debugGui_->Render(); };
    input_->SetPointerCapture([this] { return debugGui_->WantsPointer(); });
    runtime.Module<AudioSystem>().SetBackend(std::make_unique<SdlAudioBackend>(runtime.log()));
  }

  void Detach(Runtime& runtime) override {
    // The overlay goes before the runtime that points at it.
    if (debugGui_) {
      runtime.Module<DebugGuiHost>().SetBackend(nullptr);
      render_->beforePresent = nullptr;
    }
  }

  bool PumpEvents() override { return window_->PumpEvents(); }
  double PaceFrame() override { return window_->PaceFrame(); }

  void QueuePointer(PointerStep step, int x, int y) override {
    SDL_Event e{};
    const Uint32 id = SDL_GetWindowID(window_->window());
    if (step == PointerStep::Move) {
      e.type = SDL_MOUSEMOTION;
      e.motion.windowID = id;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      const bool down = step == PointerStep::Down;
      e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.windowID = id;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }

  void QueueBackKey() override {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.windowID = SDL_GetWindowID(window_->window());
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = SDLK_ESCAPE;
      e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
      SDL_PushEvent(&e);
    }
  }

  void QueueText(const std::string& text) override {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(window_->window());
    SDL_strlcpy(e.text.text, text.c_str(), sizeof(e.text.text));
    SDL_PushEvent(&e);
  }

  bool SetClipboardText(const std::string& text) override { return SDL_SetClipboardText(text.c_str()) == 0; }

  void Resize(int width, int height) override { SDL_SetWindowSize(window_->window(), width, height); }

  std::string DrawReport() const override {
    std::ostringstream out;
    out << "draw time per frame: median " << (render_ ? render_->MedianDrawMilliseconds() : 0) << " ms over "
        << (render_ ? render_->drawTimes().size() : 0) << " frames (" << window_->rendererName() << " renderer)";
    return out.str();
  }

 private:
  std::unique_ptr<SdlWindow> window_;
  Options options_;
  SdlRenderBackend* render_ = nullptr;  // owned by the runtime's render system
  std::optional<SdlInput> input_;
  std::optional<SdlDebugGui> debugGui_;
};

}  // namespace

}  // namespace engine

extern "C" engine::WindowHost* tuvrik_open_window(const engine::WindowHost::Options& options, std::string* error) {
  engine::SdlWindowOptions windowOptions;
  windowOptions.spinPacer = options.spinPacer;
  std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open(windowOptions, error);
  if (!window) return nullptr;
  return new engine::SdlWindowHost(std::move(window), options);
}
