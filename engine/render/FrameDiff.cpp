// Fingerprints, bounds and the changed regions of a frame.
#include "engine/render/FrameDiff.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string_view>

#include "engine/render/DrawList.h"

namespace engine {

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  // splitmix64's finaliser over the running value: cheap and well spread.
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  h ^= h >> 31;
  h *= 0xbf58476d1ce4e5b9ull;
  return h ^ (h >> 27);
}

std::uint64_t Bits(float f) {
  std::uint32_t u = 0;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

std::uint64_t MixFloats(std::uint64_t h, std::initializer_list<float> values) {
  for (float f : values) h = Mix(h, Bits(f));
  return h;
}

std::uint64_t MixOrder(std::uint64_t h, const DrawOrder& o) {
  h = Mix(h, o.clip.has_value());
  if (o.clip) h = MixFloats(h, {o.clip->x, o.clip->y, o.clip->width, o.clip->height});
  return h;
}

bool Empty(const Rect& r) { return r.width <= 0 || r.height <= 0; }
float Area(const Rect& r) { return Empty(r) ? 0 : r.width * r.height; }

}  // namespace

std::uint64_t Fingerprint(const SpriteCommand& c) {
  std::uint64_t h = Mix(1, reinterpret_cast<std::uintptr_t>(c.sprite));
  h = MixFloats(h, {c.position.x, c.position.y, c.size.x, c.size.y, c.pivot.x, c.pivot.y, c.rotation, c.tint.r,
                    c.tint.g, c.tint.b, c.tint.a, c.effectAmount, c.brightnessAmount});
  h = Mix(h, (c.flipX ? 1u : 0u) | (c.flipY ? 2u : 0u));
  return MixOrder(h, c);
}

std::uint64_t Fingerprint(const TextCommand& c) {
  std::uint64_t h = Mix(2, std::hash<std::string_view>{}(c.text));
  h = Mix(h, std::hash<std::string_view>{}(c.font));
  h = MixFloats(h, {c.pixelSize, c.color.r, c.color.g, c.color.b, c.color.a, c.rect.x, c.rect.y, c.rect.width,
                    c.rect.height});
  h = Mix(h, static_cast<std::uint64_t>(c.align) * 2 + (c.wrap ? 1 : 0));
  return MixOrder(h, c);
}

Rect SpriteBounds(const SpriteCommand& c, float margin) {
  const float rad = c.rotation * kDegToRad, cs = std::cos(rad), sn = std::sin(rad);
  float left = std::numeric_limits<float>::max(), right = -left, bottom = left, top = -left;
  for (float u : {-c.pivot.x, 1 - c.pivot.x})
    for (float v : {-c.pivot.y, 1 - c.pivot.y}) {
      const float lx = u * c.size.x, ly = v * c.size.y;
      const float x = c.position.x + lx * cs - ly * sn, y = c.position.y + lx * sn + ly * cs;
      left = std::min(left, x);
      right = std::max(right, x);
      bottom = std::min(bottom, y);
      top = std::max(top, y);
    }
  Rect r{left - margin, bottom - margin, right - left + 2 * margin, top - bottom + 2 * margin};
  return c.clip ? Intersection(r, *c.clip) : r;
}

Rect Union(const Rect& a, const Rect& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
  const float right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
  return {left, bottom, right - left, top - bottom};
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
  if (right <= left || top <= bottom) return {left, bottom, 0, 0};
  return {left, bottom, right - left, top - bottom};
}

bool Overlaps(const Rect& a, const Rect& b) { return !Empty(Intersection(a, b)); }

bool Encloses(const Rect& outer, const Rect& inner) {
  return !Empty(outer) && inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

namespace {

// Joins the two regions whose union adds least area.
void MergeCheapestPair(std::vector<Rect>& regions) {
  std::size_t bestA = 0, bestB = 1;
  float best = std::numeric_limits<float>::max();
  for (std::size_t a = 0; a < regions.size(); ++a)
    for (std::size_t b = a + 1; b < regions.size(); ++b) {
      const float grow = Area(Union(regions[a], regions[b])) - Area(regions[a]) - Area(regions[b]);
      if (grow < best) {
        best = grow;
        bestA = a;
        bestB = b;
      }
    }
  regions[bestA] = Union(regions[bestA], regions[bestB]);
  regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(bestB));
}

// Adds a box to regions that never overlap one another and stay at most `cap` in number.
void AddRegion(std::vector<Rect>& regions, Rect r, std::size_t cap) {
  if (Empty(r)) return;
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t k = 0; k < regions.size(); ++k)
      if (Overlaps(regions[k], r)) {
        r = Union(regions[k], r);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(k));
        grew = true;
        break;
      }
  }
  regions.push_back(r);
  if (regions.size() > cap) {
    MergeCheapestPair(regions);
    // The joined box may now overlap others: add it again.
    Rect joined = regions.back();
    regions.pop_back();
    AddRegion(regions, joined, cap);
  }
}

}  // namespace

namespace {

// Whether the box of command `k` is hidden by a later command of the same frame that is kept in
// both frames.
bool Hidden(const std::vector<Footprint>& frame, const std::vector<char>& changed, std::size_t k,
            const std::vector<std::size_t>& covers) {
  const Rect& box = frame[k].bounds;
  for (auto it = std::upper_bound(covers.begin(), covers.end(), k); it != covers.end(); ++it)
    if (!changed[*it] && Encloses(frame[*it].cover, box)) return true;
  return false;
}

}  // namespace

std::vector<Rect> ChangedRegions(const std::vector<Footprint>& before, const std::vector<Footprint>& after,
                                 std::size_t maxRegions, std::size_t lookahead) {
  maxRegions = std::max<std::size_t>(maxRegions, 1);
  // First which commands are kept, in order, and which appeared, went or changed.
  std::vector<char> wentOut(before.size(), 0), cameIn(after.size(), 0);
  std::size_t i = 0, j = 0;
  while (i < before.size() && j < after.size()) {
    if (before[i].fingerprint == after[j].fingerprint) {
      ++i;
      ++j;
      continue;
    }
    // Taken out: the new command comes a little later in the old frame.
    std::size_t k = i + 1;
    while (k < before.size() && k <= i + lookahead && before[k].fingerprint != after[j].fingerprint) ++k;
    if (k < before.size() && k <= i + lookahead) {
      for (; i < k; ++i) wentOut[i] = 1;
      continue;
    }
    // Put in: the old command comes a little later in the new frame.
    k = j + 1;
    while (k < after.size() && k <= j + lookahead && after[k].fingerprint != before[i].fingerprint) ++k;
    if (k < after.size() && k <= j + lookahead) {
      for (; j < k; ++j) cameIn[j] = 1;
      continue;
    }
    wentOut[i++] = 1;
    cameIn[j++] = 1;
  }
  for (; i < before.size(); ++i) wentOut[i] = 1;
  for (; j < after.size(); ++j) cameIn[j] = 1;

  // Then the boxes of the changes, less those hidden under a kept cover.
  std::vector<Rect> regions;
  std::vector<std::size_t> covers;
  auto collect = [&](const std::vector<Footprint>& frame, const std::vector<char>& changed) {
    covers.clear();
    for (std::size_t k = 0; k < frame.size(); ++k)
      if (!changed[k] && !Empty(frame[k].cover)) covers.push_back(k);
    for (std::size_t k = 0; k < frame.size(); ++k)
      if (changed[k] && !Hidden(frame, changed, k, covers)) AddRegion(regions, frame[k].bounds, maxRegions);
  };
  collect(before, wentOut);
  collect(after, cameIn);
  return regions;
}

}  // namespace engine
