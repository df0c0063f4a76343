// A view whose content is dragged within it and kept inside it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {

class RectTransform;

// Drags `content` with the pointer inside `viewport` (its own rectangle unless set), along the
// enabled axes, clamped: content larger than the view always covers it, content smaller than the
// view rests at its top-left. The normalised position is 0..1 per axis (x 0 at the left edge, y 1
// at the top) and `onValueChanged` is raised when it changes. Pair the viewport with a Mask so
// rows outside it are neither drawn nor tapped. There is no inertia: the content stops where the
// finger lifts.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  Event<Vec2> onValueChanged;

  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
  bool isDragging() const { return dragging_; }

  bool WantsUiEvent(UiEventType) const override { return content.get() != nullptr; }
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

  std::string TypeName() const override { return "ScrollRect"; }

 protected:
  void LateUpdate() override;

 private:
  RectTransform& View();
  // Moves the content to `anchored` (in its parent's units), kept inside the view.
  void MoveContent(Vec2 anchored);
  void ReportIfMoved();
  bool dragging_ = false;
  Vec2 startPointer_;
  Vec2 startContent_;
  Vec2 lastReported_{-1, -1};
};

}  // namespace engine
