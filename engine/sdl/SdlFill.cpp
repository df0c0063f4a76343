// Filling with one colour over the window's pixels.
#include "engine/sdl/SdlFill.h"

namespace engine {

namespace {

// The window surface the software renderer draws into, when a fill may go there directly.
SDL_Surface* DirectSurface(SDL_Renderer* renderer) {
  if (SDL_GetRenderTarget(renderer)) return nullptr;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return nullptr;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  if (scaleX != 1 || scaleY != 1 || viewport.x != 0 || viewport.y != 0) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface || !surface->format || surface->format->BytesPerPixel != 4) return nullptr;
  const SDL_PixelFormat& f = *surface->format;
  // Eight bits a channel, green in the middle, alpha (if any) on top.
  if (f.Gmask != 0xff00u || (f.Rmask | f.Bmask) != 0xff00ffu || (f.Amask != 0 && f.Amask != 0xff000000u))
    return nullptr;
  return surface;
}

}  // namespace

void BlendRows(Uint32* first, int count, int rows, int stride, Uint32 color, Uint8 alpha) {
  const Uint32 a = alpha, inverse = 255u - alpha;
  const Uint32 redBlue = color & 0xff00ffu, green = color & 0xff00u;
  auto* row = reinterpret_cast<Uint8*>(first);
  for (int y = 0; y < rows; ++y, row += stride) {
    Uint32* p = reinterpret_cast<Uint32*>(row);
    for (int x = 0; x < count; ++x) {
      const Uint32 d = p[x];
      // Two channels at once, sixteen bits apart: the same arithmetic as SDL's alpha blit.
      Uint32 rb = d & 0xff00ffu, g = d & 0xff00u;
      rb = (rb + ((redBlue - rb) * a >> 8)) & 0xff00ffu;
      g = (g + ((green - g) * a >> 8)) & 0xff00u;
      const Uint32 da = d >> 24;
      p[x] = rb | g | ((a + (da * inverse >> 8)) << 24);
    }
  }
}

void FillDeviceRect(SDL_Renderer* renderer, const SDL_Rect& pixels, SDL_Color color) {
  if (color.a == 0 || pixels.w <= 0 || pixels.h <= 0) return;
  SDL_Surface* surface = color.a == 255 ? nullptr : DirectSurface(renderer);
  if (!surface) {
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &mode);
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    // A quarter pixel in keeps SDL's own conversion to whole pixels on these ones.
    const SDL_FRect r{(static_cast<float>(pixels.x) + 0.25f) / scaleX, (static_cast<float>(pixels.y) + 0.25f) / scaleY,
                      (static_cast<float>(pixels.w) + 0.25f) / scaleX, (static_cast<float>(pixels.h) + 0.25f) / scaleY};
    SDL_RenderFillRectF(renderer, &r);
    SDL_SetRenderDrawBlendMode(renderer, mode);
    return;
  }
  SDL_Rect area = pixels;
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    if (!SDL_IntersectRect(&area, &clip, &area)) return;
  }
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  if (!SDL_IntersectRect(&area, &whole, &area)) return;
  // What was queued before goes onto the pixels first.
  SDL_RenderFlush(renderer);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  auto* first = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + area.y * surface->pitch) + area.x;
  BlendRows(first, area.w, area.h, surface->pitch, SDL_MapRGB(surface->format, color.r, color.g, color.b), color.a);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

}  // namespace engine
