// Text for the window back end: fonts by name and size, and rendered lines kept as textures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Logger;

// Owns SDL_ttf's fonts (one open font per name and pixel size) and a cache of rendered text
// textures, white so one texture serves every colour through colour modulation. A text not drawn
// for a few seconds' worth of frames is dropped, so changing labels (a timer, a score) do not pile
// up. Font names are file names (without ".ttf", ".ttc" or ".otf") in the font folders, searched in
// order ("DejaVuSans", "DejaVuSans-Bold", "wqy-microhei", "ipag", "NanumGothic"): each language's
// texts name a font that covers its script. An unknown name falls back to the regular Latin font,
// and without any font texts are skipped, logged once.
class SdlRenderText {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0;  // texture pixels
    int height = 0;
  };

  // The folders of the Debian font packages the game installs: Latin, Greek and Cyrillic
  // (fonts-dejavu-core), Chinese (fonts-wqy-microhei), Japanese (fonts-ipafont-gothic) and Korean
  // (fonts-nanum).
  static std::vector<std::filesystem::path> DefaultFontDirs();

  SdlRenderText(SDL_Renderer* renderer, Logger& log, std::vector<std::filesystem::path> fontDirs = DefaultFontDirs());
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
  // The file of a font name in the first folder that has it; empty when none does.
  std::filesystem::path FontFile(std::string_view name) const;

  SDL_Renderer* renderer_;
  Logger& log_;
  std::vector<std::filesystem::path> fontDirs_;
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
