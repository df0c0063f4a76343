// Sorting, colour, culling and the sprite quad shared by every renderer.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"

namespace engine {

void Renderer::OnEnable() {
  render_ = &runtime().Module<RenderSystem>();
  render_->Add(this);
}
void Renderer::OnDisable() { runtime().Module<RenderSystem>().Remove(this); }

int Renderer::sortingLayerIndex() const {
  // The name is a public field that may change at any time; the look-up runs only when it did.
  if (cachedLayerIndex_ < 0 || cachedLayerName_ != sortingLayerName) {
    cachedLayerName_ = sortingLayerName;
    cachedLayerIndex_ = SortingLayers::IndexOf(sortingLayerName);
  }
  return cachedLayerIndex_;
}

Color Renderer::effectiveColor() const {
  Color c = color;
  if (block_.HasColor(MaterialPropertyBlock::kColor)) {
    Color b = block_.GetColor(MaterialPropertyBlock::kColor);
    c = {c.r * b.r, c.g * b.g, c.b * b.b, c.a * b.a};
  }
  return c;
}

Vec3 Renderer::boundsCenter() const { return transform().position(); }

bool Renderer::isVisible() const {
  RenderSystem* render = render_ ? render_ : runtime().FindModule<RenderSystem>();
  return render && render->WasVisible(*this);
}

bool Renderer::IsVisibleTo(const Camera& camera) const {
  const GameObject& object = gameObject();  // its transform() is inline, a component's is not
  int layer = object.layer();
  if (layer < 0 || layer > 31 || (camera.cullingMask & (1 << layer)) == 0) return false;
  // Past the mask the answer is the camera's for the bounds alone. A renderer that names what
  // moves its reach on keeps the answer the reach settled while that count, the components, the
  // view and the world pose read the same, without asking the reach again: most calls end here.
  if (!reachChanges_) return AskReach(camera, 0);
  const std::uint64_t reachAt = Transform::hierarchyChanges() + reachChanges_->load(std::memory_order_relaxed);
  if (reachAt == reachAnswer_.reachAt && camera.viewStamp() == reachAnswer_.view &&
      object.transform().worldPoseStamp() == reachAnswer_.pose)
    return reachAnswer_.visible;
  return AskReach(camera, reachAt);
}

bool Renderer::AskReach(const Camera& camera, std::uint64_t reachAt) const {
  // What the reach settles is a function of the view, the world pose and the reach, so it is
  // kept while their stamps and the reach's bits read the same.
  float local = 0;
  if (!LocalReach(local)) return BoxVisible(camera);
  Vec3 p, s;
  float rotation = 0;
  ReachAnswer now{camera.viewStamp(), gameObject().transform().WorldPose(p, s, rotation), reachAt, false,
                  std::bit_cast<std::uint32_t>(local)};
  if (now.view == reachAnswer_.view && now.pose == reachAnswer_.pose && now.reach == reachAnswer_.reach) {
    reachAnswer_.reachAt = reachAt;
    return reachAnswer_.visible;
  }
  // The own-space box lies within `local` on each axis, so its corners within sqrt(2) times
  // that of the origin, however the transform turns and scales it.
  const float reach = std::max(std::fabs(s.x), std::fabs(s.y)) * local * 1.41422f;
  if (const int seen = camera.IsVisibleWithin(p, reach); seen >= 0) {
    now.visible = seen == 1;
    reachAnswer_ = now;
    return now.visible;
  }
  return BoxVisible(camera);
}

bool Renderer::BoxVisible(const Camera& camera) const {
  // Near the view's edge the box decides; it changes with every animated frame of a skeleton,
  // so it is measured afresh.
  Vec3 center;
  Vec2 size;
  WorldBox(center, size);
  return camera.IsVisible(center, size);
}

void Renderer::DrawSpriteQuad(DrawList& list, const Camera& camera, const SpriteDef& sprite, Vec3 worldPosition,
                              Vec2 worldSize, float rotation, Vec2 pivot, bool flipX, bool flipY, Color tint) const {
  Rect px = camera.pixelRect();
  float scale = camera.worldHeight() > 0 ? px.height / camera.worldHeight() : 1;
  Vec3 screen = camera.WorldToScreenPoint(worldPosition);
  Color base = effectiveColor();

  SpriteCommand cmd;
  cmd.space = DrawSpace::World;
  cmd.cameraDepth = camera.depth;
  cmd.layer = sortingLayerIndex();
  cmd.order = sortingOrder;
  if (!(camera.viewport == Rect{0, 0, 1, 1})) cmd.clip = px;
  cmd.sprite = &sprite;
  cmd.position = screen.xy();
  cmd.size = {std::abs(worldSize.x) * scale, std::abs(worldSize.y) * scale};
  cmd.pivot = pivot;
  cmd.rotation = rotation;
  cmd.flipX = flipX;
  cmd.flipY = flipY;
  cmd.tint = {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
  cmd.effectAmount = block_.GetFloat(MaterialPropertyBlock::kEffectAmount);
  cmd.brightnessAmount = block_.GetFloat(MaterialPropertyBlock::kBrightnessAmount);
  list.Add(std::move(cmd));
}

}  // namespace engine
