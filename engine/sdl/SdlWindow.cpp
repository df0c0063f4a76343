// Window, renderer, events and frame pacing with SDL2.
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
double Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The session bus address that names no transport: the bus library refuses it at once.
constexpr const char* kNoSessionBus = "disabled:";

// SDL's video start connects to the desktop's session bus (for input methods and the screen
// saver). With no address in the environment and no bus socket in the runtime folder, the bus
// library looks for one by forking the whole game to run dbus-launch; where there is no
// dbus-launch either, that fork can only fail, and costs milliseconds of the window's start.
bool SessionBusOutOfReach() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return false;
  std::error_code ec;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
      runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec))
    return false;
  // Where the bus library looks for dbus-launch: its own folder, then the search path.
  std::vector<std::string> dirs{"/usr/bin"};
  if (const char* path = std::getenv("PATH")) {
    std::string_view rest(path);
    while (true) {
      const std::size_t colon = rest.find(':');
      const std::string_view dir = rest.substr(0, colon);
      dirs.emplace_back(dir.empty() ? "." : dir);
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  for (const std::string& dir : dirs)
    if (access((dir + "/dbus-launch").c_str(), X_OK) == 0) return false;
  return true;
}
}  // namespace

bool SdlWindow::DisplayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const SdlWindowOptions& options, std::string* error) {
  auto fail = [&](const std::string& what) -> std::unique_ptr<SdlWindow> {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  // The game draws flat shapes and text, which SDL's software renderer does within a few
  // milliseconds at 1280 × 720; a GL driver (a software one under a virtual X server) would add
  // tens of megabytes for no visible gain. Presenting straight to the window (no texture
  // framebuffer) keeps GL out entirely. Both are defaults: SDL_RENDER_DRIVER=opengl in the
  // environment still picks the GPU.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Where no session bus can be found, an address that fails at once stands in for the search
  // while video starts: SDL then goes without the bus for good, as it would have after the search.
  const bool noBus = SessionBusOutOfReach();
  if (noBus) setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus, 1);
  const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
  if (noBus) unsetenv("DBUS_SESSION_BUS_ADDRESS");
  if (started != 0) return fail("video did not start");
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->spinPacer_ = options.spinPacer;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
  if (!w->window_) return fail("no window");
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  // A driver named in the environment that cannot start still leaves a picture.
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) return fail("no renderer");
  SDL_RenderSetLogicalSize(w->renderer_, options.width, options.height);
  return w;
}

SdlWindow::~SdlWindow() {
  screenChanged_.Reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last SDL user shuts SDL down, which also closes its session-bus connection.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

std::string SdlWindow::rendererName() const {
  SDL_RendererInfo info;
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) return info.name;
  return "none";
}

void SdlWindow::Attach(Runtime& runtime) {
  runtime_ = &runtime;
  Screen& screen = runtime.Module<Screen>();
  SDL_RenderSetLogicalSize(renderer_, screen.width(), screen.height());

  int display = SDL_GetWindowDisplayIndex(window_);
  std::vector<Resolution> modes;
  for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(display, i, &m) == 0) modes.push_back({m.w, m.h, m.refresh_rate});
  }
  if (!modes.empty()) screen.SetResolutions(std::move(modes));
  SDL_DisplayMode current;
  if (SDL_GetCurrentDisplayMode(display, &current) == 0)
    screen.SetCurrentResolution({current.w, current.h, current.refresh_rate});

  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  screen.NoteWindowSize(w, h);
  screenChanged_ = screen.changed.Subscribe([this] { ApplySettings(); });
  ApplySettings();
}

void SdlWindow::ApplySettings() {
  const Screen& screen = runtime_->Module<Screen>();
  if (screen.fullScreen() != fullScreen_) {
    fullScreen_ = screen.fullScreen();
    SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  // A windowed size the game chose; full screen keeps the desktop's size until it is left.
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (!fullScreen_ && (w != screen.windowWidth() || h != screen.windowHeight()))
    SDL_SetWindowSize(window_, screen.windowWidth(), screen.windowHeight());
  SDL_RenderSetVSync(renderer_, screen.vSync() ? 1 : 0);
  if (screen.keepScreenOn())
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

bool SdlWindow::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    events_.Raise(e);
    if (e.type == SDL_QUIT) closeRequested_ = true;
    if (e.type == SDL_WINDOWEVENT && runtime_) {
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime_->SetApplicationFocus(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime_->SetApplicationFocus(false);
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !fullScreen_)
        runtime_->Module<Screen>().NoteWindowSize(e.window.data1, e.window.data2);
    }
  }
  return !closeRequested_;
}

double SdlWindow::PaceFrame() {
  int fps = runtime_ ? runtime_->Module<Screen>().targetFrameRate() : 30;
  double now = Now();
  if (fps > 0) {
    double period = 1.0 / fps;
    if (nextDue_ == 0 || now - nextDue_ > period) nextDue_ = now;  // first frame, or fell behind: start over
    nextDue_ += period;
    if (spinPacer_) {
      // The old pacing, kept for comparison: sleep most of the wait, then spin the rest.
      while (nextDue_ - Now() > 0.002) SDL_Delay(static_cast<Uint32>((nextDue_ - Now() - 0.001) * 1000));
      while (Now() < nextDue_) {
      }
    } else {
      // One sleep to the deadline on the monotonic clock: the kernel wakes us within tens of
      // microseconds, so there is nothing to spin for.
      const double wait = nextDue_ - Now();
      if (wait > 0) {
        timespec until{};
        clock_gettime(CLOCK_MONOTONIC, &until);
        const long long ns = until.tv_nsec + static_cast<long long>(wait * 1e9);
        until.tv_sec += static_cast<time_t>(ns / 1000000000LL);
        until.tv_nsec = static_cast<long>(ns % 1000000000LL);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
        }
      }
    }
    now = Now();
  }
  double dt = lastFrame_ < 0 ? (fps > 0 ? 1.0 / fps : 1.0 / 60) : now - lastFrame_;
  lastFrame_ = now;
  return std::min(dt, 0.25);
}

Vec2 SdlWindow::ToScreenPoint(float x, float y) const {
  float h = runtime_ ? static_cast<float>(runtime_->Module<Screen>().height()) : 720.f;
  return {x, h - y};
}

}  // namespace engine
