// Display settings of the screen.
#include "engine/render/Screen.h"

namespace engine {

// Stores display settings and raises `changed` once the new value is in place, so a listener can
// read it during the event. Switches and numbers set to the value they already have raise nothing,
// while SetCursor raises on every call. Size reports from the window are stored silently.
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

void Screen::SetResolution(int width, int height, bool fullScreen) {
  // A non-positive size is no size request: SetResolution(0, 0, true) on a windowed screen keeps
  // the window's size but still switches to full screen. A new size and switch together raise one
  // event.
  const bool sized = width > 0 && height > 0 && (width != windowWidth_ || height != windowHeight_);
  if (sized) {
    windowWidth_ = width;
    windowHeight_ = height;
  }
  if (!sized && fullScreen == fullScreen_) return;
  fullScreen_ = fullScreen;
  changed.Raise();
}

void Screen::NoteWindowSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  windowWidth_ = width;
  windowHeight_ = height;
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
