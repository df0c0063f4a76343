// What changed on screen between two frames, as a few rectangles to draw again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct SpriteCommand;
struct TextCommand;

// One drawn command: a fingerprint of everything that decides its pixels, the screen box (pixels,
// y up) it may touch, and a box inside which it paints every pixel fully opaque whatever lies
// beneath (empty when there is none, as for anything translucent, turned or an image).
struct Footprint {
  std::uint64_t fingerprint = 0;
  Rect bounds;
  Rect cover{};
};

// Fingerprints of a command's look: position, size, turn, colour, sprite or text, clip. Two
// commands with equal fingerprints draw the same pixels.
std::uint64_t Fingerprint(const SpriteCommand& command);
std::uint64_t Fingerprint(const TextCommand& command);

// The screen box a sprite quad may touch: the turned quad, `margin` pixels wider on every side
// (soft edges, lines wider than their quad), cut to its clip.
Rect SpriteBounds(const SpriteCommand& command, float margin);

// Compares two frames' commands, each in drawing order, and returns at most `maxRegions`
// rectangles covering every command that appeared, went or changed (its old and its new box).
// A pixel outside them is drawn by the same commands in the same order in both frames, so a
// retained picture needs only these drawn again. The commands common to both are found in order,
// looking up to `lookahead` commands ahead for one that was inserted or taken out. Regions that
// overlap are joined, and past `maxRegions` the pair whose union grows least, so they never
// overlap (no pixel is drawn twice). Empty: nothing changed.
//
// A change that lies wholly under the cover of a command drawn later in the same frame, one found
// unchanged in both frames, is left out: such a cover paints those pixels alike in both frames, and
// whatever is drawn over it that changed brings its own box. So a ship blinking behind an opaque
// dialog costs nothing.
std::vector<Rect> ChangedRegions(const std::vector<Footprint>& before, const std::vector<Footprint>& after,
                                 std::size_t maxRegions = 4, std::size_t lookahead = 32);

// The smallest rectangle holding both (an empty one holds nothing).
Rect Union(const Rect& a, const Rect& b);
// The overlap of both (zero size when they do not meet).
Rect Intersection(const Rect& a, const Rect& b);
bool Overlaps(const Rect& a, const Rect& b);
// Whether `inner` lies wholly inside `outer` (nothing lies inside an empty one).
bool Encloses(const Rect& outer, const Rect& inner);

}  // namespace engine
