// Draw commands and their order.
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/Sprite.h"

namespace engine {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
}  // namespace

Color SpriteCommand::FinalColor() const {
  Color base = sprite ? sprite->color : Color::White();
  Color c{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
  // Greying keeps the perceived brightness so a sunk ship reads as the same shape, washed out.
  float grey = Clamp01(effectAmount);
  if (grey > 0) {
    float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    c.r = Lerp(c.r, luma, grey);
    c.g = Lerp(c.g, luma, grey);
    c.b = Lerp(c.b, luma, grey);
  }
  float bright = Clamp01(brightnessAmount);
  if (bright > 0) {
    c.r = Lerp(c.r, 1.f, bright);
    c.g = Lerp(c.g, 1.f, bright);
    c.b = Lerp(c.b, 1.f, bright);
  }
  return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)};
}

bool SpriteCommand::Contains(Vec2 p) const {
  if (clip && !clip->Contains(p)) return false;
  float rad = -rotation * kDegToRad;
  float dx = p.x - position.x, dy = p.y - position.y;
  float lx = dx * std::cos(rad) - dy * std::sin(rad);
  float ly = dx * std::sin(rad) + dy * std::cos(rad);
  float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  return lx >= left && lx <= left + size.x && ly >= bottom && ly <= bottom + size.y;
}

const std::string& SpriteCommand::name() const {
  static const std::string kNone;
  return sprite ? sprite->name : kNone;
}

namespace {
// Packs the order into one number that compares like (space, camera depth, layer, order): each
// signed field is biased into 16 unsigned bits (clamped), so the sort compares integers only.
std::uint64_t PackKey(const DrawOrder& o) {
  auto field = [](int v) { return static_cast<std::uint64_t>(std::clamp(v, -32768, 32767) + 32768); };
  return (field(static_cast<int>(o.space)) << 48) | (field(o.cameraDepth) << 32) | (field(o.layer) << 16) |
         field(o.order);
}
}  // namespace

void DrawList::Add(SpriteCommand command) {
  const std::uint64_t key = PackKey(command);
  sprites_.push_back(std::move(command));
  items_.push_back(
      {Kind::Sprite, static_cast<std::uint32_t>(sprites_.size() - 1), static_cast<std::uint32_t>(items_.size()), key});
}

void DrawList::Add(TextCommand command) {
  const std::uint64_t key = PackKey(command);
  texts_.push_back(std::move(command));
  items_.push_back(
      {Kind::Text, static_cast<std::uint32_t>(texts_.size() - 1), static_cast<std::uint32_t>(items_.size()), key});
}

void DrawList::Clear() {
  sprites_.clear();
  texts_.clear();
  items_.clear();
}

const DrawOrder& DrawList::OrderOf(const Item& item) const {
  if (item.kind == Kind::Sprite) return sprites_[item.index];
  return texts_[item.index];
}

void DrawList::Sort() {
  // A frame has few distinct keys (layers times orders), so a stable counting sort by key is
  // linear; items are still in submission order here, which the placement keeps.
  constexpr std::size_t kMaxBuckets = 48;
  std::vector<std::uint64_t>& keys = sortKeys_;
  keys.clear();
  for (const Item& item : items_) {
    if (std::find(keys.begin(), keys.end(), item.key) != keys.end()) continue;
    if (keys.size() == kMaxBuckets) {
      std::sort(items_.begin(), items_.end(),
                [](const Item& a, const Item& b) { return a.key != b.key ? a.key < b.key : a.sequence < b.sequence; });
      return;
    }
    keys.push_back(item.key);
  }
  std::sort(keys.begin(), keys.end());
  std::vector<std::size_t> start(keys.size() + 1, 0);
  auto bucket = [&keys](std::uint64_t key) {
    return static_cast<std::size_t>(std::lower_bound(keys.begin(), keys.end(), key) - keys.begin());
  };
  for (const Item& item : items_) ++start[bucket(item.key) + 1];
  for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  sorted_.resize(items_.size());
  for (const Item& item : items_) sorted_[start[bucket(item.key)]++] = item;
  items_.swap(sorted_);
}

}  // namespace engine
