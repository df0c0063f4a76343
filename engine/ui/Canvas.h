// The root of a UI tree drawn over the world in screen space.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;
class Screen;
class UiSystem;

// A screen-space overlay: the root object's rectangle covers the whole screen, and everything
// under it is laid out, drawn and hit in screen pixels. Canvases draw in increasing
// `sortingOrder` (equal orders in the order they were enabled); inside one, later siblings draw
// on top. With ScaleWithScreenSize the canvas is `referenceResolution` units across, scaled to
// the screen (between matching the width at 0 and the height at 1); with ConstantPixelSize one
// unit is `constantScale` pixels. Only a canvas on an object without a UI parent drives its own
// rectangle; one further down is laid out by its parents.
class Canvas : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  int sortingOrder = 0;
  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  float constantScale = 1;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  RectTransform& rectTransform() const;
  bool isRootCanvas() const;
  // The order in which this canvas was enabled, for equal sort orders.
  long long enableSerial() const { return enableSerial_; }

  // Sets the root rectangle from the screen (called by the rect transform's refresh).
  void Drive(RectTransform& rect);
  // Whether the screen or the scale moved since the last Drive.
  bool DriveChanged() const;

  std::string TypeName() const override { return "Canvas"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The runtime's screen, asked for once (every frame's layout check reads it).
  const Screen& screen() const;
  UiSystem* ui_ = nullptr;
  mutable const Screen* screen_ = nullptr;
  RectTransform* rect_ = nullptr;
  long long enableSerial_ = 0;
  bool driven_ = false;
  int drivenWidth_ = 0, drivenHeight_ = 0;
  float drivenScale_ = 0;
  struct ScaleSettings {
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{};
    float matchWidthOrHeight = 0;
    float constantScale = 0;
  };
  ScaleSettings drivenBy_;  // the settings drivenScale_ was worked out from
};

}  // namespace engine
