// What draws a frame: the window back end in the game, the null back end in tests.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class DrawList;

// Receives each frame's sorted draw list. Text measurement lives here too, because only the
// back end knows its fonts; layout code asks it rather than guessing.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Clears to `clear` and draws the list in its order.
  virtual void Present(const DrawList& list, Color clear) = 0;
  // Writes the last presented frame as a PNG; false when there are no pixels to write.
  virtual bool Screenshot(const std::filesystem::path& path) = 0;
  // The size in pixels of one line of text (width, line height).
  virtual Vec2 MeasureText(std::string_view font, float pixelSize, std::string_view text) = 0;
};

}  // namespace engine
