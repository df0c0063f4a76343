// The interfaces through which UI components receive pointer events.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

enum class UiEventType { Enter, Exit, Down, Up, Click, InitializePotentialDrag, BeginDrag, Drag, EndDrag };

// The common base of the handler interfaces below. A component implements the ones it wants, next
// to Component. Down, up, click and the drags go to the nearest object, from the one under the
// pointer up through its parents, with an active and enabled component implementing that event;
// every such component of that object is called. A component that implements an interface but
// does not want the event at the moment answers false from WantsUiEvent and is passed over.
class UiEventHandler {
 public:
  virtual ~UiEventHandler() = default;
  virtual bool WantsUiEvent(UiEventType /*type*/) const { return true; }
};

class IPointerEnterHandler : public virtual UiEventHandler {
 public:
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler : public virtual UiEventHandler {
 public:
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class IPointerDownHandler : public virtual UiEventHandler {
 public:
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler : public virtual UiEventHandler {
 public:
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler : public virtual UiEventHandler {
 public:
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Called on the drag handler when the press lands, before any drag.
class IInitializePotentialDragHandler : public virtual UiEventHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler : public virtual UiEventHandler {
 public:
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler : public virtual UiEventHandler {
 public:
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler : public virtual UiEventHandler {
 public:
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
