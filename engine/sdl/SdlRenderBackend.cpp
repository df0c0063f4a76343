// Drawing draw lists with SDL2.
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteTable.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlRenderText.h"

namespace engine {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Where a text of this size goes inside its rectangle (y up), from the alignment.
Vec2 AlignedOrigin(const TextCommand& t, float w, float h) {
  int a = static_cast<int>(t.align);
  int column = a % 3, row = a / 3;  // row 0 upper, 1 middle, 2 lower
  float x = column == 0 ? t.rect.x : (column == 1 ? t.rect.x + (t.rect.width - w) / 2 : t.rect.x + t.rect.width - w);
  float y = row == 0 ? t.rect.y + t.rect.height - h : (row == 1 ? t.rect.y + (t.rect.height - h) / 2 : t.rect.y);
  return {x, y};
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, Runtime& runtime)
    : renderer_(renderer), runtime_(runtime), text_(std::make_unique<SdlRenderText>(renderer, runtime.log())) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::~SdlRenderBackend() {
  text_.reset();
  for (auto& [path, texture] : images_)
    if (texture) SDL_DestroyTexture(texture);
}

void SdlRenderBackend::Present(const DrawList& list, Color clear) {
  auto start = std::chrono::steady_clock::now();
  const Screen& screen = runtime_.Module<Screen>();
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  Draw(list, clear, screen.width(), screen.height(), std::max(1.f, std::min(scaleX, scaleY)));
  DrawCursor(screen.height());
  if (beforePresent) beforePresent();
  SDL_RenderPresent(renderer_);
  text_->EndFrame();
  last_ = list;
  lastClear_ = clear;
  presented_ = true;
  drawTimes_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void SdlRenderBackend::Draw(const DrawList& list, Color clear, int width, int height, float textScale) {
  (void)width;
  height_ = height;
  clip_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  for (const DrawList::Item& item : list.items()) {
    const DrawOrder& order = list.OrderOf(item);
    if (order.clip != clip_) {
      Flush();
      SetClip(order.clip, height);
    }
    if (item.kind == DrawList::Kind::Text) {
      Flush();
      DrawText(list.texts()[item.index], height, textScale);
      continue;
    }
    const SpriteCommand& cmd = list.sprites()[item.index];
    if (cmd.sprite && !cmd.sprite->imagePath.empty()) {
      if (SDL_Texture* texture = Image(cmd.sprite->imagePath)) {
        Flush();
        DrawImage(cmd, texture, height);
        continue;
      }
    }
    if (cmd.sprite && cmd.sprite->shape == SpriteShape::Image) {
      // An image that is not there draws as a plain quad of its colour.
      SpriteDef fallback = *cmd.sprite;
      fallback.shape = SpriteShape::Rectangle;
      SpriteCommand plain = cmd;
      plain.sprite = &fallback;
      mesh_.Append(plain);
      continue;
    }
    mesh_.Append(cmd);
  }
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_.reset();
}

void SdlRenderBackend::DrawImage(const SpriteCommand& cmd, SDL_Texture* texture, int height) {
  // A copy rather than textured geometry: it maps texels exactly on every renderer, and an image
  // is always one quad anyway. Colour modulation cannot take the colour out of an image, so greying
  // out darkens it instead, and brightening is a second, additive copy.
  SpriteCommand plain = cmd;
  SpriteDef def = *cmd.sprite;
  def.color = Color::White();
  plain.sprite = &def;
  plain.effectAmount = 0;
  plain.brightnessAmount = 0;
  Color c = plain.FinalColor();
  float dim = Lerp(1.f, 0.55f, std::clamp(cmd.effectAmount, 0.f, 1.f));
  SDL_SetTextureColorMod(texture, Channel(c.r * dim), Channel(c.g * dim), Channel(c.b * dim));
  SDL_SetTextureAlphaMod(texture, Channel(c.a));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const float w = cmd.size.x, h = cmd.size.y;
  SDL_FRect dst{cmd.position.x - cmd.pivot.x * w, static_cast<float>(height) - (cmd.position.y + (1 - cmd.pivot.y) * h),
                w, h};
  SDL_FPoint centre{cmd.pivot.x * w, (1 - cmd.pivot.y) * h};
  int flip = (cmd.flipX ? SDL_FLIP_HORIZONTAL : 0) | (cmd.flipY ? SDL_FLIP_VERTICAL : 0);
  // Our angles turn counter-clockwise with y up; SDL's turn clockwise with y down.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -cmd.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
  if (float bright = std::clamp(cmd.brightnessAmount, 0.f, 1.f); bright > 0) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    SDL_SetTextureColorMod(texture, Channel(bright), Channel(bright), Channel(bright));
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -cmd.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
}

void SdlRenderBackend::Flush() {
  if (mesh_.empty()) return;
  vertices_.clear();
  vertices_.reserve(mesh_.vertices().size());
  const float h = static_cast<float>(height_);
  for (const MeshVertex& m : mesh_.vertices())
    vertices_.push_back({{m.position.x, h - m.position.y},
                         {Channel(m.color.r), Channel(m.color.g), Channel(m.color.b), Channel(m.color.a)},
                         {0, 0}});
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), mesh_.indices().data(),
                     static_cast<int>(mesh_.indices().size()));
  mesh_.Clear();
}

void SdlRenderBackend::SetClip(const std::optional<Rect>& clip, int height) {
  clip_ = clip;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(height - clip->y - clip->height)),
             static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderBackend::DrawText(const TextCommand& t, int height, float textScale) {
  if (t.text.empty() || t.color.a <= 0) return;
  int column = static_cast<int>(t.align) % 3;
  int px = std::max(1, static_cast<int>(std::lround(t.pixelSize * textScale)));
  int wrap = t.wrap ? std::max(1, static_cast<int>(t.rect.width * textScale)) : 0;
  SdlRenderText::Line line = text_->Render(t.font, px, t.text, wrap, column);
  if (!line.texture) return;
  float w = static_cast<float>(line.width) / textScale, h = static_cast<float>(line.height) / textScale;
  Vec2 origin = AlignedOrigin(t, w, h);
  SDL_SetTextureColorMod(line.texture, Channel(t.color.r), Channel(t.color.g), Channel(t.color.b));
  SDL_SetTextureAlphaMod(line.texture, Channel(t.color.a));
  SDL_FRect dst{std::round(origin.x), std::round(static_cast<float>(height) - origin.y - h), w, h};
  SDL_RenderCopyF(renderer_, line.texture, nullptr, &dst);
}

void SdlRenderBackend::DrawCursor(int height) {
  const Screen& screen = runtime_.Module<Screen>();
  if (screen.cursorSprite().empty()) {
    SDL_ShowCursor(SDL_ENABLE);
    return;
  }
  SDL_ShowCursor(SDL_DISABLE);
  int mx = 0, my = 0;
  SDL_GetMouseState(&mx, &my);
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(renderer_, mx, my, &lx, &ly);
  SpriteCommand cmd;
  cmd.space = DrawSpace::Screen;
  cmd.sprite = &runtime_.Module<SpriteTable>().Get(screen.cursorSprite());
  cmd.size = cmd.sprite->size;
  cmd.pivot = {0, 1};  // top left, where the hot spot is measured from
  cmd.position = {lx - screen.cursorHotSpot().x, static_cast<float>(height) - ly + screen.cursorHotSpot().y};
  height_ = height;
  mesh_.Append(cmd);
  Flush();
}

SDL_Texture* SdlRenderBackend::Image(const std::string& path) {
  if (auto it = images_.find(path); it != images_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  if (SDL_Surface* surface = SDL_LoadBMP(path.c_str())) {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  if (!texture) runtime_.log().Warning("image " + path + " did not load (" + SDL_GetError() + "); drawing the shape");
  images_.emplace(path, texture);
  return texture;
}

Vec2 SdlRenderBackend::MeasureText(std::string_view font, float pixelSize, std::string_view text) {
  return text_->Measure(font, pixelSize, text);
}

bool SdlRenderBackend::ReadPixels(RgbaImage& out) {
  if (!presented_) return false;
  const Screen& screen = runtime_.Module<Screen>();
  const int w = screen.width(), h = screen.height();
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) {
    runtime_.log().Error(std::string("screenshot: no off-screen texture: ") + SDL_GetError());
    return false;
  }
  SDL_SetRenderTarget(renderer_, target);
  Draw(last_, lastClear_, w, h, 1);
  out.width = w;
  out.height = h;
  out.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
  // RGBA32 is R, G, B, A in memory order on every machine: the order PNG wants.
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), w * 4) == 0;
  if (!ok) runtime_.log().Error(std::string("screenshot: reading pixels failed: ") + SDL_GetError());
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(target);
  for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;  // the screen is opaque
  return ok;
}

bool SdlRenderBackend::Screenshot(const std::filesystem::path& path) {
  RgbaImage image;
  if (!ReadPixels(image)) return false;
  std::string error;
  if (!PngFile::Write(path, image, &error)) {
    runtime_.log().Error("screenshot: " + path.string() + ": " + error);
    return false;
  }
  return true;
}

double SdlRenderBackend::MedianDrawMilliseconds() const {
  if (drawTimes_.empty()) return 0;
  std::vector<double> sorted = drawTimes_;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
  return sorted[sorted.size() / 2];
}

}  // namespace engine
