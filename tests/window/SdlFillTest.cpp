// Filling with one colour: the blend matches SDL's own, and the fill keeps to the clip.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "engine/sdl/SdlFill.h"

namespace {

Uint32 Pixel(const SDL_Surface* s, int x, int y) {
  return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

int Distance(Uint32 a, Uint32 b) {
  int worst = 0;
  for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
  return worst;
}

// The blend over a picture of many colours equals SDL blending a surface of that colour over it
// (how a translucent shape was drawn before), to a step of rounding.
TEST(SdlFill, TheBlendIsSdlsBlendOfTheColour) {
  const int w = 255, h = 4;  // not a multiple of four: the last pixels of a row go one by one
  for (const SDL_Color c : {SDL_Color{255, 255, 255, 102}, SDL_Color{9, 80, 120, 1}, SDL_Color{200, 30, 0, 128},
                            SDL_Color{0, 0, 0, 254}, SDL_Color{17, 250, 99, 64}}) {
    SCOPED_TRACE(testing::Message() << "alpha " << int(c.a));
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        *reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * 4) =
            SDL_MapRGB(picture->format, static_cast<Uint8>(x), static_cast<Uint8>(255 - x), static_cast<Uint8>(y * 60));
    SDL_Surface* expected = SDL_ConvertSurface(picture, picture->format, 0);
    SDL_Surface* colour = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(colour, nullptr, SDL_MapRGBA(colour->format, c.r, c.g, c.b, c.a));
    SDL_SetSurfaceBlendMode(colour, SDL_BLENDMODE_BLEND);
    ASSERT_EQ(SDL_BlitSurface(colour, nullptr, expected, nullptr), 0);
    engine::BlendRows(static_cast<Uint32*>(picture->pixels), w, h, picture->pitch, SDL_MapRGB(picture->format, c.r, c.g, c.b),
                      c.a);
    int worst = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) worst = std::max(worst, Distance(Pixel(picture, x, y), Pixel(expected, x, y)));
    EXPECT_LE(worst, 2) << "SDL's vector blit rounds a step differently";
    SDL_FreeSurface(colour);
    SDL_FreeSurface(expected);
    SDL_FreeSurface(picture);
  }
}

// The opaque fill covers each row's pixels, four at a time and then one by one, and not a pixel
// past them.
TEST(SdlFill, TheOpaqueFillCoversItsRowsAndNoMore) {
  std::vector<Uint32> picture(16 * 3, 0x11223344u);
  engine::FillRows(picture.data() + 1, 7, 2, 16 * 4, 0xffa0b0c0u);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 16; ++x)
      EXPECT_EQ(picture[static_cast<std::size_t>(y * 16 + x)], y < 2 && x >= 1 && x < 8 ? 0xffa0b0c0u : 0x11223344u)
          << x << ", " << y;
}

// Without a window to draw on directly SDL fills: opaque and translucent colours land inside the
// clip only, and a colour of no alpha leaves the picture alone.
TEST(SdlFill, AFillKeepsToTheClipAndNoAlphaDrawsNothing) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect clip{8, 8, 16, 16};
  SDL_RenderSetClipRect(renderer, &clip);
  engine::FillDeviceRect(renderer, {0, 0, 20, 20}, {255, 0, 0, 255});
  engine::FillDeviceRect(renderer, {10, 10, 40, 40}, {0, 255, 0, 128});
  engine::FillDeviceRect(renderer, {0, 0, 64, 64}, {255, 255, 255, 0});
  SDL_RenderFlush(renderer);
  auto at = [&](int x, int y) { return Pixel(surface, x, y) & 0xffffffu; };
  EXPECT_EQ(at(2, 2), 0u) << "outside the clip";
  EXPECT_EQ(at(9, 9), 0xff0000u) << "opaque, inside the clip";
  EXPECT_EQ(at(30, 30), 0u) << "translucent, outside the clip";
  const Uint32 both = at(15, 15);
  EXPECT_NEAR(static_cast<int>(both >> 8 & 0xff), 128, 2) << "green over red at half";
  EXPECT_NEAR(static_cast<int>(both >> 16 & 0xff), 127, 2);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
