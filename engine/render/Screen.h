// The screen the game draws to: its logical size in pixels and the display settings.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class Runtime;

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;
  bool operator==(const Resolution&) const = default;
};

// Screen coordinates are logical pixels with the origin at the bottom left and y up; the window
// back end scales the logical 1280 × 720 screen to the window. A runtime module holding the
// display settings game code sets (full screen, frame-rate cap, vsync, keep the screen on, the
// cursor); the window applies them when `changed` is raised, headless runs just keep the values.
class Screen {
 public:
  // Sleep timeouts as the game sets them.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  explicit Screen(Runtime&);
  int width() const { return width_; }
  int height() const { return height_; }
  void SetSize(int width, int height);
  float aspect() const { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.f; }

  // The display's modes, largest first (the window fills it in; headless has the logical size).
  const std::vector<Resolution>& resolutions() const { return resolutions_; }
  void SetResolutions(std::vector<Resolution> list) { resolutions_ = std::move(list); }
  Resolution currentResolution() const { return current_; }
  void SetCurrentResolution(Resolution r) { current_ = r; }

  bool fullScreen() const { return fullScreen_; }
  void SetFullScreen(bool on);
  // The window's size in pixels: what the game asked for with SetResolution until the window
  // reports another (a person resized it); headless runs just keep it. The logical screen stays
  // 1280 × 720 whatever the window's size.
  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }
  // The game's request: a windowed size (used whenever the window is not full screen) and the
  // full-screen switch. A size that is not positive keeps the window's size.
  void SetResolution(int width, int height, bool fullScreen);
  // The window's report of its own size; raises nothing.
  void NoteWindowSize(int width, int height);
  // Frames per second the window loop is held to; zero or less means uncapped.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps);
  bool vSync() const { return vSync_; }
  void SetVSync(bool on);
  int sleepTimeout() const { return sleepTimeout_; }
  void SetSleepTimeout(int timeout);
  bool keepScreenOn() const { return sleepTimeout_ == kNeverSleep; }

  // The cursor drawn at the pointer: a sprite name (empty: the system cursor) and the pixel of
  // the sprite that is the pointer's tip, from its top-left corner.
  void SetCursor(std::string spriteName, Vec2 hotSpot);
  const std::string& cursorSprite() const { return cursorSprite_; }
  Vec2 cursorHotSpot() const { return cursorHotSpot_; }

  // Raised after any setting changes (not for SetSize, which comes from the window).
  Event<> changed;

 private:
  int width_ = 1280;
  int height_ = 720;
  std::vector<Resolution> resolutions_;
  Resolution current_;
  bool fullScreen_ = false;
  int windowWidth_ = 1280;
  int windowHeight_ = 720;
  int targetFrameRate_ = 30;
  bool vSync_ = false;
  int sleepTimeout_ = kSystemSetting;
  std::string cursorSprite_;
  Vec2 cursorHotSpot_;
};

}  // namespace engine
