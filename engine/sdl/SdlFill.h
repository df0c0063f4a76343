// Filling a rectangle of the window with one colour, blended, without SDL's slow blended fill.
#pragma once

#include <SDL.h>

namespace engine {

// Fills `pixels` (device pixels of the renderer's output, y down) with `color`, inside the
// renderer's clip. Opaque colours are plain fills; a translucent one is blended the way SDL blends
// a shape of that colour over the picture (d + (s - d) * a / 256 per channel, to a step). When the
// renderer is SDL's software one drawing straight into the window at one device pixel per logical
// pixel, the fill is done here on the window's pixels (a blend several times faster than SDL's
// own blended fill); otherwise SDL fills it. Nothing is drawn for a colour with no alpha.
void FillDeviceRect(SDL_Renderer* renderer, const SDL_Rect& pixels, SDL_Color color);

// The blend itself, over 32-bit pixels whose colour takes the low three bytes (alpha, if any, the
// top one): `rows` rows of `count` pixels from `first`, each row `stride` bytes after the last.
void BlendRows(Uint32* first, int count, int rows, int stride, Uint32 color, Uint8 alpha);
// The opaque fill, over the same rows.
void FillRows(Uint32* first, int count, int rows, int stride, Uint32 color);

}  // namespace engine
