// The recording back end and its queries.
#include "engine/render/NullRenderBackend.h"

namespace engine {

// Keeps a pointer to the presented list instead of drawing it, and answers queries by walking that
// list's items. Each item holds a kind and an index into the array of that kind. The pointers
// returned lead into the list itself, so they are good only while it stays unchanged. Before the
// first Present the queries see an empty list.
void NullRenderBackend::Present(const DrawList& list, Color clear) {
  last_ = &list;
  clear_ = clear;
  ++frames_;
}

bool NullRenderBackend::Screenshot(const std::filesystem::path&) { return false; }

Vec2 NullRenderBackend::MeasureText(std::string_view, float pixelSize, std::string_view text) {
  // Code points, not bytes, so a translated label measures like its on-screen length.
  int codePoints = 0;
  // UTF-8 continuation bytes have the top bits 10 and are skipped: é is C3 A9 and counts once, so
  // at a pixel size of 10 it measures 6 by 11.7.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++codePoints;
  return {0.6f * pixelSize * static_cast<float>(codePoints), 1.17f * pixelSize};
}

std::vector<const TextCommand*> NullRenderBackend::FindTexts(std::string_view part) const {
  std::vector<const TextCommand*> out;
  for (const DrawList::Item& item : lastFrame().items())
    if (item.kind == DrawList::Kind::Text) {
      const TextCommand& t = lastFrame().texts()[item.index];
      if (t.text.find(part) != std::string::npos) out.push_back(&t);
    }
  return out;
}

std::vector<const SpriteCommand*> NullRenderBackend::FindSprites(std::string_view spriteName) const {
  std::vector<const SpriteCommand*> out;
  for (const DrawList::Item& item : lastFrame().items())
    if (item.kind == DrawList::Kind::Sprite && lastFrame().sprites()[item.index].name() == spriteName)
      out.push_back(&lastFrame().sprites()[item.index]);
  return out;
}

int NullRenderBackend::CountSprites(std::string_view spriteName) const {
  return static_cast<int>(FindSprites(spriteName).size());
}

std::vector<const SpriteCommand*> NullRenderBackend::SpritesAt(Vec2 p) const {
  std::vector<const SpriteCommand*> out;
  const auto& items = lastFrame().items();
  // Later items draw over earlier ones, so walking backwards puts the topmost sprite first, which
  // SpriteAt relies on.
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->kind == DrawList::Kind::Sprite && lastFrame().sprites()[it->index].Contains(p))
      out.push_back(&lastFrame().sprites()[it->index]);
  return out;
}

const SpriteCommand* NullRenderBackend::SpriteAt(Vec2 p) const {
  std::vector<const SpriteCommand*> all = SpritesAt(p);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
