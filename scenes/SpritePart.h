// The sprite pieces the scene builders put together.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTable.h"

namespace scenes {

// A tint or text colour of the scene, by its name in the sprite table's colours.
inline engine::Color NamedColor(engine::Runtime& runtime, const char* name) {
  return runtime.Module<engine::SpriteTable>().GetColor(name);
}

// A child object of `parent` at `local` that draws `sprite` at `size` on a sorting layer and order.
inline engine::SpriteRenderer* SpritePart(engine::Runtime& runtime, engine::GameObject* parent, const char* name,
                                          const char* sprite, engine::Vec3 local, engine::Vec2 size, const char* layer,
                                          int order, engine::Color color = engine::Color::White()) {
  engine::GameObject* go = runtime.CreateGameObject(name, parent);
  go->transform().SetLocalPosition(local);
  auto* r = go->AddComponent<engine::SpriteRenderer>(sprite);
  r->size = size;
  r->sortingLayerName = layer;
  r->sortingOrder = order;
  r->color = color;
  return r;
}

}  // namespace scenes
