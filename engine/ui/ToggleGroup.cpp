// Toggle groups: one toggle on at a time.
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Add(Toggle* t) {
  for (auto& h : toggles_)
    if (h.get() == t) return;
  toggles_.push_back(t);
}

void ToggleGroup::Remove(Toggle* t) {
  std::erase_if(toggles_, [t](const Handle<Toggle>& h) { return !h || h.get() == t; });
}

void ToggleGroup::TurnedOn(Toggle* on) {
  // A copy: switching a toggle off runs listeners, which may regroup toggles.
  auto toggles = toggles_;
  for (auto& h : toggles)
    if (Toggle* t = h.get(); t && t != on && t->isOn()) t->Set(false, true);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& h : toggles_)
    if (Toggle* t = h.get(); t && t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  auto toggles = toggles_;
  for (auto& h : toggles)
    if (Toggle* t = h.get(); t && t->isOn()) t->Set(false, notify);
}

}  // namespace engine
