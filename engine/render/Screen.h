// The screen the game draws to: its logical size in pixels and the display settings.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Runtime;

// Screen coordinates are logical pixels with the origin at the bottom left and y up; the window
// back end scales the logical 1280 × 720 screen to the window. A runtime module.
class Screen {
 public:
  explicit Screen(Runtime&) {}
  int width() const { return width_; }
  int height() const { return height_; }
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  float aspect() const { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.f; }

 private:
  int width_ = 1280;
  int height_ = 720;
};

}  // namespace engine
