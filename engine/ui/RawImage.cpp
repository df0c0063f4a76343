// Raw images: a named picture over the whole rectangle.
#include "engine/ui/RawImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::Emit(DrawList& list, const UiDrawState& state, Vec2 offset, Color c) {
  if (c.a <= 0) return;
  RectTransform& rt = rectTransform();
  const Rect r = rt.rect();
  const Vec2 scale = rt.pixelScale();
  SpriteCommand cmd;
  cmd.space = DrawSpace::Screen;
  cmd.order = state.sortingOrder;
  cmd.clip = state.clip;
  cmd.sprite = texture.empty() ? nullptr : &runtime().Module<SpriteTable>().Get(texture);
  cmd.position = rt.LocalToScreen({r.x + r.width / 2, r.y + r.height / 2}) + offset;
  cmd.size = {r.width * scale.x, r.height * scale.y};
  cmd.rotation = transform().eulerAngles().z;
  cmd.tint = c;
  cmd.effectAmount = material.GetFloat(MaterialPropertyBlock::kEffectAmount);
  cmd.brightnessAmount = material.GetFloat(MaterialPropertyBlock::kBrightnessAmount);
  if (cmd.size.x > 0 && cmd.size.y > 0) list.Add(std::move(cmd));
}

}  // namespace engine
