// The window module's entry point: the SDL window with its render, input and overlay back ends, and the sound module when there is sound.
#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <optional>
#include <sstream>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/WindowHost.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlDebugGui.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderBackend.h"
#include <SDL.h>

#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/SoundOutput.h"
#include "engine/ui/DebugGuiHost.h"

namespace engine {

namespace {

// The sound back end from the sound module beside the executable, or null (with the reason
// logged) when there is nothing to play through or the module does not load: the game then runs
// on the silent back end. Without sound output the module is not even loaded.
std::unique_ptr<AudioBackend> OpenSound(Logger& log) {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && !SoundOutputPresent()) {
    log.Warning("No sound: this machine has no sound device");
    return nullptr;
  }
  static void* module = nullptr;
  if (!module) {
    // Only the executable's own folder, as for the window module itself.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string path = ((ec ? std::filesystem::path(".") : exe.parent_path()) / kSoundModuleFile).string();
    module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* why = dlerror();
      log.Warning("No sound: the sound module did not load (" + std::string(why ? why : path) + ")");
      return nullptr;
    }
  }
  auto open = reinterpret_cast<OpenSoundFunction>(dlsym(module, kOpenSoundSymbol));
  if (!open) {
    log.Warning("No sound: the sound module has no entry point");
    return nullptr;
  }
  return std::unique_ptr<AudioBackend>(open(log));
}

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
    exposed_ = window_->events().Subscribe([this](const SDL_Event& e) {
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED && render_) render_->Invalidate();
    });
    input_->SetPointerCapture([this] { return debugGui_->WantsPointer(); });
    if (std::unique_ptr<AudioBackend> sound = OpenSound(runtime.log()))
      runtime.Module<AudioSystem>().SetBackend(std::move(sound));
  }

  void Detach(Runtime& runtime) override {
    exposed_.Reset();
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
  Subscription exposed_;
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
