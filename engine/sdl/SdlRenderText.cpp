// Fonts and cached text textures through SDL_ttf.
#include "engine/sdl/SdlRenderText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Turns text into white SDL textures and measures it, with both the opened fonts and the finished
// textures held in maps. Render looks for a stored texture first and goes to Font, and through it
// to FontFile, only on a miss. Measure shares the fonts but makes no texture. A frame counter,
// stamped on a texture at each use and advanced by EndFrame, decides which textures are freed.
constexpr const char* kFallbackFont = "DejaVuSans";

}  // namespace

std::vector<std::filesystem::path> SdlRenderText::DefaultFontDirs() {
  return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/wqy",
          "/usr/share/fonts/opentype/ipafont-gothic", "/usr/share/fonts/truetype/nanum"};
}

SdlRenderText::SdlRenderText(SDL_Renderer* renderer, Logger& log, std::vector<std::filesystem::path> fontDirs)
    : renderer_(renderer), log_(log), fontDirs_(std::move(fontDirs)) {
  // On failure ready_ stays false: Render then returns empty lines, Measure estimates, and the
  // destructor skips TTF_Quit.
  if (TTF_Init() != 0) {
    log_.Error(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
    return;
  }
  ready_ = true;
}

SdlRenderText::~SdlRenderText() {
  // Fonts have to be closed before TTF_Quit shuts the library down.
  for (auto& [key, cached] : texts_) SDL_DestroyTexture(cached.line.texture);
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

std::filesystem::path SdlRenderText::FontFile(std::string_view name) const {
  // Only plain file names: a font name from data must not walk out of the font folders.
  const bool plainName =
      !name.empty() && name.find('/') == std::string_view::npos && name.find("..") == std::string_view::npos;
  if (!plainName) return {};
  std::error_code ec;
  for (const auto& dir : fontDirs_)
    for (const char* extension : {".ttf", ".ttc", ".otf"}) {
      std::filesystem::path file = dir / (std::string(name) + extension);
      // With the error code passed in, a folder that cannot be read counts as not having the file
      // instead of throwing.
      if (std::filesystem::exists(file, ec)) return file;
    }
  return {};
}

TTF_Font* SdlRenderText::Font(std::string_view name, int pixelSize) {
  auto key = std::make_pair(std::string(name), pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  std::filesystem::path file = FontFile(name);
  if (file.empty()) file = FontFile(kFallbackFont);
  // A collection's first face is its regular one.
  TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), pixelSize);
  if (!font && !warnedNoFont_) {
    log_.Error("text: cannot open font " + (file.empty() ? std::string(name) : file.string()) + ": " +
               TTF_GetError() + "; texts are not drawn");
    warnedNoFont_ = true;
  }
  // A null font is stored too, so a name that failed is not searched for on disk again at every
  // call.
  fonts_.emplace(std::move(key), font);
  return font;
}

SdlRenderText::Line SdlRenderText::Render(std::string_view fontName, int pixelSize, std::string_view text,
                                          int wrapWidth, int align) {
  if (!ready_ || text.empty() || pixelSize <= 0) return {};
  // Alignment has no effect without wrapping, so it is zeroed there and such calls share one
  // texture.
  Key key{std::string(fontName), pixelSize, wrapWidth, wrapWidth > 0 ? align : 0, std::string(text)};
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.line;
  }
  TTF_Font* font = Font(fontName, pixelSize);
  if (!font) return {};
  // Refers into the key, so it is valid only until the key is moved into the map below.
  const std::string& s = std::get<4>(key);
  SDL_Surface* surface = nullptr;
  if (wrapWidth > 0) {
    // Alignment is state of the shared font, so it is set before each wrapped render.
    TTF_SetFontWrappedAlign(
        font, align == 1 ? TTF_WRAPPED_ALIGN_CENTER : (align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_LEFT));
    surface =
        TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
  } else {
    surface = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
  }
  Line line;
  if (surface) {
    line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    line.width = surface->w;
    line.height = surface->h;
    SDL_FreeSurface(surface);
    if (line.texture) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
  }
  // A failed render is stored as well, with a null texture, and is not tried again until it ages
  // out.
  texts_.emplace(std::move(key), Cached{line, frame_});
  return line;
}

Vec2 SdlRenderText::Measure(std::string_view fontName, float pixelSize, std::string_view text) {
  int px = std::max(1, static_cast<int>(pixelSize + 0.5f));
  TTF_Font* font = ready_ ? Font(fontName, px) : nullptr;
  // Estimate without a font, counting bytes: 5 bytes at size 10 give 30 by 11.7.
  if (!font) return {0.6f * pixelSize * static_cast<float>(text.size()), 1.17f * pixelSize};
  int w = 0, h = 0;
  std::string s(text);
  TTF_SizeUTF8(font, s.c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(std::max(h, TTF_FontLineSkip(font)))};
}

void SdlRenderText::EndFrame(int maxAge) {
  ++frame_;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // With maxAge 90, a text last used in frame 10 survives at 100 and goes at 101.
    if (frame_ - it->second.lastUsed > maxAge) {
      SDL_DestroyTexture(it->second.line.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
