// Drawing draw lists with SDL2.
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/render/FrameDiff.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteTable.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlFill.h"
#include "engine/sdl/SdlRenderText.h"
#include "engine/sdl/SdlShapeCache.h"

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

// A shape of no alpha draws nothing on any path: it is skipped, and changes nothing on screen.
bool Invisible(const SpriteCommand& c) {
  return c.sprite && c.sprite->imagePath.empty() && Channel(c.FinalColor().a) == 0;
}

// Covers smaller than this (a cell, say) are not looked for: there are hundreds and they hide
// little.
constexpr float kBigCover = 4096;

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, Runtime& runtime, bool shapeCache)
    : renderer_(renderer), runtime_(runtime), text_(std::make_unique<SdlRenderText>(renderer, runtime.log())) {
  if (shapeCache) shapes_ = std::make_unique<SdlShapeCache>(renderer);
  // SDL's software renderer draws straight into the window's own pixels, which stay as they were
  // between frames; other renderers hand over fresh buffers, so they draw every pixel each frame.
  SDL_RendererInfo info;
  retained_ = shapeCache && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  fromWindow_ = std::getenv("TUVRIK_SCREENSHOT_FROM_WINDOW") != nullptr;
}

SdlRenderBackend::~SdlRenderBackend() {
  text_.reset();
  shapes_.reset();
  for (auto& [path, texture] : images_)
    if (texture) SDL_DestroyTexture(texture);
}

void SdlRenderBackend::Present(const DrawList& list, Color clear) {
  auto start = std::chrono::steady_clock::now();
  const Screen& screen = runtime_.Module<Screen>();
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  const float scale = std::max(1.f, std::min(scaleX, scaleY));
  int outputW = 0, outputH = 0;
  SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);

  // The window keeps the last picture: only what changed since is drawn again, unless something
  // that touches every pixel changed too (the clear colour, the window's size or scale, an overlay
  // or a drawn cursor over the last frame).
  Footprints(list, screen.height(), scale, prints_);
  const bool whole = !retained_ || !lastValid_ || !(clear == lastClear_) || outputW != lastOutputW_ ||
                     outputH != lastOutputH_ || scale != lastScale_ || !screen.cursorSprite().empty();
  if (whole) {
    Draw(list, clear, screen.height(), scale, nullptr, prints_);
  } else {
    regions_ = ChangedRegions(lastPrints_, prints_);
    if (!regions_.empty()) Draw(list, clear, screen.height(), scale, &regions_, prints_);
  }
  DrawCursor(screen.height());
  const bool overlay = beforePresent && beforePresent();
  if (whole || overlay)
    SDL_RenderPresent(renderer_);
  else
    PresentRegions(screen.height());
  text_->EndFrame();
  if (shapes_) shapes_->EndFrame();
  last_ = list;
  lastClear_ = clear;
  lastValid_ = !overlay;
  lastOutputW_ = outputW;
  lastOutputH_ = outputH;
  lastScale_ = scale;
  lastPrints_.swap(prints_);
  presented_ = true;
  drawTimes_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void SdlRenderBackend::PresentRegions(int height) {
  // The window's own pixels were drawn into where they changed: only those go to the screen (the
  // X server copies a whole 1280 × 720 frame otherwise), and a frame where nothing changed sends
  // nothing at all.
  if (regions_.empty()) return;
  SDL_RenderFlush(renderer_);
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  int windowW = 0, windowH = 0;
  SDL_GetWindowSize(window, &windowW, &windowH);
  rects_.clear();
  for (const Rect& region : regions_) {
    int left = 0, top = 0, right = 0, bottom = 0;
    SDL_RenderLogicalToWindow(renderer_, region.x, static_cast<float>(height) - region.y - region.height, &left, &top);
    SDL_RenderLogicalToWindow(renderer_, region.x + region.width, static_cast<float>(height) - region.y, &right,
                              &bottom);
    // A pixel more on every side for the rounding of both conversions.
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    right = std::min(windowW, right + 2);
    bottom = std::min(windowH, bottom + 2);
    if (right > left && bottom > top) rects_.push_back({left, top, right - left, bottom - top});
  }
  if (rects_.empty() || SDL_UpdateWindowSurfaceRects(window, rects_.data(), static_cast<int>(rects_.size())) != 0)
    SDL_RenderPresent(renderer_);
}

void SdlRenderBackend::Footprints(const DrawList& list, int height, float textScale, std::vector<Footprint>& out) {
  out.clear();
  if (!retained_) return;
  out.reserve(list.size());
  for (const DrawList::Item& item : list.items()) {
    if (item.kind == DrawList::Kind::Text) {
      const TextCommand& t = list.texts()[item.index];
      out.push_back({Fingerprint(t), TextBounds(t, height, textScale)});
    } else {
      const SpriteCommand& c = list.sprites()[item.index];
      if (Invisible(c)) {
        out.push_back({Fingerprint(c), {}});
        continue;
      }
      // Soft edges and SDL's cut to whole pixels stay within two pixels; a line is as wide as
      // its thickness past its points.
      float margin = 2;
      if (c.sprite && c.sprite->shape == SpriteShape::Line)
        margin += c.sprite->thickness * std::min(c.size.x, c.size.y) / 2;
      out.push_back({Fingerprint(c), SpriteBounds(c, margin), Cover(c)});
    }
  }
}

Rect SdlRenderBackend::Cover(const SpriteCommand& c) {
  // Only plain shapes of an opaque colour, square to the screen, are sure to hide what is beneath.
  if (!c.sprite || !c.sprite->imagePath.empty()) return {};
  const SpriteShape shape = c.sprite->shape;
  if (shape != SpriteShape::Rectangle && shape != SpriteShape::RoundedRectangle) return {};
  if (std::fmod(std::abs(c.rotation), 90.f) > 0.01f || Channel(c.FinalColor().a) != 255) return {};
  // A pixel and a half in from the edge clears the soft edge and SDL's cut to whole pixels; a
  // rounded rectangle's box stays inside the arcs, which pass its corners 0.29 of the radius in.
  float inset = 1.5f;
  if (shape == SpriteShape::RoundedRectangle)
    inset += 0.3f * std::clamp(c.sprite->cornerRadius, 0.f, 0.5f) * std::min(std::abs(c.size.x), std::abs(c.size.y));
  Rect r = SpriteBounds(c, 0);
  r = {r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset};
  if (r.width <= 0 || r.height <= 0) return {};
  return c.clip ? Intersection(r, *c.clip) : r;
}

void SdlRenderBackend::Draw(const DrawList& list, Color clear, int height, float textScale,
                            const std::vector<Rect>* regions, const std::vector<Footprint>& prints) {
  height_ = height;
  // The footprints of this very list (none when the picture is not kept), and the big opaque
  // covers among them: what lies wholly under one drawn later need not be drawn.
  drawPrints_ = prints.size() == list.items().size() ? &prints : nullptr;
  bigCovers_.clear();
  if (drawPrints_)
    for (std::size_t k = 0; k < prints.size(); ++k)
      if (prints[k].cover.width * prints[k].cover.height >= kBigCover) bigCovers_.push_back(k);
  clip_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Shape textures are made first: making one switches the render target.
  if (shapes_) shapes_->Prepare(list.sprites(), textScale, height);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (!regions) {
    SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
    SDL_RenderClear(renderer_);
    DrawItems(list, height, textScale, nullptr);
  } else {
    for (const Rect& region : *regions) {
      // The region as the clip gives it, cleared like the whole target.
      const SDL_Rect r = ClipRect(region, height);
      SDL_RenderSetClipRect(renderer_, &r);
      // Cleared, unless a backdrop drawn over the whole region paints it anyway.
      if (!Backdropped(region)) {
        const SDL_Rect pixels{static_cast<int>(std::floor(static_cast<float>(r.x) * textScale)),
                              static_cast<int>(std::floor(static_cast<float>(r.y) * textScale)),
                              static_cast<int>(std::ceil(static_cast<float>(r.w) * textScale)),
                              static_cast<int>(std::ceil(static_cast<float>(r.h) * textScale))};
        FillDeviceRect(renderer_, pixels, {Channel(clear.r), Channel(clear.g), Channel(clear.b), 255});
      }
      clip_ = Rect{-1, -1, 0, 0};  // matches no command's clip: the first one sets its own
      DrawItems(list, height, textScale, &region);
    }
  }
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_.reset();
}

bool SdlRenderBackend::Backdropped(const Rect& region) const {
  for (std::size_t k : bigCovers_)
    if (Encloses((*drawPrints_)[k].cover, region)) return true;
  return false;
}

bool SdlRenderBackend::HiddenLater(std::size_t k, const Rect* region) const {
  Rect box = (*drawPrints_)[k].bounds;
  if (region) box = Intersection(box, *region);
  if (box.width <= 0 || box.height <= 0) return false;
  for (auto it = std::upper_bound(bigCovers_.begin(), bigCovers_.end(), k); it != bigCovers_.end(); ++it)
    if (Encloses((*drawPrints_)[*it].cover, box)) return true;
  return false;
}

void SdlRenderBackend::DrawItems(const DrawList& list, int height, float textScale, const Rect* region) {
  for (std::size_t k = 0; k < list.items().size(); ++k) {
    const DrawList::Item& item = list.items()[k];
    if (drawPrints_) {
      if (region && !Overlaps((*drawPrints_)[k].bounds, *region)) continue;
      // Under a dialog or a board, the board beneath and its cells cost nothing.
      if (HiddenLater(k, region)) continue;
    }
    const DrawOrder& order = list.OrderOf(item);
    std::optional<Rect> clip = order.clip;
    if (region) clip = clip ? Intersection(*clip, *region) : *region;
    if (clip != clip_) {
      Flush();
      SetClip(clip, height);
    }
    if (item.kind == DrawList::Kind::Text) {
      Flush();
      DrawText(list.texts()[item.index], height, textScale);
      continue;
    }
    const SpriteCommand& cmd = list.sprites()[item.index];
    if (Invisible(cmd)) continue;
    if (shapes_) {
      if (SdlShapeCache::Stamp stamp = shapes_->Find(item.index); stamp.texture) {
        Flush();
        shapes_->Draw(stamp);
        continue;
      }
    }
    if (shapes_ && FillRectangle(cmd, textScale, height)) continue;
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
  Flush();  // under this region's clip
}

bool SdlRenderBackend::FillRectangle(const SpriteCommand& cmd, float scale, int height) {
  if (!cmd.sprite || cmd.sprite->shape != SpriteShape::Rectangle || !cmd.sprite->imagePath.empty()) return false;
  if (std::fmod(std::abs(cmd.rotation), 90.f) > 0.01f) return false;
  const Color c = cmd.FinalColor();
  // SDL would draw the two triangles through a scratch surface each; a fill of the very pixels
  // they cover, opaque or blended alike, looks the same. SDL cuts each corner to a whole device
  // pixel and fills the pixel centres inside, so the corners are taken from the same geometry and
  // cut alike.
  corners_.Clear();
  corners_.Append(cmd);
  if (corners_.empty()) return true;
  const float h = static_cast<float>(height);
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
  for (const MeshVertex& v : corners_.vertices()) {
    const int x = static_cast<int>(v.position.x * scale), y = static_cast<int>((h - v.position.y) * scale);
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  if (right <= left || bottom <= top) return true;
  Flush();
  FillDeviceRect(renderer_, {left, top, right - left, bottom - top}, {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)});
  return true;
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

SDL_Rect SdlRenderBackend::ClipRect(const Rect& clip, int height) {
  return {static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(height - clip.y - clip.height)),
          static_cast<int>(std::ceil(clip.width)), static_cast<int>(std::ceil(clip.height))};
}

void SdlRenderBackend::SetClip(const std::optional<Rect>& clip, int height) {
  clip_ = clip;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect r = ClipRect(*clip, height);
  SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Texture* SdlRenderBackend::PlaceText(const TextCommand& t, int height, float textScale, SDL_FRect& dst) {
  if (t.text.empty() || t.color.a <= 0) return nullptr;
  int column = static_cast<int>(t.align) % 3;
  int px = std::max(1, static_cast<int>(std::lround(t.pixelSize * textScale)));
  int wrap = t.wrap ? std::max(1, static_cast<int>(t.rect.width * textScale)) : 0;
  SdlRenderText::Line line = text_->Render(t.font, px, t.text, wrap, column);
  if (!line.texture) return nullptr;
  float w = static_cast<float>(line.width) / textScale, h = static_cast<float>(line.height) / textScale;
  Vec2 origin = AlignedOrigin(t, w, h);
  dst = {std::round(origin.x), std::round(static_cast<float>(height) - origin.y - h), w, h};
  return line.texture;
}

Rect SdlRenderBackend::TextBounds(const TextCommand& t, int height, float textScale) {
  SDL_FRect dst;
  if (!PlaceText(t, height, textScale, dst)) return {};
  Rect r{dst.x - 1, static_cast<float>(height) - dst.y - dst.h - 1, dst.w + 2, dst.h + 2};
  return t.clip ? Intersection(r, *t.clip) : r;
}

void SdlRenderBackend::DrawText(const TextCommand& t, int height, float textScale) {
  SDL_FRect dst;
  SDL_Texture* texture = PlaceText(t, height, textScale, dst);
  if (!texture) return;
  SDL_SetTextureColorMod(texture, Channel(t.color.r), Channel(t.color.g), Channel(t.color.b));
  SDL_SetTextureAlphaMod(texture, Channel(t.color.a));
  SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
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
  if (fromWindow_) {
    // The picture the window kept, as drawn frame by frame (tests compare it with a fresh one).
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    out.width = outputW;
    out.height = outputH;
    out.pixels.assign(static_cast<std::size_t>(outputW) * static_cast<std::size_t>(outputH) * 4, 0);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), outputW * 4) == 0;
    SDL_RenderSetLogicalSize(renderer_, w, h);
    for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    return ok;
  }
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) {
    runtime_.log().Error(std::string("screenshot: no off-screen texture: ") + SDL_GetError());
    return false;
  }
  SDL_SetRenderTarget(renderer_, target);
  Draw(last_, lastClear_, h, 1, nullptr, lastPrints_);
  // The developer overlay is part of what the window shows (drawn in window pixels).
  if (beforePresent) beforePresent();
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

std::size_t SdlRenderBackend::cachedShapes() const { return shapes_ ? shapes_->cachedShapes() : 0; }

double SdlRenderBackend::MedianDrawMilliseconds() const {
  if (drawTimes_.empty()) return 0;
  std::vector<double> sorted = drawTimes_;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
  return sorted[sorted.size() / 2];
}

}  // namespace engine
