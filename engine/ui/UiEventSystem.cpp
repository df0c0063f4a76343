// The UI's pointer event delivery, once per frame in the input step.
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Turns the input's pointer state into calls on UI components, once per input UI phase. Step ray
// casts, updates hover, then runs the press or the movement, and last the release. Targets are
// found by walking up the parents from the hit object. The gesture lives in the members between
// frames, and Fill copies it into the event data before handlers run. Hover and the gesture are
// tracked apart, so a drag goes on reaching its handler when the pointer has left it.
bool Alive(const GameObject* go) { return go && go->activeInHierarchy() && !go->IsDestroyRequested(); }

// The components of `go` that implement I and want this event now.
template <class I>
std::vector<std::pair<Component*, I*>> HandlersOn(GameObject& go, UiEventType type) {
  std::vector<std::pair<Component*, I*>> out;
  if (!Alive(&go)) return out;
  for (const auto& owned : go.components()) {
    Component* c = owned.get();
    // The handler interfaces don't derive from Component, so this is a cast across to a sibling
    // base, and it gives null for a component that lacks I.
    auto* handler = dynamic_cast<I*>(c);
    if (handler && c->isActiveAndEnabled() && !c->IsDestroyRequested() && handler->WantsUiEvent(type))
      out.push_back({c, handler});
  }
  return out;
}

// The nearest object from `start` upward with a handler of I for this event.
template <class I>
GameObject* FindHandler(GameObject* start, UiEventType type) {
  // An object whose handlers all decline the event counts as having none, so the search goes on to
  // its parent. A null start finds nothing.
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
    if (!HandlersOn<I>(t->gameObject(), type).empty()) return &t->gameObject();
  return nullptr;
}

// Calls every handler of I on the object; false when it has none.
template <class I, class F>
bool Execute(Runtime& runtime, GameObject* go, UiEventType type, const char* what, F&& call) {
  if (!go) return false;
  // The list is gathered before the first call, so a component that a handler adds doesn't receive
  // this same event.
  auto handlers = HandlersOn<I>(*go, type);
  for (auto& [component, handler] : handlers) runtime.SafeCall(*component, what, [&] { call(*handler); });
  return !handlers.empty();
}

std::vector<GameObject*> ChainOf(GameObject* go) {
  std::vector<GameObject*> chain;
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) chain.push_back(&t->gameObject());
  return chain;
}

}  // namespace

UiEventSystem::UiEventSystem(Runtime& runtime)
    : runtime_(runtime), input_(runtime.Module<Input>()), ui_(runtime.Module<UiSystem>()) {
  step_ = input_.uiPhase.Subscribe([this] { Step(); });
}

// Event data is a snapshot: call this again after changing the gesture members, or handlers see
// the old press, drag or flags. Position, delta and the entered object are left alone.
void UiEventSystem::Fill(PointerEventData& data) const {
  data.pressPosition = pressPosition_;
  data.pointerPress = press_.get();
  data.pointerDrag = drag_.get();
  data.dragging = dragging_;
  data.useDragThreshold = useDragThreshold_;
}

void UiEventSystem::Step() {
  const Vec2 position = input_.pointerPosition();
  Graphic* hit = nullptr;
  // Without a pointer nothing is hit, yet the layout is still brought up to date. Objects entered
  // earlier then get their exits through the empty chain.
  if (input_.pointerPresent())
    hit = ui_.LayOutAndRaycast(position);
  else
    ui_.RefreshLayout();
  overUi_ = hit != nullptr;
  input_.SetPointerOverUi(overUi_);
  GameObject* over = hit ? &hit->gameObject() : nullptr;
  // Most frames: over nothing, nothing entered and no gesture, so no handler has anything to hear.
  if (!over && entered_.empty() && !input_.pointerPressed() && !input_.pointerHeld() && !input_.pointerReleased()) {
    hovered_.reset();
    return;
  }

  PointerEventData data;
  data.position = position;
  data.delta = input_.pointerDelta();
  data.pointerEnter = over;

  UpdateHover(over, data);
  if (input_.pointerPressed())
    Press(over, data);
  else if (input_.pointerHeld())
    Move(data);
  // Not an else branch: a press and release within one frame run both, so a quick tap still
  // clicks.
  if (input_.pointerReleased()) Release(over, data);
}

void UiEventSystem::UpdateHover(GameObject* over, PointerEventData& data) {
  hovered_ = over;
  Fill(data);
  if (!over && entered_.empty()) return;  // no exits and no enters
  const std::vector<GameObject*> chain = ChainOf(over);
  // Exits first, deepest first; an object that stays in the chain keeps its enter.
  std::vector<Handle<GameObject>> kept;
  // Moving from button A to its sibling B under panel P makes the chain B, P and P's parents. A
  // gets exit, P and those above are kept, and only B gets enter.
  for (auto& h : entered_) {
    GameObject* go = h.get();
    if (!go) continue;
    if (std::find(chain.begin(), chain.end(), go) != chain.end()) {
      kept.push_back(h);
      continue;
    }
    Execute<IPointerExitHandler>(runtime_, go, UiEventType::Exit, "OnPointerExit",
                                 [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
  }
  entered_.clear();
  for (GameObject* go : chain) {
    const bool had = std::any_of(kept.begin(), kept.end(), [go](const Handle<GameObject>& h) { return h.get() == go; });
    if (!had)
      Execute<IPointerEnterHandler>(runtime_, go, UiEventType::Enter, "OnPointerEnter",
                                    [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
    // Objects without an enter handler are recorded too. Following the chain's order keeps the
    // list deepest first, which the next round of exits relies on.
    entered_.push_back(go);
  }
}

void UiEventSystem::Press(GameObject* over, PointerEventData& data) {
  pressing_ = true;
  dragging_ = false;
  eligibleForClick_ = true;
  useDragThreshold_ = true;
  pressPosition_ = data.position;
  press_.reset();
  drag_.reset();
  // Movement up to the press is no part of the gesture, so down handlers see a zero delta.
  data.delta = {};

  GameObject* downTarget = FindHandler<IPointerDownHandler>(over, UiEventType::Down);
  // A down handler wins even when it takes no clicks. If a child handles only down and its parent
  // handles click, the child owns the press and Release finds the parent instead, so no click is
  // sent.
  GameObject* owner = downTarget ? downTarget : FindHandler<IPointerClickHandler>(over, UiEventType::Click);
  press_ = owner;
  drag_ = FindHandler<IDragHandler>(over, UiEventType::Drag);
  Fill(data);
  Execute<IPointerDownHandler>(runtime_, downTarget, UiEventType::Down, "OnPointerDown",
                               [&](IPointerDownHandler& x) { x.OnPointerDown(data); });
  // Read again through the handle, because a down handler may have destroyed the drag object.
  if (GameObject* d = drag_.get()) {
    Fill(data);
    Execute<IInitializePotentialDragHandler>(runtime_, d, UiEventType::InitializePotentialDrag,
                                             "OnInitializePotentialDrag", [&](IInitializePotentialDragHandler& x) {
                                               x.OnInitializePotentialDrag(data);
                                               // Copied back because later Fill calls overwrite the
                                               // data's flag from this member.
                                               useDragThreshold_ = data.useDragThreshold;
                                             });
  }
}

void UiEventSystem::Move(PointerEventData& data) {
  GameObject* d = drag_.get();
  if (!pressing_ || !d || (data.delta.x == 0 && data.delta.y == 0)) return;
  if (!dragging_) {
    const float moved = (data.position - pressPosition_).Length();
    // The distance is straight from the press point, not the path length. With the default
    // threshold of 10, an offset of (6, 8) gives exactly 10 and starts the drag, while (6, 7)
    // gives about 9.2 and waits.
    if (useDragThreshold_ && moved < dragThreshold) return;
    dragging_ = true;
    Fill(data);
    Execute<IBeginDragHandler>(runtime_, d, UiEventType::BeginDrag, "OnBeginDrag",
                               [&](IBeginDragHandler& x) { x.OnBeginDrag(data); });
  }
  // A drag taken by someone other than the press owner ends the press: it can no longer click.
  if (GameObject* p = press_.get(); p && p != d) {
    Fill(data);
    Execute<IPointerUpHandler>(runtime_, p, UiEventType::Up, "OnPointerUp",
                               [&](IPointerUpHandler& x) { x.OnPointerUp(data); });
    eligibleForClick_ = false;
    press_.reset();
  }
  // Filled again so that drag handlers see the press owner already cleared if it was let go above.
  Fill(data);
  Execute<IDragHandler>(runtime_, drag_.get(), UiEventType::Drag, "OnDrag", [&](IDragHandler& x) { x.OnDrag(data); });
}

void UiEventSystem::Release(GameObject* over, PointerEventData& data) {
  if (!pressing_) return;
  GameObject* p = press_.get();
  Fill(data);
  Execute<IPointerUpHandler>(runtime_, p, UiEventType::Up, "OnPointerUp",
                             [&](IPointerUpHandler& x) { x.OnPointerUp(data); });
  // A drag by the press owner itself leaves the click eligible, so it can get a click and then end
  // drag. The data still says dragging, which lets a handler tell the two apart.
  if (p && eligibleForClick_ && FindHandler<IPointerClickHandler>(over, UiEventType::Click) == p)
    Execute<IPointerClickHandler>(runtime_, p, UiEventType::Click, "OnPointerClick",
                                  [&](IPointerClickHandler& x) { x.OnPointerClick(data); });
  if (dragging_)
    Execute<IEndDragHandler>(runtime_, drag_.get(), UiEventType::EndDrag, "OnEndDrag",
                             [&](IEndDragHandler& x) { x.OnEndDrag(data); });
  // Cleared last, so handlers called during the release can still query the pressed and dragged
  // objects.
  pressing_ = dragging_ = eligibleForClick_ = false;
  press_.reset();
  drag_.reset();
}

}  // namespace engine
