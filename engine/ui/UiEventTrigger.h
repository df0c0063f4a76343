// Pointer events of a UI object as events that scene code can listen to.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {

// Raises one event per pointer event on its object, for wiring handlers in scene builders
// ("call this on the start of a drag"). It only claims the kinds of event that have listeners,
// so a trigger that listens to clicks does not swallow the drags meant for a scroll view above.
class UiEventTrigger : public Component,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
 public:
  Event<const PointerEventData&> onPointerEnter;
  Event<const PointerEventData&> onPointerExit;
  Event<const PointerEventData&> onPointerDown;
  Event<const PointerEventData&> onPointerUp;
  Event<const PointerEventData&> onPointerClick;
  Event<const PointerEventData&> onBeginDrag;
  Event<const PointerEventData&> onDrag;
  Event<const PointerEventData&> onEndDrag;

  bool WantsUiEvent(UiEventType type) const override;
  void OnPointerEnter(const PointerEventData& d) override { onPointerEnter.Raise(d); }
  void OnPointerExit(const PointerEventData& d) override { onPointerExit.Raise(d); }
  void OnPointerDown(const PointerEventData& d) override { onPointerDown.Raise(d); }
  void OnPointerUp(const PointerEventData& d) override { onPointerUp.Raise(d); }
  void OnPointerClick(const PointerEventData& d) override { onPointerClick.Raise(d); }
  void OnBeginDrag(const PointerEventData& d) override { onBeginDrag.Raise(d); }
  void OnDrag(const PointerEventData& d) override { onDrag.Raise(d); }
  void OnEndDrag(const PointerEventData& d) override { onEndDrag.Raise(d); }

  std::string TypeName() const override { return "UiEventTrigger"; }
};

}  // namespace engine
