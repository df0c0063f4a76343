// Plays a window script into the real window, as events a person would cause.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "app/WindowScript.h"

namespace engine {
class WindowHost;
}

namespace app {

// Each frame, before the window reads its events, queues that frame's pointer and key steps as
// events on the window's own queue, so they reach the game through the same window input, in
// window pixels scaled to the game's screen, as a mouse would; a size step resizes the window.
// After the frame is drawn, its screenshot steps go to `screenshot`.
class WindowScriptPlayer {
 public:
  WindowScriptPlayer(WindowScript script, engine::WindowHost& window) : script_(std::move(script)), window_(window) {}

  void BeforeEvents(long long frame);
  void AfterDraw(long long frame, const std::function<void(const std::string& path)>& screenshot);

 private:
  WindowScript script_;
  engine::WindowHost& window_;
  std::size_t next_ = 0;      // the first step not yet applied
  std::size_t nextShot_ = 0;  // the first screenshot step not yet taken
};

}  // namespace app
