// The base of every drawn UI element: colour, ray-cast target, material values.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/ui/UiDrawState.h"

namespace engine {

class DrawList;
class RectTransform;

// Something a canvas draws in its element's rectangle and that the pointer can hit. `color`
// multiplies what is drawn and is what colour and alpha tweens move; `stateTint` is the
// multiplier a selectable sets for its pressed and disabled looks. With `raycastTarget` off the
// pointer passes through it. An Outline on the same object draws the shape four more times,
// shifted, in the outline colour beneath it.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  Color stateTint = Color::White();
  // "_EffectAmount" greys out and "_BrightnessAmount" brightens, as on world sprites.
  MaterialPropertyBlock material;

  RectTransform& rectTransform();
  // The colour drawn: `color` times the state tint, its alpha times the canvas groups' alpha.
  Color DrawnColor(float inheritedAlpha) const;

  // True when the screen point is on the element (its rectangle; subclasses refine).
  virtual bool HitTest(Vec2 screen);
  // Adds the element (and its outline) to the frame.
  void Draw(DrawList& list, const UiDrawState& state);

 protected:
  void Awake() override;
  // Adds the element's commands shifted by `offset` screen pixels, in colour `c`.
  virtual void Emit(DrawList& list, const UiDrawState& state, Vec2 offset, Color c) = 0;

 private:
  RectTransform* rect_ = nullptr;
};

}  // namespace engine
