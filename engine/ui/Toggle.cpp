// Toggles: click to flip, group exclusivity, the check mark.
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->Remove(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  // The old group is left before joining the new one, so the toggle is not registered with both.
  if (ToggleGroup* old = group_.get()) old->Remove(this);
  group_ = group;
  if (group) {
    group->Add(this);
    // A toggle that joins while on is announced just as if it had been turned on inside the group.
    if (isOn_) group->TurnedOn(this);
  }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  // Stored before the group and the listeners are called, so both read the new state from isOn().
  isOn_ = on;
  ShowGraphic();
  if (on)
    if (ToggleGroup* g = group_.get()) g->TurnedOn(this);
  if (notify) onValueChanged.Raise(on);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  ToggleGroup* g = group_.get();
  // Only clicks are held back here; SetIsOn(false) still turns off a group's active toggle.
  if (isOn_ && g && !g->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

}  // namespace engine
