// An on/off UI switch, optionally one of a group.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {

class Graphic;
class ToggleGroup;

// Flips `isOn` on a click while interactable and raises `onValueChanged` with the new value
// whenever the value changes (by a click or by SetIsOn). Its `graphic` (the check mark) is shown
// exactly while it is on. In a group, turning one on turns the others off, and a click on the one
// that is on does nothing unless the group allows switching off.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;
  Handle<Graphic> graphic;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void SetGroup(ToggleGroup* group);
  ToggleGroup* group() const { return group_.get(); }

  void OnPointerClick(const PointerEventData& data) override;

  std::string TypeName() const override { return "Toggle"; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = false;
  Handle<ToggleGroup> group_;
};

}  // namespace engine
