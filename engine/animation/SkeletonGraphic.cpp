// Drawing a skeleton on a canvas.
#include "engine/animation/SkeletonGraphic.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Turns the posed parts of the rig's skeleton into screen-space sprite commands, added in the
// order Parts gives them. A part's transform is first scaled to local pixels (at 100 pixels per
// unit, a part at x 0.5 lands at 50); LocalToScreen then places it, while its size and rotation
// are corrected by the pixel scale and the object's z angle. The command's size is kept positive,
// so a negative y scale travels as flipY. Parts without alpha or area add nothing.
void SkeletonGraphic::Emit(DrawList& list, const UiDrawState& state, Vec2 offset, Color c) {
  const Skeleton* skeleton = rig_.skeleton();
  if (!skeleton || c.a <= 0) return;
  RectTransform& rt = rectTransform();
  const Vec2 pixelScale = rt.pixelScale();
  const Affine2 units = Affine2::FromPose(0, 0, 0, pixelsPerUnit, pixelsPerUnit);
  const float turn = transform().eulerAngles().z;
  SpriteTable& sprites = runtime().Module<SpriteTable>();
  for (const SkeletonPart& part : skeleton->Parts()) {
    const Color tint{c.r * part.color.r, c.g * part.color.g, c.b * part.color.b, c.a * part.color.a};
    if (tint.a <= 0) continue;
    const Affine2 local = units * part.transform;
    const float sy = local.scaleY();
    SpriteCommand cmd;
    cmd.space = DrawSpace::Screen;
    cmd.order = state.sortingOrder;
    cmd.clip = state.clip;
    cmd.sprite = &sprites.Get(part.attachment->sprite);
    cmd.position = rt.LocalToScreen({local.tx, local.ty}) + offset;
    cmd.size = {local.scaleX() * std::fabs(pixelScale.x), std::fabs(sy) * std::fabs(pixelScale.y)};
    cmd.rotation = local.rotation() + turn;
    cmd.flipY = sy < 0;
    cmd.tint = tint;
    cmd.effectAmount = material.GetFloat(MaterialPropertyBlock::kEffectAmount);
    cmd.brightnessAmount = material.GetFloat(MaterialPropertyBlock::kBrightnessAmount);
    if (cmd.size.x <= 0 || cmd.size.y <= 0) continue;
    list.Add(std::move(cmd));
  }
}

}  // namespace engine
