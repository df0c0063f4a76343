// The shape cache: which shapes get a texture, on SDL's software renderer without a window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/render/DrawList.h"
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
  }
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  // One frame of the cache with the panel at (x, y), sized w × h.
  void Frame(engine::SdlShapeCache& cache, float x, float y, float w, float h) {
    engine::SpriteCommand cmd;
    cmd.sprite = &panel_;
    cmd.position = {x, y};
    cmd.size = {w, h};
    const std::vector<engine::SpriteCommand> commands{cmd};
    cache.Prepare(commands, 1, 720);
    cache.EndFrame();
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  engine::SpriteDef panel_;
};

// A panel sliding in passes through every sub-pixel offset: a small one is worth a texture for
// each (it comes back to them), a large one only where it comes to rest.
TEST_F(ShapeCacheTest, ALargeShapeGetsATextureOnlyWhereItStandsStill) {
  struct Case {
    const char* name;
    float side;
    bool texturesWhileSliding;
  };
  for (const Case& c : {Case{"small", 40, true}, Case{"large", 500, false}}) {
    SCOPED_TRACE(c.name);
    engine::SdlShapeCache cache(renderer_);
    for (int frame = 0; frame < 40; ++frame) Frame(cache, 640, 100 + 3.125f * static_cast<float>(frame), c.side, c.side);
    EXPECT_EQ(cache.cachedShapes() > 0, c.texturesWhileSliding);
    const std::size_t whileSliding = cache.cachedShapes();
    for (int frame = 0; frame < 3; ++frame) Frame(cache, 640, 300.5f, c.side, c.side);
    EXPECT_LE(cache.cachedShapes(), whileSliding + 1);
    EXPECT_GE(cache.cachedBytes(), static_cast<std::size_t>(c.side * c.side * 4)) << "the resting place has one";
  }
}

// A large texture left behind (a board that slid away, a dialog that closed) goes within a few
// frames, not the usual sixty.
TEST_F(ShapeCacheTest, ALargeTextureUnusedForAFewFramesIsFreed) {
  engine::SdlShapeCache cache(renderer_);
  for (int frame = 0; frame < 3; ++frame) Frame(cache, 640, 300, 500, 500);
  ASSERT_EQ(cache.cachedShapes(), 1u);
  for (int frame = 0; frame < 12; ++frame) cache.EndFrame();
  EXPECT_EQ(cache.cachedShapes(), 0u);
  EXPECT_EQ(cache.cachedBytes(), 0u);
}

}  // namespace
