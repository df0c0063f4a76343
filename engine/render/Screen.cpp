// Display settings of the screen.
#include "engine/render/Screen.h"

namespace engine {

Screen::Screen(Runtime&) {
  current_ = {width_, height_, 60};
  resolutions_ = {current_};
}

void Screen::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

void Screen::SetFullScreen(bool on) {
  if (fullScreen_ == on) return;
  fullScreen_ = on;
  changed.Raise();
}

void Screen::SetTargetFrameRate(int fps) {
  if (targetFrameRate_ == fps) return;
  targetFrameRate_ = fps;
  changed.Raise();
}

void Screen::SetVSync(bool on) {
  if (vSync_ == on) return;
  vSync_ = on;
  changed.Raise();
}

void Screen::SetSleepTimeout(int timeout) {
  if (sleepTimeout_ == timeout) return;
  sleepTimeout_ = timeout;
  changed.Raise();
}

void Screen::SetCursor(std::string spriteName, Vec2 hotSpot) {
  cursorSprite_ = std::move(spriteName);
  cursorHotSpot_ = hotSpot;
  changed.Raise();
}

}  // namespace engine
