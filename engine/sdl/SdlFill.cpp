// Filling with one colour over the window's pixels.
#include "engine/sdl/SdlFill.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// One channel: d + (s - d) * a / 256, rounded down, as SDL's alpha blit does it.
inline Uint32 BlendChannel(Uint32 d, Uint32 s, int a) {
  const int dv = static_cast<int>(d), sv = static_cast<int>(s);
  return static_cast<Uint32>(dv + (((sv - dv) * a) >> 8));
}

// Calls `row(pixels)` for each of `rows` rows, `stride` bytes apart, from `first`.
template <typename Row>
void EachRow(Uint32* first, int rows, int stride, Row row) {
  auto* bytes = reinterpret_cast<Uint8*>(first);
  for (int y = 0; y < rows; ++y, bytes += stride) row(reinterpret_cast<Uint32*>(bytes));
}

}  // namespace

void FillRows(Uint32* first, int count, int rows, int stride, Uint32 color) {
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(static_cast<int>(color));
#endif
  EachRow(first, rows, stride, [&](Uint32* p) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= count; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), four);
#endif
    std::fill(p + x, p + count, color);
  });
}

void BlendRows(Uint32* first, int count, int rows, int stride, Uint32 color, Uint8 alpha) {
  // The alpha byte blends towards opaque, so a picture with alpha stays as opaque as SDL leaves it.
  const Uint32 source = color | 0xff000000u;
  const int a = alpha;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i s16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(source)), zero);
  const __m128i a16 = _mm_set1_epi16(static_cast<short>(a));
  // Eight channels in sixteen-bit lanes: (s - d) * a is seventeen bits, so its bits 8..23 are
  // put together from the low and the high half of the product.
  auto blend = [&](__m128i d16) {
    const __m128i diff = _mm_sub_epi16(s16, d16);
    const __m128i low = _mm_mullo_epi16(diff, a16), high = _mm_mulhi_epi16(diff, a16);
    return _mm_add_epi16(d16, _mm_or_si128(_mm_slli_epi16(high, 8), _mm_srli_epi16(low, 8)));
  };
#endif
  EachRow(first, rows, stride, [&](Uint32* p) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= count; x += 4) {
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
      const __m128i out = _mm_packus_epi16(blend(_mm_unpacklo_epi8(d, zero)), blend(_mm_unpackhi_epi8(d, zero)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), out);
    }
#endif
    for (; x < count; ++x) {
      const Uint32 d = p[x];
      Uint32 out = 0;
      for (int shift = 0; shift < 32; shift += 8)
        out |= BlendChannel(d >> shift & 0xffu, source >> shift & 0xffu, a) << shift;
      p[x] = out;
    }
  });
}

void FillDeviceRect(SDL_Renderer* renderer, const SDL_Rect& pixels, SDL_Color color) {
  if (color.a == 0 || pixels.w <= 0 || pixels.h <= 0) return;
  SDL_Surface* surface = DirectSurface(renderer);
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
  const Uint32 mapped = SDL_MapRGB(surface->format, color.r, color.g, color.b);
  if (color.a == 255) {
    // Plain stores: SDL's own fill streams past the cache, and what is drawn next over these
    // pixels then has to fetch them back from memory.
    FillRows(first, area.w, area.h, surface->pitch, mapped);
  } else {
    BlendRows(first, area.w, area.h, surface->pitch, mapped, color.a);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

}  // namespace engine
