// Orthographic camera conversions.
#include "engine/render/Camera.h"

#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {

const Screen& Camera::screen() const {
  if (!screen_) screen_ = &runtime().Module<Screen>();  // lives as long as the runtime
  return *screen_;
}

void Camera::LockView() {
  locked_ = false;
  lockedView_ = CurrentView();
  Stamp(lockedView_);
  locked_ = true;
}

void Camera::Stamp(const View& view) const {
  // Bits, not values: the same bits give the same answers, while values that compare equal may
  // not be the same (zeros of either sign) and a NaN compares equal to nothing.
  static_assert(sizeof(View) == 9 * sizeof(float), "a view is floats only, with no padding to compare");
  if (viewStamp_ != 0 && std::memcmp(&view, &stampedView_, sizeof(View)) == 0) return;
  stampedView_ = view;
  viewStamp_ = viewChanges_.fetch_add(1, std::memory_order_relaxed) + 1;
}

void Camera::StampCurrentView() const { Stamp(CurrentView()); }

Camera::View Camera::CurrentView() const {
  if (locked_) return lockedView_;
  View v;
  v.pixels = pixelRect();
  v.position = transform().position();
  v.height = worldHeight();
  v.width = v.pixels.height > 0 ? v.height * v.pixels.width / v.pixels.height : v.height;
  return v;
}

Rect Camera::pixelRect() const {
  if (locked_) return lockedView_.pixels;
  const Screen& s = screen();
  return {viewport.x * static_cast<float>(s.width()), viewport.y * static_cast<float>(s.height()),
          viewport.width * static_cast<float>(s.width()), viewport.height * static_cast<float>(s.height())};
}

float Camera::worldWidth() const {
  if (locked_) return lockedView_.width;
  Rect px = pixelRect();
  return px.height > 0 ? worldHeight() * px.width / px.height : worldHeight();
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const View view = CurrentView();
  const Rect& px = view.pixels;
  const Vec3& cam = view.position;
  float u = (world.x - cam.x) / view.width + 0.5f;
  float v = (world.y - cam.y) / view.height + 0.5f;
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
  const View view = CurrentView();
  return std::abs(center.x - view.position.x) * 2 <= view.width + size.x &&
         std::abs(center.y - view.position.y) * 2 <= view.height + size.y;
}

int Camera::IsVisibleWithin(Vec3 center, float reach) const {
  if (!(reach >= 0) || !std::isfinite(reach)) return -1;
  const View view = CurrentView();
  const float dx = std::abs(center.x - view.position.x), dy = std::abs(center.y - view.position.y);
  // A margin for the rounding of the sums that place the rectangle and test it.
  const float margin = 1e-4f * (1 + dx + dy + reach + view.width + view.height);
  if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(margin)) return -1;
  if ((dx + reach) * 2 + margin <= view.width && (dy + reach) * 2 + margin <= view.height) return 1;
  if ((dx - reach) * 2 - margin > view.width || (dy - reach) * 2 - margin > view.height) return 0;
  return -1;
}

void Camera::OnEnable() { runtime().Module<RenderSystem>().AddCamera(this); }

void Camera::OnDisable() { runtime().Module<RenderSystem>().RemoveCamera(this); }

Camera* Camera::main(Runtime& runtime) {
  // The first active object tagged "MainCamera" whose first camera is enabled. Once awake, such a
  // camera is among the render system's, which are in object order; one still being built is
  // found by searching the scene.
  if (const RenderSystem* render = runtime.FindModule<RenderSystem>())
    for (Camera* c : render->cameras()) {
      GameObject& go = c->gameObject();
      if (!go.activeInHierarchy() || go.IsDestroyRequested() || !go.CompareTag("MainCamera")) continue;
      if (go.GetComponent<Camera>() == c && c->isActiveAndEnabled()) return c;
    }
  for (GameObject* go : runtime.FindGameObjectsWithTag("MainCamera"))
    if (auto* c = go->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

}  // namespace engine
