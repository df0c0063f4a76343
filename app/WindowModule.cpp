// The window module: found beside the executable, loaded on first use, never unloaded.
#include "app/WindowModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

namespace app {

namespace {
// The module's file name; the build puts it beside the executable.
constexpr const char* kModuleFile = "libtuvrik_window.so";

void* module = nullptr;
std::string loadError;     // why the last load failed
std::thread preloading;    // a load started by WindowModulePreload, until it is waited for

// Only the executable's own folder: a module path from the environment could run foreign code.
std::filesystem::path ModulePath() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (ec ? std::filesystem::path(".") : exe.parent_path()) / kModuleFile;
}
}  // namespace

bool DisplayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

namespace {
void Load() {
  if (module) return;
  const std::string path = ModulePath().string();
  // Bound now, so a missing symbol shows here rather than in the middle of a frame.
  module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* why = dlerror();
    loadError = "the window module did not load (" + std::string(why ? why : path) + ")";
  }
}

void WaitForPreload() {
  if (preloading.joinable()) preloading.join();
}
}  // namespace

WindowModulePreload::WindowModulePreload() {
  if (!module && !preloading.joinable()) preloading = std::thread(Load);
}

WindowModulePreload::~WindowModulePreload() { WaitForPreload(); }

bool LoadWindowModule(std::string* error) {
  WaitForPreload();
  Load();
  if (!module && error) *error = loadError;
  return module != nullptr;
}

std::unique_ptr<engine::WindowHost> OpenWindow(const engine::WindowHost::Options& options, std::string* error) {
  if (!LoadWindowModule(error)) return nullptr;
  auto open = reinterpret_cast<engine::OpenWindowFunction>(dlsym(module, engine::kOpenWindowSymbol));
  if (!open) {
    if (error) *error = "the window module has no entry point";
    return nullptr;
  }
  return std::unique_ptr<engine::WindowHost>(open(options, error));
}

}  // namespace app
