// Canvases: the screen-filling root rectangle and its scale.
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Awake() {
  rect_ = gameObject().GetComponent<RectTransform>();
  if (!rect_) rect_ = gameObject().AddComponent<RectTransform>();
  ui_ = &runtime().Module<UiSystem>();
  runtime().Module<UiEventSystem>();  // a canvas takes the pointer from its first frame
  // Laid out at once, so elements built under it before the first frame are placed right.
  if (isRootCanvas()) Drive(*rect_);
}

void Canvas::OnEnable() { enableSerial_ = ui_->Register(this); }

void Canvas::OnDisable() { ui_->Unregister(this); }

RectTransform& Canvas::rectTransform() const {
  // Reached before Awake only by a rect transform refreshing this object, which exists by then.
  return rect_ ? *rect_ : *gameObject().GetComponent<RectTransform>();
}

const Screen& Canvas::screen() const {
  if (!screen_) screen_ = &runtime().Module<Screen>();
  return *screen_;
}

bool Canvas::isRootCanvas() const { return rectTransform().parentRect() == nullptr; }

float Canvas::scaleFactor() const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return constantScale > 0 ? constantScale : 1;
  const Screen& screen = this->screen();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.width() <= 0 || screen.height() <= 0) return 1;
  // Matching in log space keeps the scale between the width and height ratios symmetric.
  const float w = std::log2(static_cast<float>(screen.width()) / referenceResolution.x);
  const float h = std::log2(static_cast<float>(screen.height()) / referenceResolution.y);
  return std::exp2(Lerp(w, h, matchWidthOrHeight));
}

bool Canvas::DriveChanged() const {
  if (!driven_) return true;
  const Screen& screen = *screen_;  // asked for by the first Drive
  if (screen.width() != drivenWidth_ || screen.height() != drivenHeight_) return true;
  // The scale follows from the settings alone: while they are those it was driven with, so is it.
  if (scaleMode == drivenBy_.scaleMode && referenceResolution == drivenBy_.referenceResolution &&
      matchWidthOrHeight == drivenBy_.matchWidthOrHeight && constantScale == drivenBy_.constantScale)
    return false;
  return scaleFactor() != drivenScale_;
}

void Canvas::Drive(RectTransform& rect) {
  const Screen& screen = this->screen();
  const float s = scaleFactor();
  driven_ = true;
  drivenWidth_ = screen.width();
  drivenHeight_ = screen.height();
  drivenScale_ = s;
  drivenBy_ = {scaleMode, referenceResolution, matchWidthOrHeight, constantScale};
  const Vec2 pixels{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
  rect.anchorMin_ = rect.anchorMax_ = {0, 0};
  rect.pivot_ = {0.5f, 0.5f};
  rect.sizeDelta_ = pixels / s;
  rect.anchored_ = pixels * 0.5f;
  const Vec3 local = transform().localPosition();
  transform().SetLocalPosition({pixels.x * 0.5f, pixels.y * 0.5f, local.z});
  transform().SetLocalScale({s, s, 1});
  transform().SetLocalEulerAngles({});
  rect.written_ = pixels * 0.5f;
  rect.hasWritten_ = true;
}

}  // namespace engine
