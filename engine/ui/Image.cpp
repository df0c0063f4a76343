// Images: sprite quads with fill, aspect and alpha-tested hits.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeHitTest.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

const SpriteDef* Image::Sprite() {
  if (sprite.empty()) return nullptr;
  if (!cachedSprite_ || cachedSpriteName_ != sprite) {
    cachedSprite_ = &runtime().Module<SpriteTable>().Get(sprite);  // entries never move once loaded
    cachedSpriteName_ = sprite;
  }
  return cachedSprite_;
}

Rect Image::DrawnRect() {
  Rect r = rectTransform().rect();
  const SpriteDef* def = preserveAspect ? Sprite() : nullptr;
  if (!def || def->size.x <= 0 || def->size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float aspect = def->size.x / def->size.y;
  if (r.width / r.height > aspect) {
    const float w = r.height * aspect;
    r.x += (r.width - w) / 2;
    r.width = w;
  } else {
    const float h = r.width / aspect;
    r.y += (r.height - h) / 2;
    r.height = h;
  }
  return r;
}

bool Image::HitTest(Vec2 screen) {
  if (!Graphic::HitTest(screen)) return false;
  if (alphaHitTestMinimumThreshold <= 0) return true;
  const Rect r = DrawnRect();
  const Vec2 local = rectTransform().ScreenToLocal(screen);
  const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
  return ShapeOpacityAt(Sprite(), {r.width, r.height}, local - centre) >= alphaHitTestMinimumThreshold;
}

void Image::Emit(DrawList& list, const UiDrawState& state, Vec2 offset, Color c) {
  if (c.a <= 0) return;
  if (type == Type::Filled && fillAmount_ <= 0) return;
  RectTransform& rt = rectTransform();
  const Rect r = DrawnRect();
  const Vec3 lossy = transform().lossyScale();
  const Vec2 scale = rt.pixelScale();

  SpriteCommand cmd;
  cmd.space = DrawSpace::Screen;
  cmd.order = state.sortingOrder;
  cmd.clip = state.clip;
  cmd.sprite = Sprite();
  cmd.position = rt.LocalToScreen({r.x + r.width / 2, r.y + r.height / 2}) + offset;
  cmd.size = {r.width * scale.x, r.height * scale.y};
  cmd.pivot = {0.5f, 0.5f};
  cmd.rotation = transform().eulerAngles().z;
  cmd.flipX = lossy.x < 0;
  cmd.flipY = lossy.y < 0;
  cmd.tint = c;
  cmd.effectAmount = material.GetFloat(MaterialPropertyBlock::kEffectAmount);
  cmd.brightnessAmount = material.GetFloat(MaterialPropertyBlock::kBrightnessAmount);
  if (cmd.size.x <= 0 || cmd.size.y <= 0) return;

  if (type == Type::Filled && fillAmount_ < 1) {
    // The filled part as a clip of the (unturned) quad: the whole shape is drawn, cut off.
    const Rect q{cmd.position.x - cmd.size.x / 2, cmd.position.y - cmd.size.y / 2, cmd.size.x, cmd.size.y};
    Rect part = q;
    if (fillMethod == FillMethod::Horizontal) {
      part.width = q.width * fillAmount_;
      if (fillOrigin == 1) part.x = q.x + q.width - part.width;
    } else {
      part.height = q.height * fillAmount_;
      if (fillOrigin == 1 && fillMethod == FillMethod::Vertical) part.y = q.y + q.height - part.height;
    }
    cmd.clip = UiDrawState::Intersect(state.clip, part);
  }
  list.Add(std::move(cmd));
}

}  // namespace engine
