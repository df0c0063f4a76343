// The window's render back end: draws a frame's commands with SDL2 geometry and SDL_ttf text.
#pragma once

#include <SDL_rect.h>

#include <functional>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FrameDiff.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ShapeMesh.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Runtime;
class SdlRenderText;
class SdlShapeCache;
struct RgbaImage;

// Draws sorted draw lists into an SDL renderer whose logical size is the screen's (1280 × 720):
// shapes that stay the same from frame to frame as textures made once (SdlShapeCache), the rest
// through ShapeMesh and SDL_RenderGeometry (consecutive shapes with the same clip go out in one
// call), image sprites from BMP files (cached; a file that fails to load falls back to the
// shape, logged once), texts through SdlRenderText, rendered at the
// window's real pixel scale so they stay sharp when the window is bigger than the logical screen.
// With `shapeCache` off every shape is rasterised every frame, as before the cache existed (kept
// so the two can be compared). Screenshots draw the last frame again into an off-screen texture of the logical size, so they
// do not depend on the window's size or on reading a presented buffer.
class SdlRenderBackend final : public RenderBackend {
 public:
  SdlRenderBackend(SDL_Renderer* renderer, Runtime& runtime, bool shapeCache = true);
  ~SdlRenderBackend() override;

  void Present(const DrawList& list, Color clear) override;
  bool Screenshot(const std::filesystem::path& path) override;
  Vec2 MeasureText(std::string_view font, float pixelSize, std::string_view text) override;

  // The last frame drawn again off screen, as pixels.
  bool ReadPixels(RgbaImage& out);

  // Runs after the frame is drawn and before it is shown (the developer overlay draws here);
  // true when it drew over the frame, which then is drawn whole next time.
  std::function<bool()> beforePresent;
  // The window lost its picture (uncovered, say): the next frame draws and sends every pixel.
  void Invalidate() { lastValid_ = false; }

  // Milliseconds each Present took (drawing and presenting, not the frame-rate wait).
  const std::vector<double>& drawTimes() const { return drawTimes_; }
  double MedianDrawMilliseconds() const;
  // The shape textures kept (0 with the cache off).
  std::size_t cachedShapes() const;

 private:
  // Draws the whole list, or with `regions` only what falls inside them (over the kept picture).
  void Draw(const DrawList& list, Color clear, int height, float textScale, const std::vector<Rect>* regions,
            const std::vector<Footprint>& prints);
  void DrawItems(const DrawList& list, int height, float textScale, const Rect* region);
  // Whether command `k` (within the region, when there is one) lies under a big cover drawn later.
  bool HiddenLater(std::size_t k, const Rect* region) const;
  // Whether some opaque command of the frame paints every pixel of the region.
  bool Backdropped(const Rect& region) const;
  void Footprints(const DrawList& list, int height, float textScale, std::vector<Footprint>& out);
  // Where the command paints every pixel opaque, whatever lies beneath (empty: nowhere sure).
  static Rect Cover(const SpriteCommand& command);
  void DrawText(const TextCommand& text, int height, float textScale);
  // The text's texture and where it goes (logical pixels, y down); null when nothing shows.
  SDL_Texture* PlaceText(const TextCommand& text, int height, float textScale, SDL_FRect& dst);
  Rect TextBounds(const TextCommand& text, int height, float textScale);
  static SDL_Rect ClipRect(const Rect& clip, int height);
  void DrawImage(const SpriteCommand& cmd, SDL_Texture* texture, int height);
  // Fills an opaque rectangle square to the screen without blending; false when it is not one.
  bool FillRectangle(const SpriteCommand& cmd, float scale, int height);
  void DrawCursor(int height);
  // Sends only this frame's changed regions to the window.
  void PresentRegions(int height);
  void Flush();
  void SetClip(const std::optional<Rect>& clip, int height);
  SDL_Texture* Image(const std::string& path);

  SDL_Renderer* renderer_;
  Runtime& runtime_;
  std::unique_ptr<SdlRenderText> text_;
  std::unique_ptr<SdlShapeCache> shapes_;  // null: every shape drawn as geometry
  ShapeMesh mesh_;
  std::vector<SDL_Vertex> vertices_;
  ShapeMesh corners_;  // scratch: a rectangle's corners, as the geometry would have them
  int height_ = 720;  // of the target being drawn
  std::optional<Rect> clip_;
  std::map<std::string, SDL_Texture*> images_;
  DrawList last_;
  Color lastClear_;
  bool presented_ = false;
  // The kept picture: the commands it was drawn from, and what it depends on besides them.
  bool retained_ = false;
  bool lastValid_ = false;
  bool fromWindow_ = false;  // TUVRIK_SCREENSHOT_FROM_WINDOW: screenshots read the window's own pixels
  int lastOutputW_ = 0, lastOutputH_ = 0;
  float lastScale_ = 0;
  std::vector<Footprint> prints_, lastPrints_;
  std::vector<Rect> regions_;
  std::vector<SDL_Rect> rects_;
  const std::vector<Footprint>* drawPrints_ = nullptr;  // the footprints of the list being drawn
  std::vector<std::size_t> bigCovers_;                  // indices into them, in drawing order
  std::vector<double> drawTimes_;
};

}  // namespace engine
