// A UI slider: a value between two bounds, set by dragging along its track.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {

class RectTransform;

// Holds `value` within [minValue, maxValue] (whole numbers when asked) and raises
// `onValueChanged` whenever it changes. While interactable, a press on it moves the value to the
// pointer and dragging follows the pointer along the track from the first pixel of movement. The
// track is the handle's parent rectangle, else the fill's parent, else the slider's own. The fill
// is stretched from the start of the track to the value and the handle is placed at it.
// `onPointerUp` is raised when a press on the slider is released (e.g. to play a sample of the
// volume just chosen).
class Slider : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  Event<float> onValueChanged;
  Event<> onPointerUp;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
  void OnDrag(const PointerEventData& data) override;

  std::string TypeName() const override { return "Slider"; }

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void FollowPointer(Vec2 screen);
  RectTransform& Track();
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace engine
