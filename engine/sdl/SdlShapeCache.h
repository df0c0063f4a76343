// Generated shapes kept as textures, so a frame copies pixels instead of rasterising geometry.
#pragma once

#include <SDL_pixels.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ShapeMesh.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

struct SpriteCommand;

// Turns a shape command into a texture made once per shape, size, turn, colour and sub-pixel
// offset, drawn afterwards with one copy. SDL's software renderer spends almost all of a frame
// filling triangles, and nearly everything on screen (boards, cells, ship bodies) looks the same
// from one frame to the next, so each such shape is rasterised once and stamped.
//
// A texture is made only for a shape asked for a second time within a few frames: what moves,
// turns or fades to new values every frame would get a new texture each frame and gain nothing,
// so it keeps being drawn as geometry (the caller's job when Find answers null). A large shape
// must also stand still for it, so one sliding across the screen does not leave a texture at
// every sub-pixel offset it passed. Textures unused for `maxAge` frames are freed (large ones
// after a few frames), and the cache stops making new ones past a byte budget, kept small because
// it is most of the window's memory. Plain axis-aligned rectangles and image sprites are never
// cached (SDL fills and copies those directly).
//
// A large unturned rounded rectangle (a board, a panel, a dialog) is kept as a slice: the same
// shape a few pixels wider than its corners, at the same sub-pixel offsets, whose middle column
// and row are stretched to the full size when drawn. Along a straight edge every pixel is the
// same, so the nine copies are the shape's own pixels, from a texture of kilobytes, not megabytes.
// The middle is one colour and is filled (stretching a texture is SDL's slowest copy). Such a
// texture is so small that it is made the first time, moving or not: a board sliding in or a
// dialog growing is drawn from slices rather than as geometry.
//
// The geometry is the same ShapeMesh the direct path draws, at the same sub-pixel offset (to an
// eighth of a device pixel) and written into the texture unblended, so a stamp looks like the
// shape drawn in place to within a step of anti-aliasing.
class SdlShapeCache {
 public:
  // How a sliced texture is drawn: it holds the shape short by `extraX` × `extraY` device pixels,
  // and its column `x` and row `y` (texture pixels) are drawn that much wider and taller.
  struct Slice {
    int x = -1, y = -1, extraX = 0, extraY = 0;
  };
  struct Stamp {
    SDL_Texture* texture = nullptr;
    float x = 0, y = 0, width = 0, height = 0;  // logical pixels, y down, as SDL_RenderCopyF wants
    Slice slice;  // x < 0: drawn whole
    SDL_Color centre{0, 0, 0, 0};  // a sliced stamp's middle, one colour, filled rather than stretched
    int textureWidth = 0, textureHeight = 0;
    float scale = 1;
  };

  // `slicePanels` false keeps every panel whole (to set the two side by side).
  explicit SdlShapeCache(SDL_Renderer* renderer, std::size_t byteBudget = 8u << 20, bool slicePanels = true);
  ~SdlShapeCache();
  SdlShapeCache(const SdlShapeCache&) = delete;
  SdlShapeCache& operator=(const SdlShapeCache&) = delete;

  // Whether the command's shape may come from a texture at all.
  static bool Cacheable(const SpriteCommand& command);
  // Makes the textures this frame needs; call before drawing the frame, with no clip set. It may
  // switch render targets and comes back to the one in use. `scale` is device pixels per logical
  // pixel, `height` the logical height of the target.
  void Prepare(const std::vector<SpriteCommand>& commands, float scale, int height);
  // The stamp of the command as prepared (null texture: draw it as geometry).
  Stamp Find(std::size_t index) const { return index < stamps_.size() ? stamps_[index] : Stamp{}; }
  // Copies a stamp to the renderer's target (one copy, or nine for a sliced one).
  void Draw(const Stamp& stamp) const;
  // Frees textures unused for `maxAge` frames; call once per presented frame.
  void EndFrame(int maxAge = 60);

  std::size_t cachedShapes() const { return entries_.size(); }
  std::size_t cachedBytes() const { return bytes_; }

 private:
  struct Key;
  struct Entry;
  static Key KeyOf(const SpriteCommand& command, float scale);
  static std::uint64_t Hash(const Key& key, const SpriteCommand& command);
  bool Large(const Key& key) const;
  bool Sliced(const Key& key) const;
  // What a shape is remembered by while it has no texture: a large one by its place as well.
  std::uint64_t SeenHash(const Key& key, std::uint64_t hash) const;
  std::int64_t SeenWithin(const Key& key) const;
  std::unique_ptr<Entry> Make(const Key& key, const SpriteCommand& command, float scale);
  Stamp StampOf(const Entry& entry, const Key& key, float scale) const;

  SDL_Renderer* renderer_;
  std::size_t byteBudget_;
  bool slicePanels_;
  std::size_t bytes_ = 0;
  std::int64_t frame_ = 0;
  std::unordered_map<std::uint64_t, std::unique_ptr<Entry>> entries_;
  std::unordered_map<std::uint64_t, std::int64_t> seen_;  // shapes asked for without a texture: when
  std::vector<Stamp> stamps_;
  ShapeMesh mesh_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
