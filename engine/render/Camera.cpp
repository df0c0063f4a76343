// Orthographic camera conversions.
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"

namespace engine {

Rect Camera::pixelRect() const {
  const Screen& s = runtime().Module<Screen>();
  return {viewport.x * static_cast<float>(s.width()), viewport.y * static_cast<float>(s.height()),
          viewport.width * static_cast<float>(s.width()), viewport.height * static_cast<float>(s.height())};
}

float Camera::worldWidth() const {
  Rect px = pixelRect();
  return px.height > 0 ? worldHeight() * px.width / px.height : worldHeight();
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Rect px = pixelRect();
  Vec3 cam = transform().position();
  float u = (world.x - cam.x) / worldWidth() + 0.5f;
  float v = (world.y - cam.y) / worldHeight() + 0.5f;
  return {px.x + u * px.width, px.y + v * px.height, world.z - cam.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Rect px = pixelRect();
  Vec3 cam = transform().position();
  float u = px.width > 0 ? (screen.x - px.x) / px.width - 0.5f : 0;
  float v = px.height > 0 ? (screen.y - px.y) / px.height - 0.5f : 0;
  return {cam.x + u * worldWidth(), cam.y + v * worldHeight(), cam.z + screen.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const { return {ScreenToWorldPoint({screen.x, screen.y, 0}), {0, 0, 1}}; }

bool Camera::IsVisible(Vec3 center, Vec2 size) const {
  Vec3 cam = transform().position();
  return std::abs(center.x - cam.x) * 2 <= worldWidth() + size.x && std::abs(center.y - cam.y) * 2 <= worldHeight() + size.y;
}

Camera* Camera::main(Runtime& runtime) {
  for (GameObject* go : runtime.FindGameObjectsWithTag("MainCamera"))
    if (auto* c = go->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

}  // namespace engine
