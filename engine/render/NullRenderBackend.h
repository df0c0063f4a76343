// The headless back end: keeps the last frame's commands so tests can ask what is on screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// Draws nothing and remembers the last presented frame. Queries look at that frame in drawing
// order. Text is measured with fixed proportions of the pixel size, so headless layout is stable.
class NullRenderBackend final : public RenderBackend {
 public:
  void Present(const DrawList& list, Color clear) override;
  bool Screenshot(const std::filesystem::path& path) override;
  Vec2 MeasureText(std::string_view font, float pixelSize, std::string_view text) override;

  // The last presented list. It is not copied: the list handed to Present must stay as it was
  // until the next Present (the render system keeps each frame's list until then).
  const DrawList& lastFrame() const { return last_ ? *last_ : empty_; }
  Color lastClearColor() const { return clear_; }
  long long framesPresented() const { return frames_; }

  // Texts whose string contains `part` (all texts for an empty part), in drawing order.
  std::vector<const TextCommand*> FindTexts(std::string_view part) const;
  bool HasText(std::string_view part) const { return !FindTexts(part).empty(); }
  // Sprite quads of that sprite name.
  int CountSprites(std::string_view spriteName) const;
  std::vector<const SpriteCommand*> FindSprites(std::string_view spriteName) const;
  // The topmost sprite whose quad covers the screen point (clips respected), or nothing.
  const SpriteCommand* SpriteAt(Vec2 screenPoint) const;
  // Every sprite covering the point, topmost first.
  std::vector<const SpriteCommand*> SpritesAt(Vec2 screenPoint) const;

 private:
  const DrawList* last_ = nullptr;
  DrawList empty_;
  Color clear_ = Color::Black();
  long long frames_ = 0;
};

}  // namespace engine
