// Shape textures: keys, making them with ShapeMesh, and freeing the unused ones.
#include "engine/sdl/SdlShapeCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/SdlFill.h"

namespace engine {

namespace {

// Sizes, offsets and turns are matched to an eighth of a device pixel (or of a degree): finer
// than anti-aliasing shows, coarse enough that a still shape keeps its key.
constexpr float kSteps = 8;
// A shape asked for again within this many frames gets a texture: a shape that moves by the same
// steps (an eye looking about, a bobbing ship) comes back to the same sub-pixel offsets soon.
constexpr std::int64_t kSeenWithin = 16;
// A shape whose texture would hold more than this is made only once it stands still (the same
// place two frames running): a panel or a board sliding in passes through every sub-pixel offset,
// and a texture for each would be megabytes of memory used for a frame or two.
constexpr std::int64_t kLargeBytes = 256 << 10;
// Frames a large texture is kept unused: a board that slid away leaves its old one behind, and a
// dialog that closed does not come back within a few frames.
constexpr std::int64_t kLargeMaxAge = 8;
// A rounded rectangle bigger than this is kept as a slice (a ship's body, a button, a board). Its
// slices are made the moment they are asked for, so they too are freed after kLargeMaxAge frames
// unused: one moving leaves one behind each frame.
constexpr std::int64_t kSliceFrom = 16 << 10;
// A texture wider or taller than this is not worth its memory: such a shape is drawn directly.
constexpr int kMaxSide = 2048;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

std::int32_t Steps(float v) {
  return static_cast<std::int32_t>(std::clamp(std::lround(v * kSteps), -2000000000L, 2000000000L));
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

std::uint64_t Bits(float f) {
  std::uint32_t u = 0;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

}  // namespace

// Everything that decides a shape's pixels; `px`/`py` only place the stamp.
struct SdlShapeCache::Key {
  SpriteShape shape = SpriteShape::Rectangle;
  float cornerRadius = 0, thickness = 0, innerRatio = 0;
  int starPoints = 0;
  std::int32_t width = 0, height = 0, rotation = 0;  // eighths of a device pixel / degree
  float pivotX = 0, pivotY = 0;
  bool flipX = false, flipY = false;
  std::int32_t fracX = 0, fracY = 0;  // eighths of a device pixel past px, py
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  std::int64_t px = 0, py = 0;  // the whole device pixel of the pivot point, y up
};

struct SdlShapeCache::Entry {
  Key key;
  std::vector<Vec2> points;
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // texture pixels
  int left = 0, top = 0;      // the texture's top-left corner from the pivot pixel (x right, y up)
  Slice slice{};
  std::int64_t lastUsed = 0;
  std::size_t bytes = 0;

  bool Matches(const Key& k, const SpriteCommand& cmd) const {
    return key.shape == k.shape && key.cornerRadius == k.cornerRadius && key.thickness == k.thickness &&
           key.innerRatio == k.innerRatio && key.starPoints == k.starPoints && key.width == k.width &&
           key.height == k.height && key.rotation == k.rotation && key.pivotX == k.pivotX &&
           key.pivotY == k.pivotY && key.flipX == k.flipX && key.flipY == k.flipY && key.fracX == k.fracX &&
           key.fracY == k.fracY && key.r == k.r && key.g == k.g && key.b == k.b && key.a == k.a &&
           points == cmd.sprite->points;
  }
};

SdlShapeCache::SdlShapeCache(SDL_Renderer* renderer, std::size_t byteBudget, bool slicePanels)
    : renderer_(renderer), byteBudget_(byteBudget), slicePanels_(slicePanels) {}

SdlShapeCache::~SdlShapeCache() {
  for (auto& [hash, entry] : entries_)
    if (entry->texture) SDL_DestroyTexture(entry->texture);
}

bool SdlShapeCache::Cacheable(const SpriteCommand& cmd) {
  // A sprite with an image file draws the image; only pure shapes are stamped.
  if (!cmd.sprite || !cmd.sprite->imagePath.empty() || cmd.size.x <= 0 || cmd.size.y <= 0) return false;
  switch (cmd.sprite->shape) {
    case SpriteShape::Image:
      return false;
    case SpriteShape::Rectangle:
      // Square to the screen it is two triangles that SDL fills as a rectangle already.
      return std::fmod(std::abs(cmd.rotation), 90.f) > 0.01f;
    default:
      return cmd.FinalColor().a > 0;
  }
}

SdlShapeCache::Key SdlShapeCache::KeyOf(const SpriteCommand& cmd, float scale) {
  const SpriteDef& s = *cmd.sprite;
  Key k;
  k.shape = s.shape;
  k.cornerRadius = s.cornerRadius;
  k.thickness = s.thickness;
  k.innerRatio = s.innerRatio;
  k.starPoints = s.starPoints;
  k.width = Steps(cmd.size.x * scale);
  k.height = Steps(cmd.size.y * scale);
  k.rotation = Steps(cmd.rotation);
  k.pivotX = cmd.pivot.x;
  k.pivotY = cmd.pivot.y;
  k.flipX = cmd.flipX;
  k.flipY = cmd.flipY;
  const double x = std::round(static_cast<double>(cmd.position.x) * scale * kSteps);
  const double y = std::round(static_cast<double>(cmd.position.y) * scale * kSteps);
  k.px = static_cast<std::int64_t>(std::floor(x / kSteps));
  k.py = static_cast<std::int64_t>(std::floor(y / kSteps));
  k.fracX = static_cast<std::int32_t>(x - static_cast<double>(k.px) * kSteps);
  k.fracY = static_cast<std::int32_t>(y - static_cast<double>(k.py) * kSteps);
  const Color c = cmd.FinalColor();
  k.r = Channel(c.r);
  k.g = Channel(c.g);
  k.b = Channel(c.b);
  k.a = Channel(c.a);
  return k;
}

std::uint64_t SdlShapeCache::Hash(const Key& k, const SpriteCommand& cmd) {
  std::uint64_t h = static_cast<std::uint64_t>(k.shape);
  for (float f : {k.cornerRadius, k.thickness, k.innerRatio, k.pivotX, k.pivotY}) h = Mix(h, Bits(f));
  for (std::int64_t v : {std::int64_t{k.starPoints}, std::int64_t{k.width}, std::int64_t{k.height},
                         std::int64_t{k.rotation}, std::int64_t{k.fracX}, std::int64_t{k.fracY}})
    h = Mix(h, static_cast<std::uint64_t>(v));
  h = Mix(h, (std::uint64_t{k.r} << 24) | (std::uint64_t{k.g} << 16) | (std::uint64_t{k.b} << 8) | k.a |
                 (std::uint64_t{k.flipX} << 32) | (std::uint64_t{k.flipY} << 33));
  for (Vec2 p : cmd.sprite->points) h = Mix(Mix(h, Bits(p.x)), Bits(p.y));
  return h;
}

bool SdlShapeCache::Sliced(const Key& k) const {
  return slicePanels_ && k.shape == SpriteShape::RoundedRectangle && k.rotation == 0 && !k.flipX && !k.flipY &&
         std::min(k.width, k.height) > 0 && std::int64_t{k.width} * k.height / 64 * 4 > kSliceFrom;
}

bool SdlShapeCache::Large(const Key& k) const {
  if (Sliced(k)) return false;  // its texture is small
  // Device pixels from eighths, with the fringe; the mesh's exact box is only known once made.
  const std::int64_t w = std::int64_t{k.width} / static_cast<std::int64_t>(kSteps) + 2;
  const std::int64_t h = std::int64_t{k.height} / static_cast<std::int64_t>(kSteps) + 2;
  return w * h * 4 > kLargeBytes;
}

std::uint64_t SdlShapeCache::SeenHash(const Key& k, std::uint64_t hash) const {
  return Large(k) ? Mix(Mix(hash, static_cast<std::uint64_t>(k.px)), static_cast<std::uint64_t>(k.py)) : hash;
}

std::int64_t SdlShapeCache::SeenWithin(const Key& k) const { return Large(k) ? 1 : kSeenWithin; }

void SdlShapeCache::Prepare(const std::vector<SpriteCommand>& commands, float scale, int height) {
  stamps_.assign(commands.size(), Stamp{});
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  bool switched = false;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const SpriteCommand& cmd = commands[i];
    if (!Cacheable(cmd)) continue;
    const Key key = KeyOf(cmd, scale);
    const std::uint64_t hash = Hash(key, cmd);
    Entry* entry = nullptr;
    if (auto it = entries_.find(hash); it != entries_.end()) {
      // A different shape with the same hash is drawn as geometry rather than wrongly.
      if (!it->second->Matches(key, cmd)) continue;
      entry = it->second.get();
    } else if (auto seen = seen_.find(SeenHash(key, hash));
               (Sliced(key) || (seen != seen_.end() && frame_ - seen->second <= SeenWithin(key))) &&
               bytes_ < byteBudget_) {
      if (!switched) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      switched = true;
      std::unique_ptr<Entry> made = Make(key, cmd, scale);
      if (!made) continue;
      entry = entries_.emplace(hash, std::move(made)).first->second.get();
    } else {
      seen_[SeenHash(key, hash)] = frame_;
      continue;
    }
    entry->lastUsed = frame_;
    if (!entry->texture) continue;
    Stamp stamp = StampOf(*entry, key, scale);
    stamp.y = static_cast<float>(height) - stamp.y;
    stamps_[i] = stamp;
  }
  if (switched) {
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
}

std::unique_ptr<SdlShapeCache::Entry> SdlShapeCache::Make(const Key& key, const SpriteCommand& cmd, float scale) {
  // The command again, about the pivot pixel: the same geometry at the same sub-pixel offset.
  SpriteCommand local = cmd;
  local.clip.reset();
  local.position = {static_cast<float>(key.fracX) / kSteps, static_cast<float>(key.fracY) / kSteps};
  local.size = {static_cast<float>(key.width) / kSteps, static_cast<float>(key.height) / kSteps};
  local.rotation = static_cast<float>(key.rotation) / kSteps;
  auto entry = std::make_unique<Entry>(Entry{key, cmd.sprite->points});
  SpriteDef slice;
  if (Sliced(key)) {
    // Short by whole device pixels, so the far edges keep their sub-pixel offsets; the corner
    // radius kept as it was; the left and bottom edges where they were.
    const float w = local.size.x, h = local.size.y;
    const float radius = std::min(cmd.sprite->cornerRadius * std::min(w, h), std::min(w, h) / 2);
    const float core = 2 * std::ceil(radius) + 4 * std::ceil(scale) + 8;
    entry->slice.extraX = std::max(0, static_cast<int>(std::floor(w - core)));
    entry->slice.extraY = std::max(0, static_cast<int>(std::floor(h - core)));
    slice = *cmd.sprite;
    local.sprite = &slice;
    local.size = {w - static_cast<float>(entry->slice.extraX), h - static_cast<float>(entry->slice.extraY)};
    slice.cornerRadius = radius / std::min(local.size.x, local.size.y);
    local.position.x -= cmd.pivot.x * static_cast<float>(entry->slice.extraX);
    local.position.y -= cmd.pivot.y * static_cast<float>(entry->slice.extraY);
  }
  mesh_.Clear();
  mesh_.Append(local, scale);  // the fringe is a logical pixel wide, as in the direct path
  if (mesh_.empty()) return entry;  // nothing visible: an empty entry still saves the work
  float minX = mesh_.vertices()[0].position.x, maxX = minX;
  float minY = mesh_.vertices()[0].position.y, maxY = minY;
  for (const MeshVertex& v : mesh_.vertices()) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
  }
  const int left = static_cast<int>(std::floor(minX)), right = static_cast<int>(std::ceil(maxX));
  const int bottom = static_cast<int>(std::floor(minY)), top = static_cast<int>(std::ceil(maxY));
  const int w = std::max(1, right - left), h = std::max(1, top - bottom);
  if (w > kMaxSide || h > kMaxSide) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!texture || SDL_SetRenderTarget(renderer_, texture) != 0) {
    if (texture) SDL_DestroyTexture(texture);
    return nullptr;
  }
  // Unblended: every pixel takes the shape's colour and the fringe's alpha as the geometry
  // gives them, so blending the stamp later is blending the shape.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, key.r, key.g, key.b, 0);
  SDL_RenderClear(renderer_);
  vertices_.clear();
  for (const MeshVertex& m : mesh_.vertices())
    vertices_.push_back({{m.position.x - static_cast<float>(left), static_cast<float>(top) - m.position.y},
                         {Channel(m.color.r), Channel(m.color.g), Channel(m.color.b), Channel(m.color.a)},
                         {0, 0}});
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), mesh_.indices().data(),
                     static_cast<int>(mesh_.indices().size()));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // A sliced stamp's middle is stretched: nearest keeps it the very pixels of the straight edge.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  entry->texture = texture;
  if (entry->slice.extraX > 0 || entry->slice.extraY > 0) {
    entry->slice.x = w / 2;
    entry->slice.y = h / 2;
  }
  entry->width = w;
  entry->height = h;
  entry->left = left;
  entry->top = top;
  entry->bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  bytes_ += entry->bytes;
  return entry;
}

SdlShapeCache::Stamp SdlShapeCache::StampOf(const Entry& e, const Key& key, float scale) const {
  // A quarter pixel in keeps SDL's conversion to whole pixels on the intended one, whether it
  // rounds or truncates.
  const float x = static_cast<float>(key.px + e.left) + 0.25f;
  const float yTop = static_cast<float>(key.py + e.top) - 0.25f;
  Stamp s;
  s.texture = e.texture;
  s.x = x / scale;
  // A sliced texture is short at the top: its top row stands extraY higher in the picture.
  s.y = (yTop + static_cast<float>(e.slice.extraY)) / scale;  // y up here; Prepare turns it down
  s.width = (static_cast<float>(e.width + e.slice.extraX) + 0.25f) / scale;
  s.height = (static_cast<float>(e.height + e.slice.extraY) + 0.25f) / scale;
  s.slice = e.slice;
  s.centre = {key.r, key.g, key.b, key.a};
  s.textureWidth = e.width;
  s.textureHeight = e.height;
  s.scale = scale;
  return s;
}

void SdlShapeCache::Draw(const Stamp& s) const {
  SDL_FRect whole{s.x, s.y, s.width, s.height};
  const Slice& c = s.slice;
  if (c.x < 0) {
    SDL_RenderCopyF(renderer_, s.texture, nullptr, &whole);
    return;
  }
  // Device pixels of the picture's top-left corner, as the whole stamp would have them.
  const float x0 = s.x * s.scale - 0.25f, y0 = s.y * s.scale - 0.25f;
  struct Span {
    int from, count;  // texture pixels
    int to, length;   // picture pixels from the corner
  };
  const Span columns[3] = {{0, c.x, 0, c.x},
                           {c.x, 1, c.x, 1 + c.extraX},
                           {c.x + 1, s.textureWidth - c.x - 1, c.x + 1 + c.extraX, s.textureWidth - c.x - 1}};
  const Span rows[3] = {{0, c.y, 0, c.y},
                        {c.y, 1, c.y, 1 + c.extraY},
                        {c.y + 1, s.textureHeight - c.y - 1, c.y + 1 + c.extraY, s.textureHeight - c.y - 1}};
  // SDL cuts a stretched copy to the clip by cutting its source in proportion, and a one-texel
  // source cut to a fraction is no source at all: a piece only partly inside the clip (a frame
  // drawing only what changed) would vanish. Along the stretch every pixel is that texel, so the
  // piece is cut to the clip here, and SDL is left nothing to cut but unstretched pixels.
  int outputW = 0, outputH = 0;
  SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
  int clipLeft = 0, clipTop = 0, clipRight = outputW, clipBottom = outputH;
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    clipLeft = std::max(clipLeft, static_cast<int>(std::floor(static_cast<float>(clip.x) * s.scale)));
    clipTop = std::max(clipTop, static_cast<int>(std::floor(static_cast<float>(clip.y) * s.scale)));
    clipRight = std::min(clipRight, static_cast<int>(std::ceil(static_cast<float>(clip.x + clip.w) * s.scale)));
    clipBottom = std::min(clipBottom, static_cast<int>(std::ceil(static_cast<float>(clip.y + clip.h) * s.scale)));
  }
  const int left = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
  for (const Span& row : rows)
    for (const Span& column : columns) {
      if (row.count <= 0 || column.count <= 0) continue;
      int x = left + column.to, y = top + row.to, w = column.length, h = row.length;
      if (&row == &rows[1] && &column == &columns[1]) {
        // The middle: the shape's own colour, as its one texel would be stretched.
        FillDeviceRect(renderer_, {x, y, w, h}, s.centre);
        continue;
      }
      if (column.count == 1 && w > 1) {
        const int from = std::max(x, clipLeft), to = std::min(x + w, clipRight);
        if (to <= from) continue;
        x = from;
        w = to - from;
      }
      if (row.count == 1 && h > 1) {
        const int from = std::max(y, clipTop), to = std::min(y + h, clipBottom);
        if (to <= from) continue;
        y = from;
        h = to - from;
      }
      const SDL_Rect from{column.from, row.from, column.count, row.count};
      // A quarter pixel in, as for a whole stamp, keeps each piece on its own pixels.
      const SDL_FRect to{(static_cast<float>(x) + 0.25f) / s.scale, (static_cast<float>(y) + 0.25f) / s.scale,
                         (static_cast<float>(w) + 0.25f) / s.scale, (static_cast<float>(h) + 0.25f) / s.scale};
      SDL_RenderCopyF(renderer_, s.texture, &from, &to);
    }
}

void SdlShapeCache::EndFrame(int maxAge) {
  ++frame_;
  if (frame_ % kSeenWithin == 0) std::erase_if(seen_, [this](const auto& s) { return frame_ - s.second > kSeenWithin; });
  for (auto it = entries_.begin(); it != entries_.end();) {
    const Entry& e = *it->second;
    const bool large = e.bytes > static_cast<std::size_t>(kLargeBytes) || Sliced(e.key);
    if (frame_ - e.lastUsed > (large ? std::min<std::int64_t>(maxAge, kLargeMaxAge) : maxAge)) {
      if (e.texture) SDL_DestroyTexture(e.texture);
      bytes_ -= e.bytes;
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
