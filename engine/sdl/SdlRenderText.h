// Text for the window back end: fonts by name and size, and rendered lines kept as textures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Logger;

// Owns SDL_ttf's fonts (one open font per name and pixel size) and a cache of rendered text
// textures, white so one texture serves every colour through colour modulation. A text not drawn
// for a few seconds' worth of frames is dropped, so changing labels (a timer, a score) do not pile
// up. Font names are file names under the font folder ("DejaVuSans", "DejaVuSans-Bold"); an
// unknown one falls back to the regular font, and without any font texts are skipped, logged once.
class SdlRenderText {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0;  // texture pixels
    int height = 0;
  };

  SdlRenderText(SDL_Renderer* renderer, Logger& log,
                std::filesystem::path fontDir = "/usr/share/fonts/truetype/dejavu");
  ~SdlRenderText();
  SdlRenderText(const SdlRenderText&) = delete;
  SdlRenderText& operator=(const SdlRenderText&) = delete;

  bool ready() const { return ready_; }
  // The texture of a text at a pixel size; wrapWidth > 0 wraps (align: 0 left, 1 centre, 2 right).
  Line Render(std::string_view font, int pixelSize, std::string_view text, int wrapWidth, int align);
  Vec2 Measure(std::string_view font, float pixelSize, std::string_view text);
  // Frees texts unused for `maxAge` frames; call once per frame.
  void EndFrame(int maxAge = 90);
  std::size_t cachedTexts() const { return texts_.size(); }

 private:
  TTF_Font* Font(std::string_view name, int pixelSize);

  SDL_Renderer* renderer_;
  Logger& log_;
  std::filesystem::path fontDir_;
  bool ready_ = false;
  bool warnedNoFont_ = false;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  struct Cached {
    Line line;
    std::int64_t lastUsed = 0;
  };
  using Key = std::tuple<std::string, int, int, int, std::string>;
  std::map<Key, Cached> texts_;
  std::int64_t frame_ = 0;
};

}  // namespace engine
