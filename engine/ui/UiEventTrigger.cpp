// Event triggers claim only the events someone listens to.
#include "engine/ui/UiEventTrigger.h"

namespace engine {

bool UiEventTrigger::WantsUiEvent(UiEventType type) const {
  switch (type) {
    case UiEventType::Enter:
      return onPointerEnter.HasSubscribers();
    case UiEventType::Exit:
      return onPointerExit.HasSubscribers();
    case UiEventType::Down:
      return onPointerDown.HasSubscribers();
    case UiEventType::Up:
      return onPointerUp.HasSubscribers();
    case UiEventType::Click:
      return onPointerClick.HasSubscribers();
    case UiEventType::BeginDrag:
    case UiEventType::Drag:
    case UiEventType::EndDrag:
      // One drag is one gesture: listening to any part of it takes the whole drag.
      return onBeginDrag.HasSubscribers() || onDrag.HasSubscribers() || onEndDrag.HasSubscribers();
    case UiEventType::InitializePotentialDrag:
      return false;
  }
  return false;
}

}  // namespace engine
