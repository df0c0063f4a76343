// The shape cache: which shapes get a texture, on SDL's software renderer without a window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/SdlShapeCache.h"

namespace {

class ShapeCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    panel_.name = "panel";
    panel_.shape = engine::SpriteShape::RoundedRectangle;
    panel_.cornerRadius = 0.05f;
    disc_.name = "disc";
    disc_.shape = engine::SpriteShape::Circle;
  }
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  // One frame of the cache with the shape at (x, y), sized w × h.
  void Frame(engine::SdlShapeCache& cache, float x, float y, float w, float h, const engine::SpriteDef* shape = nullptr) {
    engine::SpriteCommand cmd;
    cmd.sprite = shape ? shape : &panel_;
    cmd.position = {x, y};
    cmd.size = {w, h};
    const std::vector<engine::SpriteCommand> commands{cmd};
    cache.Prepare(commands, 1, 720);
    cache.EndFrame();
  }

  // The picture of one command: drawn as geometry, or stamped from the cache once it has a texture.
  std::vector<std::uint8_t> Picture(const engine::SpriteCommand& cmd, engine::SdlShapeCache* cache) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 30, 110, 165, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const std::vector<engine::SpriteCommand> commands{cmd};
    if (cache) {
      for (int frame = 0; frame < 3; ++frame) {
        cache->Prepare(commands, 1, 720);
        cache->EndFrame();
      }
      const engine::SdlShapeCache::Stamp stamp = cache->Find(0);
      EXPECT_NE(stamp.texture, nullptr);
      if (stamp.texture) cache->Draw(stamp);
    } else {
      engine::ShapeMesh mesh;
      mesh.Append(cmd, 1);
      std::vector<SDL_Vertex> vertices;
      for (const engine::MeshVertex& m : mesh.vertices())
        vertices.push_back({{m.position.x, 720 - m.position.y},
                            {static_cast<Uint8>(m.color.r * 255 + 0.5f), static_cast<Uint8>(m.color.g * 255 + 0.5f),
                             static_cast<Uint8>(m.color.b * 255 + 0.5f), static_cast<Uint8>(m.color.a * 255 + 0.5f)},
                            {0, 0}});
      SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), mesh.indices().data(),
                         static_cast<int>(mesh.indices().size()));
    }
    SDL_RenderFlush(renderer_);
    const auto* pixels = static_cast<const std::uint8_t*>(surface_->pixels);
    return std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(surface_->pitch) * 720);
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  engine::SpriteDef panel_, disc_;
};

// A shape sliding in passes through every sub-pixel offset: a small one is worth a texture for
// each (it comes back to them), a large one only where it comes to rest, unless it is a rounded
// rectangle, whose texture is a slice of kilobytes whatever its size.
TEST_F(ShapeCacheTest, ALargeShapeGetsATextureOnlyWhereItStandsStill) {
  struct Case {
    const char* name;
    bool disc;
    float side;
    bool texturesWhileSliding;
    std::size_t maxBytesAtRest;
  };
  for (const Case& c : {Case{"small panel", false, 40, true, 256 << 10}, Case{"large disc", true, 500, false, 2u << 20},
                        Case{"large panel", false, 500, true, 256 << 10}}) {
    SCOPED_TRACE(c.name);
    engine::SdlShapeCache cache(renderer_);
    const engine::SpriteDef* shape = c.disc ? &disc_ : &panel_;
    for (int frame = 0; frame < 40; ++frame)
      Frame(cache, 640, 100 + 3.125f * static_cast<float>(frame), c.side, c.side, shape);
    EXPECT_EQ(cache.cachedShapes() > 0, c.texturesWhileSliding);
    for (int frame = 0; frame < 12; ++frame) Frame(cache, 640, 300.5f, c.side, c.side, shape);
    const std::size_t atRest = cache.cachedBytes();
    EXPECT_GT(atRest, 0u) << "the resting place has a texture";
    EXPECT_LE(atRest, c.maxBytesAtRest);
  }
}

// A sliced panel is the panel: its stamp and its geometry differ as any stamp may, by a step of
// anti-aliasing or an edge a pixel over.
TEST_F(ShapeCacheTest, ASlicedPanelLooksLikeThePanelDrawnInPlace) {
  struct Case {
    const char* name;
    float x, y, w, h, pivotX, pivotY, radius;
    float alpha;
  };
  const Case cases[] = {
      {"square board", 393.6f, 331.8f, 555.4f, 555.4f, 0.5f, 0.5f, 0.05f, 0.25f},
      {"wide dialog", 640.3f, 355.9f, 902.2f, 562.7f, 0.5f, 0.5f, 0.08f, 1},
      {"pivot at a corner", 100.45f, 80.7f, 620.1f, 400.6f, 0, 0, 0.1f, 0.9f},
      {"pivot off the middle", 700.2f, 500.3f, 450.7f, 380.2f, 0.3f, 0.8f, 0.2f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SpriteDef def = panel_;
    def.cornerRadius = c.radius;
    def.color = {0.1f, 0.3f, 0.5f, c.alpha};
    engine::SpriteCommand cmd;
    cmd.sprite = &def;
    cmd.position = {c.x, c.y};
    cmd.size = {c.w, c.h};
    cmd.pivot = {c.pivotX, c.pivotY};
    const std::vector<std::uint8_t> drawn = Picture(cmd, nullptr);
    engine::SdlShapeCache cache(renderer_);
    const std::vector<std::uint8_t> stamped = Picture(cmd, &cache);
    EXPECT_LT(cache.cachedBytes(), 128u << 10) << "a slice, not the whole panel";
    engine::SdlShapeCache wholeCache(renderer_, 8u << 20, false);
    const std::vector<std::uint8_t> whole = Picture(cmd, &wholeCache);
    EXPECT_GT(wholeCache.cachedBytes(), 512u << 10);
    int worst = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) worst = std::max(worst, std::abs(whole[i] - stamped[i]));
    EXPECT_LE(worst, 2) << "the slice lays the whole texture's pixels where they were, to a step of blending";
    const int pitch = surface_->pitch;
    auto distance = [&](int x, int y, int nx, int ny) {
      int d = 0;
      for (int k = 0; k < 3; ++k)
        d = std::max(d, std::abs(stamped[static_cast<std::size_t>(y * pitch + x * 4 + k)] -
                                 drawn[static_cast<std::size_t>(ny * pitch + nx * 4 + k)]));
      return d;
    };
    int unexplained = 0;
    for (int y = 1; y < 719; ++y)
      for (int x = 1; x < 1279; ++x) {
        if (distance(x, y, x, y) <= 8) continue;
        int best = 255;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) best = std::min(best, distance(x, y, x + dx, y + dy));
        unexplained += best > 24;
      }
    EXPECT_EQ(unexplained, 0);
  }
}

// A frame that draws only what changed clips everything to a few regions, cutting through a
// panel's stretched edges and middle: each piece still shows inside the clip as it does whole.
TEST_F(ShapeCacheTest, ASlicedPanelCutByTheClipShowsTheSamePixelsInsideIt) {
  engine::SpriteDef def = panel_;
  def.color = {0.9f, 0.85f, 0.7f, 1};
  engine::SpriteCommand cmd;
  cmd.sprite = &def;
  cmd.position = {640.3f, 360.6f};
  cmd.size = {900.2f, 560.7f};
  engine::SdlShapeCache unclipped(renderer_);
  const std::vector<std::uint8_t> whole = Picture(cmd, &unclipped);
  const int pitch = surface_->pitch;
  // Boxes across the top edge, a side, the middle and a corner (x, y down, w, h).
  for (const SDL_Rect clip : {SDL_Rect{300, 70, 200, 40}, SDL_Rect{180, 300, 30, 100}, SDL_Rect{500, 300, 120, 90},
                              SDL_Rect{180, 70, 60, 60}}) {
    SCOPED_TRACE(testing::Message() << "clip at " << clip.x << ", " << clip.y);
    engine::SdlShapeCache cache(renderer_);
    SDL_RenderSetClipRect(renderer_, &clip);
    const std::vector<std::uint8_t> cut = Picture(cmd, &cache);
    SDL_RenderSetClipRect(renderer_, nullptr);
    int worst = 0;
    for (int y = clip.y; y < clip.y + clip.h; ++y)
      for (int x = clip.x; x < clip.x + clip.w; ++x)
        for (int k = 0; k < 3; ++k) {
          const std::size_t i = static_cast<std::size_t>(y * pitch + x * 4 + k);
          worst = std::max(worst, std::abs(cut[i] - whole[i]));
        }
    EXPECT_LE(worst, 2) << "a piece of the panel is missing inside the clip";
  }
}

// A large texture left behind (a board that slid away, a dialog that closed) goes within a few
// frames, not the usual sixty.
TEST_F(ShapeCacheTest, ALargeTextureUnusedForAFewFramesIsFreed) {
  engine::SdlShapeCache cache(renderer_);
  for (int frame = 0; frame < 3; ++frame) Frame(cache, 640, 300, 500, 500, &disc_);
  ASSERT_EQ(cache.cachedShapes(), 1u);
  for (int frame = 0; frame < 12; ++frame) cache.EndFrame();
  EXPECT_EQ(cache.cachedShapes(), 0u);
  EXPECT_EQ(cache.cachedBytes(), 0u);
}

}  // namespace
