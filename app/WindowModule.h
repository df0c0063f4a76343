// Loading the window module beside the executable, only when a window is wanted.
#pragma once

#include <memory>
#include <string>

#include "engine/core/WindowHost.h"

namespace app {

// True when an X11 or Wayland display is named in the environment.
bool DisplayAvailable();
// Loads the window module (the SDL back ends and the libraries they need) from the executable's
// own folder; false with the reason when it is not there or does not load. Loading twice is
// loading once.
bool LoadWindowModule(std::string* error);
// Starts loading the window module on a thread of its own and returns at once, so its libraries
// (some fifty, with their start-up code) are mapped while the caller goes on with other work. The
// next LoadWindowModule or OpenWindow waits for that load and reports its outcome; so does the
// returned object when it goes, so no load outlives its caller.
class WindowModulePreload {
 public:
  WindowModulePreload();
  ~WindowModulePreload();
  WindowModulePreload(const WindowModulePreload&) = delete;
  WindowModulePreload& operator=(const WindowModulePreload&) = delete;
};
// Opens the window through the module; null with the reason when the module or the window fails.
std::unique_ptr<engine::WindowHost> OpenWindow(const engine::WindowHost::Options& options, std::string* error);

}  // namespace app
