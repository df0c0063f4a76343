// The window's render back end: draws a frame's commands with SDL2 geometry and SDL_ttf text.
#pragma once

#include <functional>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ShapeMesh.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Runtime;
class SdlRenderText;
struct RgbaImage;

// Draws sorted draw lists into an SDL renderer whose logical size is the screen's (1280 × 720):
// shapes through ShapeMesh and SDL_RenderGeometry (consecutive shapes with the same clip go out
// in one call), image sprites from BMP files (cached; a file that fails to load falls back to the
// shape, logged once), texts through SdlRenderText, rendered at the
// window's real pixel scale so they stay sharp when the window is bigger than the logical screen.
// Screenshots draw the last frame again into an off-screen texture of the logical size, so they
// do not depend on the window's size or on reading a presented buffer.
class SdlRenderBackend final : public RenderBackend {
 public:
  SdlRenderBackend(SDL_Renderer* renderer, Runtime& runtime);
  ~SdlRenderBackend() override;

  void Present(const DrawList& list, Color clear) override;
  bool Screenshot(const std::filesystem::path& path) override;
  Vec2 MeasureText(std::string_view font, float pixelSize, std::string_view text) override;

  // The last frame drawn again off screen, as pixels.
  bool ReadPixels(RgbaImage& out);

  // Runs after the frame is drawn and before it is shown (the developer overlay draws here).
  std::function<void()> beforePresent;

  // Milliseconds each Present took (drawing and presenting, not the frame-rate wait).
  const std::vector<double>& drawTimes() const { return drawTimes_; }
  double MedianDrawMilliseconds() const;

 private:
  void Draw(const DrawList& list, Color clear, int width, int height, float textScale);
  void DrawText(const TextCommand& text, int height, float textScale);
  void DrawImage(const SpriteCommand& cmd, SDL_Texture* texture, int height);
  void DrawCursor(int height);
  void Flush();
  void SetClip(const std::optional<Rect>& clip, int height);
  SDL_Texture* Image(const std::string& path);

  SDL_Renderer* renderer_;
  Runtime& runtime_;
  std::unique_ptr<SdlRenderText> text_;
  ShapeMesh mesh_;
  std::vector<SDL_Vertex> vertices_;
  int height_ = 720;  // of the target being drawn
  std::optional<Rect> clip_;
  std::map<std::string, SDL_Texture*> images_;
  DrawList last_;
  Color lastClear_;
  bool presented_ = false;
  std::vector<double> drawTimes_;
};

}  // namespace engine
